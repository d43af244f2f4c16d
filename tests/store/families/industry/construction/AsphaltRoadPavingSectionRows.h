#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/AsphaltRoadPavingSection.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows asphaltRoadPavingSectionRows()
{
    MemberRows m;
    m.families = {
        {"asphalt_road_paving_sections_", industryFamily(industry::kAsphaltPavingPolicy, &ConstructionVault::verifyCompactionAndInvoiceAsphalt)},
    };
    m.outsideDefaults = {
        {"asphalt_road_paving_sections_", "paving_and_marking_spec", "50mm Hot-Mix Asphalt Concrete + Thermoplastic Markings"},
        {"asphalt_road_paving_sections_", "paved_area_sqm", 3200},
        {"asphalt_road_paving_sections_", "rate_per_sqm", 2400},
        {"asphalt_road_paving_sections_", "bitumen_tack_and_marking_fee", 320000},
        {"asphalt_road_paving_sections_", "compaction_mdd_percent", 98.6},
        {"asphalt_road_paving_sections_", "resident_engineer_sign_off_ref", ""},
        {"asphalt_road_paving_sections_", "status", "mdd_compaction_passed_billed"},
    };
    m.bookedDefaults = {{"asphalt_road_paving_sections_", 8000000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance
