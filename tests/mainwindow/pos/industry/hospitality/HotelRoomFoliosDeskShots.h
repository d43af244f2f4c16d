/*
 * Seeds hotel folios at different points of a stay and lists five looks of the folio desk. Each
 * guest is checked in first, then the first is checked out and the second charged, both by folio
 * id. The acts work on the opened dialog: one adds a guest, one checks the newest out, one is
 * refused. Only the check-in changes the row count, from four to five.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"

namespace zuvenika::test::shots {

// Four guests: one checked out, one three nights in with room charges, one in without a deposit,
// one just in.
inline void checkInFourHotelGuests(VaultDatabase& db)
{
    // The second name is long on purpose of layout: it shares its row with the longest room name
    // and the highest rate.
    const char* guests[] = {"Wanjiru Kamau", "Dr. Odhiambo Otieno-Mwangi & Family (Corporate Booking)", "Peter Mwangi",
                            "Amina Hassan"};
    for (int i = 0; i < 4; ++i) {
        HotelGuestRoomFolio f;
        // Rooms come out as RM-101, EXECUTIVE SUITE 12, RM-103 and RM-104.
        f.room_number = i == 1 ? QStringLiteral("EXECUTIVE SUITE 12") : QStringLiteral("RM-10%1").arg(i + 1);
        f.guest_full_name = QString::fromUtf8(guests[i]);
        f.nightly_room_rate = i == 1 ? 18500 : 6500;
        // Only the third guest has no deposit; the others have 3000 each.
        f.deposit_paid = i == 2 ? 0 : 3000;
        QVERIFY(faceOf<HospitalityVault>(db).checkInHotelGuestFolio(WindowFixture::kTenantId, f));
        // Posts to the folio just checked in, so f.id must already belong to a stored record.
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).postHotelNightAuditOrCharge(WindowFixture::kTenantId, f.id, 2, 4350));
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).checkoutHotelGuestFolio(WindowFixture::kTenantId, f.id, QStringLiteral("Cash"), nullptr));
    }
}

// The newest guest checked out at the desk.
inline void afterHotelCheckout(QDialog* d)
{
    // Set up before the press, so the answer is ready for a prompt raised while the press is
    // handled.
    answerPrompts({QStringLiteral("Cash")}, nullptr);
    // Row 0 is the fourth guest, still in, because the fill checks out only the first.
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Checkout"), true);
}

// A checkout keeps its folio in the table, so that look still counts four rows.
inline const Shot kHotelRoomFoliosDeskShots[] = {
    {.name = "industry-hotel-folios", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 4,
     .launchTitle = "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)", .module = "HTL-FOL"},
    {.name = "industry-hotel-folios-checked-in", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 5, .act = afterSuccess<"HTL-FOL">},
    {.name = "industry-hotel-folios-checked-out", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 4, .act = afterHotelCheckout},
    {.name = "industry-hotel-folios-refused", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 4, .act = afterRefusal},
    {.name = "industry-hotel-folios-view-only", .page = "pos", .open = onPos<&PosPage::openHotelRoomFoliosDialog>,
     .fill = checkInFourHotelGuests, .rows = 4,
     .launchTitle = "Hotel / Guest-House Room Folio, Night-Audit & Checkout (HTL-FOL)", .module = "HTL-FOL",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
