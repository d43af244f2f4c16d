#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/FiberOpticOspLinkJob.h"
#include "store/families/industry/services/ServicesVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows fiberOpticOspLinkJobRows()
{
    MemberRows m;
    m.families = {
        {"fiber_optic_osp_link_jobs_", industryFamily(industry::kFiberLinkPolicy, &ServicesVault::verifyOtdrAndBillFiberOsp)},
    };
    m.outsideDefaults = {
        {"fiber_optic_osp_link_jobs_", "route_and_core_count_spec", QString::fromUtf8("96-Core Armored Duct · 2.4km Trench + 48 Fusion Splices")},
        {"fiber_optic_osp_link_jobs_", "trenched_meters", 2400},
        {"fiber_optic_osp_link_jobs_", "rate_per_meter", 650},
        {"fiber_optic_osp_link_jobs_", "fusion_splicing_and_otdr_fee", 140000},
        {"fiber_optic_osp_link_jobs_", "otdr_attenuation_db_per_km", 0.22},
        {"fiber_optic_osp_link_jobs_", "cak_row_handover_ref", ""},
        {"fiber_optic_osp_link_jobs_", "status", "otdr_passed_link_handed_over"},
    };
    m.bookedDefaults = {{"fiber_optic_osp_link_jobs_", 1700000, "1010"}};
    return m;
}

} // namespace zuvenika::test::conformance
