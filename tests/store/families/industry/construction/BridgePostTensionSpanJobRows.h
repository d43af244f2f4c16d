/*
 * Describes post-tensioned bridge span jobs to the shared conformance tables. The MemberRows it
 * returns links the deflection check and invoicing operation to its policy, then gives the
 * expected defaults, the amount booked from them and the addresses of the record's members and
 * functions. Rows refer to the same storage prefix, which must stay identical throughout.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kHandOverSpan)(const QString&, BridgePostTensionSpanJob&, bool, FinancialDocument*,
                                                  QString*) = &ConstructionVault::verifyDeflectionAndInvoiceBridge;

// Defined inline because it lives in a header that more than one source file may include.
inline MemberRows bridgePostTensionSpanJobRows()
{
    MemberRows m;
    // The operation named here is the one whose exact signature is fixed by kHandOverSpan above,
    // so a change of operation has to be made in both places.
    m.families = {
        {"bridge_post_tension_span_jobs_",
         industryFamily(industry::kBridgeSpanPolicy, &ConstructionVault::verifyDeflectionAndInvoiceBridge)},
    };
    // The specification goes through fromUtf8 because its middle dot is not ASCII. The signed flag
    // starts false and the engineer's reference empty, so both have to be set on a record
    // explicitly.
    m.outsideDefaults = {
        {"bridge_post_tension_span_jobs_", "span_and_tendon_stress_spec",
         QString::fromUtf8("45m Precast Box-Girder Span · 24 Post-Tensioned Strands + Static Load Test")},
        {"bridge_post_tension_span_jobs_", "spans_stressed_count", 3},
        {"bridge_post_tension_span_jobs_", "rate_per_bridge_span", 1450000},
        {"bridge_post_tension_span_jobs_", "load_deflection_and_grouting_fee", 450000},
        {"bridge_post_tension_span_jobs_", "load_deflection_and_kenha_signed", false},
        {"bridge_post_tension_span_jobs_", "kenha_resident_engineer_ref", ""},
        {"bridge_post_tension_span_jobs_", "status", "kenha_load_deflection_cleared"},
    };
    // Three spans at 1450000 make 4350000, and the fee of 450000 brings the booked amount to
    // 4800000. The figure is written out, so it must follow any change to those defaults.
    m.bookedDefaults = {{"bridge_post_tension_span_jobs_", 4800000, "1100"}};
    // A renamed member breaks the build here, while the string names above would still compile.
    // The casts settle which passesGate and referenceSample overloads are taken.
    m.names = named(&BridgePostTensionSpanJob::id, &BridgePostTensionSpanJob::tenant_id,
                    &BridgePostTensionSpanJob::bridge_span_job_number,
                    &BridgePostTensionSpanJob::highway_authority_or_epc_client,
                    &BridgePostTensionSpanJob::span_and_tendon_stress_spec,
                    &BridgePostTensionSpanJob::spans_stressed_count, &BridgePostTensionSpanJob::rate_per_bridge_span,
                    &BridgePostTensionSpanJob::load_deflection_and_grouting_fee,
                    &BridgePostTensionSpanJob::load_deflection_and_kenha_signed,
                    &BridgePostTensionSpanJob::kenha_resident_engineer_ref,
                    &BridgePostTensionSpanJob::invoice_doc_number, &BridgePostTensionSpanJob::status,
                    &BridgePostTensionSpanJob::currency, &BridgePostTensionSpanJob::created_at,
                    &bridgePostTensionSpanJobFromJson, &bridgePostTensionSpanJobToJson,
                    &ConstructionVault::getBridgePostTensionJobs,
                    static_cast<bool (*)(const BridgePostTensionSpanJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const BridgePostTensionSpanJob&)>(&industry::referenceSample),
                    kHandOverSpan);
    return m;
}

} // namespace zuvenika::test::conformance
