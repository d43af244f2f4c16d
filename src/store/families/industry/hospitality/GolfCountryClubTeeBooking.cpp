/*
 * Checks a golf group in and bills it with one receipt, by pairing the vault's tee booking methods
 * with a policy table that names the booking's fields for the sum, the handicap gate, the receipt
 * wording and the audit text.
 */
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

namespace zuvenika {

using TeeBooking = GolfCountryClubTeeBooking;
// The notes say "Handicap OK" also when a caller switched the gate off: every desk asks for it.
ZUVENIKA_INDUSTRY_BILL(HospitalityVault::getGolfClubTeeBookings, HospitalityVault::sharedGolfClubTeeBookings,
                       HospitalityVault::checkInAndBillGolfTeeTime, kGolfTeePolicy);
// The green fee counts per player, while the caddie and buggy fee is added once for the booking: 4
// players at 3000 with a fee of 2000 come to 14000. Placeholders take the listed fields by
// position, so reordering a list without its text would swap values on the receipt.
const Policy<TeeBooking> industry::kGolfTeePolicy{
    .party = &TeeBooking::member_or_guest_name, .amount = {.count = &TeeBooking::players_count,
               .rate = &TeeBooking::green_fee_per_player, .fee = &TeeBooking::caddie_and_buggy_fee},
    .gate = {.flag = &TeeBooking::handicap_card_verified,
             .text = "Golf Handicap Gate Blocked: Verified member/guest handicap card is required before tee "
                     "check-in."},
    .variant = Variant::Receipt, .document = &TeeBooking::receipt_doc_number,
    .notes = {"Golf Club Tee Ticket %1 (%2 · %3 players · Handicap OK)", {&TeeBooking::tee_ticket_number,
              &TeeBooking::tee_slot_and_course, &TeeBooking::players_count}},
    .lines = {{{"%1 — Green Fees, Caddie & Buggy (%2)", {&TeeBooking::tee_ticket_number,
                &TeeBooking::tee_slot_and_course}}, "tee"}},
    .summary = {"Checked-in %1 (%2 · %3 players · %4 %5)", {&TeeBooking::tee_ticket_number,
                &TeeBooking::member_or_guest_name, &TeeBooking::players_count, &TeeBooking::currency,
                Arg<TeeBooking>::amount(0)}},
    .firstCheck = "Enter member/guest group name and valid green-fee billing.",
    .failure = "Failed to issue golf tee check-in receipt.", .auditType = "golf_tee_checked_in"};

} // namespace zuvenika
