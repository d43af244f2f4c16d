#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows safariLodgeGuestFolioRows()
{
    MemberRows m;
    m.families = {
        {"safari_lodge_folios_", industryFamily(industry::kLodgeFolioPolicy, &HospitalityVault::settleSafariLodgeFolio)},
    };
    m.outsideDefaults = {
        {"safari_lodge_folios_", "tent_or_cottage_label", "Mara River Luxury Tent #06"},
        {"safari_lodge_folios_", "adult_guests_count", 2},
        {"safari_lodge_folios_", "child_guests_count", 1},
        {"safari_lodge_folios_", "nights_stayed", 3},
        {"safari_lodge_folios_", "adult_per_night_sharing_rate", 18000},
        {"safari_lodge_folios_", "child_per_night_rate", 9000},
        {"safari_lodge_folios_", "conservancy_park_levy_per_person_night", 4000},
        {"safari_lodge_folios_", "game_drive_and_bush_dinner_extras", 14000},
        {"safari_lodge_folios_", "status", "checked_out_settled"},
    };
    m.bookedDefaults = {{"safari_lodge_folios_", 185000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
