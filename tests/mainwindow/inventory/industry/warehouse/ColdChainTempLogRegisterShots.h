/*
 * Records three temperature readings through WarehouseVault and lists three shots of the
 * cold-chain dialog over them. Two readings lie inside their unit's band and one outside, so both
 * outcomes appear in the register. The logged shot adds a reading and expects 4 rows; the
 * view-only shot uses the same three records.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/warehouse/ColdChainTempLog.h"

namespace zuvenika::test::shots {

// A compliant fridge, a dairy cooler out of its band with what was done about it, and a freezer.
inline void logThreeColdChainReadings(VaultDatabase& db)
{
    const char* units[] = {"Pharmacy Vaccine Fridge #1 (+2..+8\u00B0C)", "Dairy / Fresh Milk Cooler (+1..+4\u00B0C)",
                           "Butchery Blast Freezer (-22..-18\u00B0C)"};
    // Each row holds the minimum, the maximum and the reading, in the order of units above. 4.4
    // fits 2 to 8, 6.3 is 2.3 degrees over its limit of 4, and -19.5 fits -22 to -18. The limits
    // also appear in the unit names, so change both together.
    const double bands[][3] = {{2, 8, 4.4}, {1, 4, 6.3}, {-22, -18, -19.5}};
    for (int i = 0; i < 3; ++i) {
        ColdChainTempLog l;
        l.unit_name = QString::fromUtf8(units[i]);
        l.min_allowed_temp_c = bands[i][0];
        l.max_allowed_temp_c = bands[i][1];
        l.recorded_temp_c = bands[i][2];
        // Index 1 is the cooler, the only reading out of band.
        if (i == 1)
            l.corrective_action = QStringLiteral("Milk moved to the cold room; compressor serviced");
        QVERIFY(faceOf<WarehouseVault>(db).recordColdChainTempLog(WindowFixture::kTenantId, l));
    }
}

inline const Shot kColdChainTempLogRegisterShots[] = {
    {.name = "industry-cold-chain", .page = "inventory", .open = onInventory<&InventoryPage::openColdChainTempLogsDialog>,
     .fill = logThreeColdChainReadings, .rows = 3,
     .launchTitle = "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)", .module = "COLD-LOG"},
    {.name = "industry-cold-chain-logged", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdChainTempLogsDialog>, .fill = logThreeColdChainReadings, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "COLD-LOG"); }},
    {.name = "industry-cold-chain-view-only", .page = "inventory",
     .open = onInventory<&InventoryPage::openColdChainTempLogsDialog>, .fill = logThreeColdChainReadings, .rows = 3,
     .launchTitle = "Cold-Chain Temperature Excursion Log & HACCP Compliance Register (COLD-LOG)", .module = "COLD-LOG",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
