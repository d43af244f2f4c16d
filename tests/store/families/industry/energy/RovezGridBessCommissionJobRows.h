#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows rovezGridBessCommissionJobRows()
{
    MemberRows m;
    m.families = {
        {"rovez_grid_bess_commission_jobs_",
         industryFamily(industry::kGridBessPolicy, &EnergyVault::verifyIeee1547AndInvoiceBess)},
    };
    m.outsideDefaults = {
        {"rovez_grid_bess_commission_jobs_", "bess_mwh_and_scada_relay_spec",
         "20 MWh LFP Grid-Scale BESS + IEC-61850 SCADA + IEEE-1547 Protection"},
        {"rovez_grid_bess_commission_jobs_", "megawatt_hours_commissioned", 20},
        {"rovez_grid_bess_commission_jobs_", "rate_per_mwh_commission", 260000},
        {"rovez_grid_bess_commission_jobs_", "scada_relay_and_witness_test_fee", 400000},
        {"rovez_grid_bess_commission_jobs_", "ieee1547_anti_islanding_signed", false},
        {"rovez_grid_bess_commission_jobs_", "epra_grid_witness_cert_ref", ""},
        {"rovez_grid_bess_commission_jobs_", "status", "ieee1547_bess_grid_commissioned"},
    };
    m.bookedDefaults = {{"rovez_grid_bess_commission_jobs_", 5600000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance
