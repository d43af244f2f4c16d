#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows golfCountryClubTeeBookingRows()
{
    MemberRows m;
    m.families = {
        {"golf_club_tee_bookings_",
         industryFamily(industry::kGolfTeePolicy, &HospitalityVault::checkInAndBillGolfTeeTime)},
    };
    m.outsideDefaults = {
        {"golf_club_tee_bookings_", "tee_slot_and_course", QString::fromUtf8("07:40 AM · 18-Hole Championship")},
        {"golf_club_tee_bookings_", "players_count", 4},
        {"golf_club_tee_bookings_", "green_fee_per_player", 3500},
        {"golf_club_tee_bookings_", "caddie_and_buggy_fee", 4000},
        {"golf_club_tee_bookings_", "handicap_card_verified", false},
        {"golf_club_tee_bookings_", "status", "checked_in_teed_off"},
    };
    m.bookedDefaults = {{"golf_club_tee_bookings_", 18000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
