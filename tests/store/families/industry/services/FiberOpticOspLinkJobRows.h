/*
 * Builds one MemberRows value that ties fiber link jobs to the conformance tables: the billing
 * row, the expected field defaults, the amount those defaults book, and the addresses of the
 * record's members and functions. The table rows all start with the same text,
 * fiber_optic_osp_link_jobs_, which has to stay identical in each of them. The compiler checks the
 * address list, while the column names in the default rows are plain strings that it can't check.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/ServicesVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kHandOverFiberLink)(const QString&, FiberOpticOspLinkJob&, bool, const QString&,
                                                       FinancialDocument*,
                                                       QString*) = &ServicesVault::verifyOtdrAndBillFiberOsp;

inline MemberRows fiberOpticOspLinkJobRows()
{
    MemberRows m;
    m.families = {
        {"fiber_optic_osp_link_jobs_", industryFamily(industry::kFiberLinkPolicy, &ServicesVault::verifyOtdrAndBillFiberOsp)},
    };
    // After a field is renamed, the build points to the address list below but not to these
    // strings, so change both together.
    m.outsideDefaults = {
        {"fiber_optic_osp_link_jobs_", "route_and_core_count_spec", QString::fromUtf8("96-Core Armored Duct · 2.4km Trench + 48 Fusion Splices")},
        {"fiber_optic_osp_link_jobs_", "trenched_meters", 2400},
        {"fiber_optic_osp_link_jobs_", "rate_per_meter", 650},
        {"fiber_optic_osp_link_jobs_", "fusion_splicing_and_otdr_fee", 140000},
        {"fiber_optic_osp_link_jobs_", "otdr_attenuation_db_per_km", 0.22},
        {"fiber_optic_osp_link_jobs_", "cak_row_handover_ref", ""},
        {"fiber_optic_osp_link_jobs_", "status", "otdr_passed_link_handed_over"},
    };
    // The amount follows from the defaults above: 2,400 metres at 650 is 1,560,000, and the
    // 140,000 splicing fee makes 1,700,000. Changing one of the three inputs means recomputing it.
    m.bookedDefaults = {{"fiber_optic_osp_link_jobs_", 1700000, "1010"}};
    // The casts pick the passesGate and referenceSample that take this record, since the bare
    // names may stand for several functions.
    m.names = named(&FiberOpticOspLinkJob::id, &FiberOpticOspLinkJob::tenant_id,
                    &FiberOpticOspLinkJob::fiber_job_number, &FiberOpticOspLinkJob::telco_or_isp_client,
                    &FiberOpticOspLinkJob::route_and_core_count_spec, &FiberOpticOspLinkJob::trenched_meters,
                    &FiberOpticOspLinkJob::rate_per_meter, &FiberOpticOspLinkJob::fusion_splicing_and_otdr_fee,
                    &FiberOpticOspLinkJob::otdr_attenuation_db_per_km, &FiberOpticOspLinkJob::cak_row_handover_ref,
                    &FiberOpticOspLinkJob::receipt_doc_number, &FiberOpticOspLinkJob::status,
                    &FiberOpticOspLinkJob::currency, &FiberOpticOspLinkJob::created_at, &fiberOpticOspLinkJobFromJson,
                    &fiberOpticOspLinkJobToJson, &ServicesVault::getFiberOpticOspLinkJobs,
                    static_cast<bool (*)(const FiberOpticOspLinkJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const FiberOpticOspLinkJob&)>(&industry::referenceSample),
                    kHandOverFiberLink);
    return m;
}

} // namespace zuvenika::test::conformance
