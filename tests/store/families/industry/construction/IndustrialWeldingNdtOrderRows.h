#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/IndustrialWeldingNdtOrder.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows industrialWeldingNdtOrderRows()
{
    MemberRows m;
    m.families = {
        {"industrial_welding_ndt_orders_",
         industryFamily(industry::kWeldNdtPolicy, &ConstructionVault::verifyNdtAndInvoiceWeldOrder)},
    };
    m.outsideDefaults = {
        {"industrial_welding_ndt_orders_", "pipeline_and_weld_spec", QString::fromUtf8("12-Inch Sch40 Steam Pipeline · 32 Butt Welds")},
        {"industrial_welding_ndt_orders_", "weld_joints_tested_count", 32},
        {"industrial_welding_ndt_orders_", "fee_per_weld_and_ndt", 3800},
        {"industrial_welding_ndt_orders_", "level_two_ndt_passed", false},
        {"industrial_welding_ndt_orders_", "asme_ndt_inspector_ref", ""},
        {"industrial_welding_ndt_orders_", "status", "ndt_certified_invoiced"},
    };
    m.bookedDefaults = {{"industrial_welding_ndt_orders_", 121600, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance
