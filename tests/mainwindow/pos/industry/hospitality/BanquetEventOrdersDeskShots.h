/*
 * Books banquets of very different sizes, settles one of them and lists the shots taken of them.
 * The deposit is worked out from the other figures of the order, so those are set first. A booking
 * made at the desk gives a fourth row, and a refused one leaves the three seeded.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/BanquetEventOrderRecord.h"

namespace zuvenika::test::shots {

// Three banquets: booked, one for a single guest, one settled.
inline void bookThreeBanquets(VaultDatabase& db)
{
    const char* clients[] = {"Safaricom Sales Team", "Kenya Red Cross Society (Western Region Fundraiser)",
                             "Wanjiru & Otieno Wedding"};
    for (int i = 0; i < 3; ++i) {
        BanquetEventOrderRecord o;
        o.client_or_org_name = QString::fromUtf8(clients[i]);
        o.event_title = i == 2 ? QStringLiteral("Wedding Reception") : QStringLiteral("Annual Leadership Summit Banquet");
        // Gives 120, 1 and 280 guests for i at 0, 1 and 2.
        o.pax_headcount = i == 1 ? 1 : 120 + 80 * i;
        o.rate_per_plate_or_pax = 2200;
        o.venue_av_decor_addons = 35000;
        // The cap keeps the deposit from exceeding the event's total. Plates and add-ons alone
        // come to 299000 for 120 guests and 651000 for 280, so both pay 100000. The total is read
        // from o, so headcount, rate and add-ons must already be set.
        o.deposit_paid = std::min(100000.0, banquetEventTotal(o)); // the single guest's whole event
        FinancialDocument invoice;
        QVERIFY(faceOf<HospitalityVault>(db).bookBanquetEventOrder(WindowFixture::kTenantId, o, QStringLiteral("M-Pesa"), &invoice));
        // Settling goes by o.id and so has to follow the booking. The other two orders are left as
        // booked.
        if (i == 2)
            QVERIFY(faceOf<HospitalityVault>(db).settleBanquetEventBalance(WindowFixture::kTenantId, o.id, QStringLiteral("M-Pesa")));
    }
}

inline const Shot kBanquetEventOrdersDeskShots[] = {
    {.name = "industry-banquets", .page = "pos", .open = onPos<&PosPage::openBanquetEventOrdersDialog>,
     .fill = bookThreeBanquets, .rows = 3,
     .launchTitle = "Event Hall, Catering Banquet & Conference Package BEO Planner (EVT-BEO)", .module = "EVT-BEO"},
    {.name = "industry-banquets-billed", .page = "pos", .open = onPos<&PosPage::openBanquetEventOrdersDialog>,
     .fill = bookThreeBanquets, .rows = 4, .act = afterSuccess<"EVT-BEO">},
    {.name = "industry-banquets-refused", .page = "pos", .open = onPos<&PosPage::openBanquetEventOrdersDialog>,
     .fill = bookThreeBanquets, .rows = 3, .act = [](QDialog* d) {
         // The order matters: the client and the values to be refused must be in the form before
         // the press submits it.
         typeClient(d);
         builtDialogOf("EVT-BEO").refusing(d);
         press(d);
     }},
};

} // namespace zuvenika::test::shots
