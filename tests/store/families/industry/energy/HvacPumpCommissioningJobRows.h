#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows hvacPumpCommissioningJobRows()
{
    MemberRows m;
    m.families = {
        {"hvac_pump_commissionings_",
         industryFamily(industry::kCommissioningPolicy, &EnergyVault::verifyLoadTestAndBillCommissioning)},
    };
    m.outsideDefaults = {
        {"hvac_pump_commissionings_", "equipment_model_and_serial",
         QString::fromUtf8("150kVA Diesel GenSet & VRF Chiller · SN-902")},
        {"hvac_pump_commissionings_", "commissioning_labor_fee", 42000},
        {"hvac_pump_commissionings_", "consumables_and_switchgear_fee", 18500},
        {"hvac_pump_commissionings_", "load_test_amp_pressure_passed", false},
        {"hvac_pump_commissionings_", "commissioning_engineer_ref", ""},
        {"hvac_pump_commissionings_", "status", "commissioned_warranty_active"},
    };
    m.bookedDefaults = {{"hvac_pump_commissionings_", 60500, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
