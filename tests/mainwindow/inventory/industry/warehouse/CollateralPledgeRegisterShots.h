/*
 * Stores three pledge tickets through the vault's own calls and describes one shot of the pledges
 * dialog opened over them. The table entry names the fill function, so the number of tickets
 * stored and the entry's rows value have to change together. QVERIFY returns from the fill at the
 * first failed call, which leaves the later tickets unwritten.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/warehouse/CollateralPledgeTicket.h"

namespace zuvenika::test::shots {

inline void pledgeThreeItems(VaultDatabase& db)
{
    const char* items[] = {"HP Laptop 840", "18K Gold Chain", "Galaxy S23"};
    const char* serials[] = {"5CD1234", "", "IMEI 3567891"};
    for (int i = 0; i < 3; ++i) {
        CollateralPledgeTicket t;
        // The middle ticket carries neither ID number nor serial, so the register is also shown
        // with blank fields.
        t.pledgor_name = i == 1 ? QStringLiteral("Grace Achieng") : QStringLiteral("Peter Kamau %1").arg(i + 1);
        t.pledgor_id_number = i == 1 ? QString() : QStringLiteral("2781140%1").arg(i);
        t.collateral_description = QString::fromUtf8(items[i]);
        t.serial_or_hallmark = QString::fromUtf8(serials[i]);
        t.principal_disbursed = 25000 + 5000 * i;
        // Principals of 25000, 30000 and 35000 give appraisals of 36250, 43500 and 50750.
        t.appraised_market_value = t.principal_disbursed * 1.45;
        t.storage_fee_amount = 3500;
        QVERIFY(faceOf<WarehouseVault>(db).issueCollateralPledgeTicket(WindowFixture::kTenantId, t, QStringLiteral("Cash"), nullptr, nullptr));
        // Has to follow the issue, since it finds the ticket by t.id. Ticket 0 is forfeited,
        // ticket 1 redeemed and ticket 2 left as issued.
        if (i < 2)
            QVERIFY(faceOf<WarehouseVault>(db).redeemOrForfeitPledgeTicket(WindowFixture::kTenantId, t.id, i ? QStringLiteral("redeem")
                                                                                      : QStringLiteral("forfeit"),
                                                   QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

inline const Shot kCollateralPledgeRegisterShots[] = {
    {.name = "industry-pledges", .page = "inventory", .open = onInventory<&InventoryPage::openCollateralPledgesDialog>,
     .fill = pledgeThreeItems, .rows = 3,
     .launchTitle = "Pawnshop / Collateralized Micro-Pledge & Buy-Back Custody Vault (PWN-PLG)", .module = "PWN-PLG"},
};

} // namespace zuvenika::test::shots
