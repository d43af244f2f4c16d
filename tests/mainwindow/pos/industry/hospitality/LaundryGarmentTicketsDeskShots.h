/*
 * Seeds garment tickets and walks each a different distance through its statuses, then lists three
 * looks of the laundry desk over them. The loop index sets both the ticket's figures and how many
 * steps it takes after intake. A billed drop-off on the opened dialog brings the rows to four; a
 * refused one leaves three.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"

namespace zuvenika::test::shots {

// Three tags: taken in, hanging ready, collected.
inline void tagThreeDropOffs(VaultDatabase& db)
{
    // The middle customer is the bulk one, with a long name, 60 pieces and a linen summary.
    const char* customers[] = {"Njeri Wambui", "Hotel Sarova Housekeeping (Linen Contract)", "Omondi Juma"};
    for (int i = 0; i < 3; ++i) {
        LaundryGarmentTicket t;
        t.customer_name = QString::fromUtf8(customers[i]);
        t.garment_summary = i == 1 ? QStringLiteral("40 Bed Sheets & 20 Duvet Covers") : QStringLiteral("2pc Suit, 3 Shirts");
        t.piece_count = i == 1 ? 60 : 5;
        // Gives RACK-A10 and RACK-A11; the third ticket has no slot, and its empty value is passed
        // on again at each step below.
        t.conveyor_rack_slot = i == 2 ? QString() : QStringLiteral("RACK-A1%1").arg(i);
        // Charges are 1800, 8800 and 15800, each above the 500 deposit, so a balance remains after
        // intake.
        t.total_charge = 1800 + 7000 * i;
        t.deposit_paid = 500;
        FinancialDocument receipt;
        QVERIFY(faceOf<HospitalityVault>(db).intakeLaundryGarmentTicket(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa"), &receipt));
        // Steps run in order: ticket 0 takes none, ticket 1 goes to ready_on_rack, and ticket 2
        // goes to ready_on_rack and then collected.
        for (int step = 0; step < i; ++step)
            QVERIFY(faceOf<HospitalityVault>(db).advanceLaundryTicketStatus(WindowFixture::kTenantId, t.id,
                                                  step ? QStringLiteral("collected") : QStringLiteral("ready_on_rack"),
                                                  t.conveyor_rack_slot, QStringLiteral("Cash")));
    }
}

// The success helper takes the module code as a template argument, so it fits act as a plain
// function of the dialog.
inline const Shot kLaundryGarmentTicketsDeskShots[] = {
    {.name = "industry-laundry-tags", .page = "pos", .open = onPos<&PosPage::openLaundryGarmentTicketsDialog>,
     .fill = tagThreeDropOffs, .rows = 3,
     .launchTitle = "Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)", .module = "LND-TAG"},
    {.name = "industry-laundry-tags-billed", .page = "pos", .open = onPos<&PosPage::openLaundryGarmentTicketsDialog>,
     .fill = tagThreeDropOffs, .rows = 4, .act = afterSuccess<"LND-TAG">},
    {.name = "industry-laundry-tags-refused", .page = "pos", .open = onPos<&PosPage::openLaundryGarmentTicketsDialog>,
     .fill = tagThreeDropOffs, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
