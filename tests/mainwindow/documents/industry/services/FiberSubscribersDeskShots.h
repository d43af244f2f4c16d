#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/IspFiberSubscriberAccount.h"

namespace zuvenika::test::shots {

// Three fibre links: one billed this month, one suspended, one activated since (its receipt shown).
inline void activateThreeFibreLinks(VaultDatabase& db)
{
    const char* names[] = {"Apt 3B, Kilimani Heights", "Amani Pharmacy Ltd — Ngong Road", "Kamau Residence, Runda"};
    for (int i = 0; i < 3; ++i) {
        IspFiberSubscriberAccount a;
        a.subscriber_name = QString::fromUtf8(names[i]);
        a.ont_router_serial = QStringLiteral("HW-GPON-8841%1").arg(2 + i);
        a.monthly_plan_tariff = 4500 + 2500 * i;
        QVERIFY(faceOf<ServicesVault>(db).enrollIspFiberSubscriber(WindowFixture::kTenantId, a, QStringLiteral("M-Pesa")));
        if (i == 0)
            QVERIFY(faceOf<ServicesVault>(db).billIspSubscribersOrToggleSuspension(WindowFixture::kTenantId, Clock::today().toString(
                                                                QStringLiteral("yyyy-MM")), QString(), false));
        if (i == 1)
            QVERIFY(faceOf<ServicesVault>(db).billIspSubscribersOrToggleSuspension(WindowFixture::kTenantId, QString(), a.id, true));
    }
}

inline const Shot kFiberSubscribersDeskShots[] = {
    {.name = "industry-fibre-subscribers", .page = "documents",
     .open = onDocuments<&DocumentsPage::openIspFiberSubscribersDialog>, .fill = activateThreeFibreLinks, .rows = 3,
     .launchTitle = "Telecom & ISP Fiber-to-the-Home (FTTH) Router CPE & Bandwidth Billing (ISP-FBR)",
     .module = "ISP-FBR"},
};

} // namespace zuvenika::test::shots
