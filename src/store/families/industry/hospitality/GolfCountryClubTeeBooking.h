#pragma once

#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// A tee group's green fees per player (at least one) plus one caddie and buggy charge, once the
// handicap card is verified.
#define ZUVENIKA_GOLF_COUNTRY_CLUB_TEE_BOOKING(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, tee_ticket_number) \
    F(Text, member_or_guest_name) \
    F(Text, tee_slot_and_course, "07:40 AM · 18-Hole Championship") \
    F(Whole, players_count, 4, 1) \
    F(Number, green_fee_per_player, 3500) \
    F(Number, caddie_and_buggy_fee, 4000) \
    F(Flag, handicap_card_verified) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "checked_in_teed_off")
ZUVENIKA_INDUSTRY_RECORD(GolfCountryClubTeeBooking, golfCountryClubTeeBookingFromJson, golfCountryClubTeeBookingToJson,
                         ZUVENIKA_GOLF_COUNTRY_CLUB_TEE_BOOKING, kGolfClubTeeBookings, golfClubTeeBookings,
                         kGolfTeePolicy);

} // namespace zuvenika
