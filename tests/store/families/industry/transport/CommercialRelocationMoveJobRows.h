#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows commercialRelocationMoveJobRows()
{
    MemberRows m;
    m.families = {
        {"commercial_relocation_jobs_",
         industryFamily(industry::kRelocationMovePolicy, &TransportVault::signInventoryAndBillRelocation)},
    };
    m.outsideDefaults = {
        {"commercial_relocation_jobs_", "route_and_packing_spec", QString::fromUtf8("Westlands to Karen · 35 cbm Crated Office & Art")},
        {"commercial_relocation_jobs_", "volume_cubic_meters", 35},
        {"commercial_relocation_jobs_", "rate_per_cubic_meter", 4500},
        {"commercial_relocation_jobs_", "transit_insurance_premium", 22500},
        {"commercial_relocation_jobs_", "pre_load_condition_inventory_signed", false},
        {"commercial_relocation_jobs_", "status", "packed_insured_settled"},
    };
    m.bookedDefaults = {{"commercial_relocation_jobs_", 180000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
