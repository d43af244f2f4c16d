#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/GrainSiloConditioningLot.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows grainSiloConditioningLotRows()
{
    MemberRows m;
    m.families = {
        {"grain_silo_conditioning_lots_",
         industryFamily(industry::kGrainSiloPolicy, &HealthVault::verifyLabAndBillGrainSiloLot)},
    };
    m.outsideDefaults = {
        {"grain_silo_conditioning_lots_", "grain_commodity_and_silo", QString::fromUtf8("Grade-1 White Maize · Silo Tower S-03")},
        {"grain_silo_conditioning_lots_", "metric_tons_conditioned", 80},
        {"grain_silo_conditioning_lots_", "drying_and_handling_per_ton", 1600},
        {"grain_silo_conditioning_lots_", "final_moisture_percent", 12.8},
        {"grain_silo_conditioning_lots_", "aflatoxin_ppb_level", 4.2},
        {"grain_silo_conditioning_lots_", "status", "lab_cleared_dispatched"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
