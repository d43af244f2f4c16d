#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows kitchenExhaustDuctJobRows()
{
    MemberRows m;
    m.families = {
        {"kitchen_exhaust_duct_jobs_",
         industryFamily(industry::kKitchenDuctPolicy, &ConstructionVault::certifyNfpaAndBillKitchenDuct)},
    };
    m.outsideDefaults = {
        {"kitchen_exhaust_duct_jobs_", "hood_and_grease_trap_spec", "Main Extraction Hood + 24m Duct + 500L Grease Trap"},
        {"kitchen_exhaust_duct_jobs_", "linear_meters_cleaned", 24},
        {"kitchen_exhaust_duct_jobs_", "rate_per_linear_meter", 2800},
        {"kitchen_exhaust_duct_jobs_", "grease_trap_pump_out_fee", 18500},
        {"kitchen_exhaust_duct_jobs_", "nfpa_fire_code_grease_cleared", false},
        {"kitchen_exhaust_duct_jobs_", "nfpa_cert_number", ""},
        {"kitchen_exhaust_duct_jobs_", "status", "degreased_nfpa_certified"},
    };
    m.bookedDefaults = {{"kitchen_exhaust_duct_jobs_", 85700, "1020"}, {"kitchen_exhaust_duct_jobs_", 85700, "1020"}, {"kitchen_exhaust_duct_jobs_", 85700, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
