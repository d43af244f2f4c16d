/*
 * Checks golf groups in through the vault, billing each as it goes, and lists two looks of the
 * club desk over them. The first look shows the seeded groups alone; the second completes another
 * check-in on the opened dialog and so counts four rows.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"

namespace zuvenika::test::shots {

// A single golfer, a fourball and a full group of eight.
inline void checkInThreeTeeGroups(VaultDatabase& db)
{
    // Names, tee slots and player counts share one index: entry 1 is the corporate fourball at
    // 07:40 AM with 4 players.
    const char* members[] = {"Dr. Njoroge (Member 4471)", "Muthaiga Corporate Fourball", "Karen Country Club Seniors"};
    const char* teeSlots[] = {"06:50 AM \u00B7 9-Hole Front", "07:40 AM \u00B7 18-Hole Championship",
                              "12:10 PM \u00B7 18-Hole Championship"};
    // Runs from a lone golfer to eight, so the amounts differ from row to row.
    const int players[] = {1, 4, 8};
    for (int i = 0; i < 3; ++i) {
        GolfCountryClubTeeBooking b;
        b.member_or_guest_name = QString::fromUtf8(members[i]);
        b.tee_slot_and_course = QString::fromUtf8(teeSlots[i]);
        b.players_count = players[i];
        // Set on the record as well as passed as true below, so the two agree on the handicap
        // check.
        b.handicap_card_verified = true;
        QVERIFY(faceOf<HospitalityVault>(db).checkInAndBillGolfTeeTime(WindowFixture::kTenantId, b, true, QStringLiteral("M-Pesa"), nullptr,
                                             nullptr));
    }
}

// Being inline, the array can sit in a header included by several sources without a duplicate
// definition.
inline const Shot kGolfCountryClubDeskShots[] = {
    {.name = "industry-golf-club", .page = "pos", .open = onPos<&PosPage::openGolfCountryClubDialog>,
     .fill = checkInThreeTeeGroups, .rows = 3,
     .launchTitle = "Golf & Country Club Green-Fee, Caddie, Buggy & Handicap Desk (GLF-CLB)", .module = "GLF-CLB"},
    {.name = "industry-golf-club-checked-in", .page = "pos", .open = onPos<&PosPage::openGolfCountryClubDialog>,
     .fill = checkInThreeTeeGroups, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "GLF-CLB"); }},
};

} // namespace zuvenika::test::shots
