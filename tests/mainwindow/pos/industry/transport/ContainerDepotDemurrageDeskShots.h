/*
 * Releases three containers after stays of different length and pictures their desk as filled and
 * after a blocked release. Consignee and days are matched by array position, and both table
 * entries use the same fill.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"

namespace zuvenika::test::shots {

// Containers gated out: one within its free days, two paying demurrage.
inline void gateOutThreeContainers(VaultDatabase& db)
{
    const char* consignees[] = {"Siginon Freight Clearing", "Bollore Logistics Kenya (Agent for Twiga Foods Ltd)",
                                "Mombasa Coast Importers"};
    // No free-day allowance is set in this fill, so the record's default decides which stays are
    // charged. For the mix above to hold, it must cover 3 days but not 9.
    const int yard[] = {9, 21, 3};
    for (int i = 0; i < 3; ++i) {
        ContainerDepotDemurrageStay s;
        s.consignee_or_clearing_agent = QString::fromUtf8(consignees[i]);
        s.total_days_in_yard = yard[i];
        // Gives release references ending in 99140, 99141 and 99142.
        s.customs_release_order_ref = QStringLiteral("KRA-RO-2026-9914%1").arg(i);
        QVERIFY(faceOf<TransportVault>(db).releaseContainerAndBillDemurrage(WindowFixture::kTenantId, s, true, QStringLiteral("M-Pesa")));
    }
}

// The blocked release adds no stay, so both entries expect 3 rows.
inline const Shot kContainerDepotDemurrageDeskShots[] = {
    {.name = "industry-container-depot", .page = "pos", .open = onPos<&PosPage::openContainerDepotDemurrageDialog>,
     .fill = gateOutThreeContainers, .rows = 3,
     .launchTitle = "Port Container Depot / ICD Demurrage Free-Days & Gate-Out Release Order (ICD-CNT)",
     .module = "ICD-CNT"},
    {.name = "industry-container-depot-blocked", .page = "pos",
     .open = onPos<&PosPage::openContainerDepotDemurrageDialog>, .fill = gateOutThreeContainers, .rows = 3,
     .act = afterRefusal},
};

} // namespace zuvenika::test::shots
