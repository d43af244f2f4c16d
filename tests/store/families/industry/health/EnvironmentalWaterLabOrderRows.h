#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows environmentalWaterLabOrderRows()
{
    MemberRows m;
    m.families = {
        {"environmental_water_lab_orders_",
         industryFamily(industry::kWaterLabPolicy, &HealthVault::verifyNemaLimitsAndInvoiceLab)},
    };
    m.outsideDefaults = {
        {"environmental_water_lab_orders_", "sample_type_and_source",
         QString::fromUtf8("Effluent Discharge & Borehole Potability · 6 Params")},
        {"environmental_water_lab_orders_", "samples_analyzed_count", 6},
        {"environmental_water_lab_orders_", "fee_per_sample_suite", 8500},
        {"environmental_water_lab_orders_", "measured_ph_level", 7.2},
        {"environmental_water_lab_orders_", "nema_effluent_limit_passed", false},
        {"environmental_water_lab_orders_", "lead_chemist_sign_off_ref", ""},
        {"environmental_water_lab_orders_", "status", "nema_cleared_invoiced"},
    };
    m.bookedDefaults = {{"environmental_water_lab_orders_", 51000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance
