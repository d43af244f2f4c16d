#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kTeeOff)(const QString&, GolfCountryClubTeeBooking&, bool, const QString&,
                                            FinancialDocument*, QString*) = &HospitalityVault::checkInAndBillGolfTeeTime;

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
    m.names = named(&GolfCountryClubTeeBooking::id, &GolfCountryClubTeeBooking::tenant_id,
                    &GolfCountryClubTeeBooking::tee_ticket_number, &GolfCountryClubTeeBooking::member_or_guest_name,
                    &GolfCountryClubTeeBooking::tee_slot_and_course, &GolfCountryClubTeeBooking::players_count,
                    &GolfCountryClubTeeBooking::green_fee_per_player, &GolfCountryClubTeeBooking::caddie_and_buggy_fee,
                    &GolfCountryClubTeeBooking::handicap_card_verified, &GolfCountryClubTeeBooking::receipt_doc_number,
                    &GolfCountryClubTeeBooking::status, &GolfCountryClubTeeBooking::currency,
                    &GolfCountryClubTeeBooking::created_at, &golfCountryClubTeeBookingFromJson,
                    &golfCountryClubTeeBookingToJson, &HospitalityVault::getGolfClubTeeBookings,
                    static_cast<bool (*)(const GolfCountryClubTeeBooking&)>(&industry::passesGate),
                    static_cast<QString (*)(const GolfCountryClubTeeBooking&)>(&industry::referenceSample), kTeeOff);
    return m;
}

} // namespace zuvenika::test::conformance
