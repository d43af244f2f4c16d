#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/EventTicketingCampaignLedger.h"

namespace zuvenika::test::shots {

// Events: three opened, the oldest sold and settled.
inline void openThreeEvents(VaultDatabase& db)
{
    const char* titles[] = {"Sauti Live Concert \u00B7 Uhuru Gardens Arena", "Nairobi Tech Summit \u00B7 KICC Tsavo Ballroom",
                            "Lamu Cultural Festival \u00B7 Shela Beach"};
    for (int i = 0; i < 3; ++i) {
        EventTicketingCampaignLedger e;
        e.event_title_and_venue = QString::fromUtf8(titles[i]);
        e.promoter_client_name = QStringLiteral("Promoter %1 Events Ltd").arg(QChar(u'A' + i));
        QVERIFY(faceOf<HospitalityVault>(db).createEventTicketingCampaign(WindowFixture::kTenantId, e));
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).sellAndRedeemEventTicketsOrSettlePromoter(WindowFixture::kTenantId, e.id, 4, 6, 10, true,
                                                                  QStringLiteral("M-Pesa")));
    }
}

// The newest event's block sold and its promoter settled: the commission receipt on show.
inline void afterEventSettled(QDialog* d)
{
    answerPrompts({QStringLiteral("Cash")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Sell +10 & Settle"), false);
}

inline const Shot kEventTicketingDeskShots[] = {
    {.name = "industry-event-ticketing", .page = "pos", .open = onPos<&PosPage::openEventTicketingDeskDialog>,
     .fill = openThreeEvents, .rows = 3,
     .launchTitle = "Concert, Conference & Festival Tiered Event Ticketing & Promoter Settlement (EVT-TKT)",
     .module = "EVT-TKT"},
    {.name = "industry-event-ticketing-settled", .page = "pos", .open = onPos<&PosPage::openEventTicketingDeskDialog>,
     .fill = openThreeEvents, .rows = 3, .act = afterEventSettled},
};

} // namespace zuvenika::test::shots
