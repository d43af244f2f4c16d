/*
 * Gives the harness the golf desk's entry, with the handicap choice that lets a tee check-in pass
 * and the text shown when it is blocked.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

// Designated initialisers must keep the order in which BuiltDialog declares its members; those
// left out take their defaults, so no row action is named. The moneyColumn of 3 counts from 0 and
// means "Green + Caddie/Buggy".
inline const BuiltDialog kGolfCountryClubDeskCases[] = {
    {.code = "GLF-CLB", .open = [](IndustryPages& p) { p.pos->openGolfCountryClubDialog(); },
     .title = "Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)", .size = {1040, 600},
     .headers = {"Ticket #", "Member / Group & Tee Slot", "Players", "Green + Caddie/Buggy", "Receipt #"},
     .familyPrefix = "golf_club_tee_bookings_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getGolfClubTeeBookings, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Tee Checked-In \u2014 ", .numberPrefix = "GLF-CLB-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Golf Handicap Gate Blocked",
     .blockedText = "Golf Handicap Gate Blocked: Verified member/guest handicap card is required before tee check-in.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
