#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/BulkTankDipReconciliation.h"

namespace zuvenika::test::shots {

// The tank dip, pledge, bakery and weighment registers, three records each in their states.
inline void dipThreeTanks(VaultDatabase& db)
{
    const double closing[] = {8490, 8470, 8620};
    for (int i = 0; i < 3; ++i) {
        BulkTankDipReconciliation r;
        r.tank_name = i == 2 ? QStringLiteral("Borehole Water Tank B (Elevated)") : QStringLiteral("Underground PMS Tank #%1").arg(i + 1);
        r.opening_dip_liters = 10000;
        r.metered_dispensed_liters = 1500;
        r.closing_physical_dip_liters = closing[i];
        QVERIFY(faceOf<EnergyVault>(db).recordBulkTankDipReconciliation(WindowFixture::kTenantId, r, nullptr));
    }
}

inline const Shot kBulkTankDipRegisterShots[] = {
    {.name = "industry-tank-dips", .page = "inventory", .open = onInventory<&InventoryPage::openBulkTankDipDialog>,
     .fill = dipThreeTanks, .rows = 3,
     .launchTitle = "Bulk Fuel, LPG Sphere & Borehole Water Tank Dip-Stick Reconciliation (TNK-DIP)", .module = "TNK-DIP"},
};

} // namespace zuvenika::test::shots
