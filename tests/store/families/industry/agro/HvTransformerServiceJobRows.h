/*
 * Holds the reference data for the high-voltage transformer service record: which policy and
 * operation bill it, which values a default record carries, and what those values add up to. The
 * function only assembles and returns this data; it opens no database and calls no vault method.
 * Defaults and booked total depend on each other, so they have to be edited together, and both
 * refer to the record by the same string key as the policy row.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnergizeTransformer)(const QString&, HvTransformerServiceJob&, bool, const QString&,
                                                         FinancialDocument*,
                                                         QString*) = &AgroVault::verifyBdvAndBillHvTransformer;

inline MemberRows hvTransformerServiceJobRows()
{
    MemberRows m;
    // The policy and the operation must belong to the same record type as the key beside them. The
    // key is only text, so a mismatch there would still compile.
    m.families = {
        {"hv_transformer_service_jobs_", industryFamily(industry::kHvTransformerPolicy, &AgroVault::verifyBdvAndBillHvTransformer)},
    };
    // fromUtf8 states the encoding of the specification text, which contains a middle dot outside
    // ASCII. The text has to match to the character, spaces around the dot included.
    m.outsideDefaults = {
        {"hv_transformer_service_jobs_", "kva_rating_and_oil_work_spec", QString::fromUtf8("2.5 MVA 33/11kV Transformer · Vacuum Oil Dehydration + Bushings")},
        {"hv_transformer_service_jobs_", "oil_liters_filtered", 1800},
        {"hv_transformer_service_jobs_", "rate_per_liter_filtered", 160},
        {"hv_transformer_service_jobs_", "winding_and_bdv_test_fee", 132000},
        {"hv_transformer_service_jobs_", "dielectric_breakdown_kv", 68.5},
        {"hv_transformer_service_jobs_", "epra_substation_sign_off_ref", ""},
        {"hv_transformer_service_jobs_", "status", "bdv_passed_energized_settled"},
    };
    // 1800 litres at 160 is 288000; adding the 132000 test fee gives 420000. The 68.5 kV reading
    // is a default too but adds nothing to the amount.
    m.bookedDefaults = {{"hv_transformer_service_jobs_", 420000, "1010"}};
    // Members such as the job number, the receipt number and the currency appear here without a
    // row among the defaults above, so for them this function states that they exist but not what
    // they start as.
    m.names = named(&HvTransformerServiceJob::id, &HvTransformerServiceJob::tenant_id,
                    &HvTransformerServiceJob::transformer_job_number,
                    &HvTransformerServiceJob::utility_or_industrial_substation,
                    &HvTransformerServiceJob::kva_rating_and_oil_work_spec,
                    &HvTransformerServiceJob::oil_liters_filtered, &HvTransformerServiceJob::rate_per_liter_filtered,
                    &HvTransformerServiceJob::winding_and_bdv_test_fee,
                    &HvTransformerServiceJob::dielectric_breakdown_kv,
                    &HvTransformerServiceJob::epra_substation_sign_off_ref,
                    &HvTransformerServiceJob::receipt_doc_number, &HvTransformerServiceJob::status,
                    &HvTransformerServiceJob::currency, &HvTransformerServiceJob::created_at,
                    &hvTransformerServiceJobFromJson, &hvTransformerServiceJobToJson,
                    &AgroVault::getHvTransformerServiceJobs,
                    static_cast<bool (*)(const HvTransformerServiceJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const HvTransformerServiceJob&)>(&industry::referenceSample),
                    kEnergizeTransformer);
    return m;
}

} // namespace zuvenika::test::conformance
