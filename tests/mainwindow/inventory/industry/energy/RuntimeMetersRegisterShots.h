#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"

namespace zuvenika::test::shots {

// Three logs: a standstill, one past its service, one serviced on the spot.
inline void logThreeRuntimeMeters(VaultDatabase& db)
{
    for (int i = 0; i < 3; ++i) {
        EquipmentRuntimeMeterLog r;
        r.equipment_asset_name = i == 0 ? QStringLiteral("Solar Borehole Pump #2")
            : i == 1                    ? QStringLiteral("250kVA Cummins Generator")
                                        : QStringLiteral("60kVA Perkins Standby Genset");
        r.current_hour_meter = i == 0 ? 1000 : 1260;
        r.maintenance_expense_amount = i == 2 ? 18000 : 0;
        QVERIFY(faceOf<EnergyVault>(db).recordEquipmentRuntimeMeterLog(WindowFixture::kTenantId, r, i == 2, 250, nullptr, nullptr));
    }
}

inline const Shot kRuntimeMetersRegisterShots[] = {
    {.name = "industry-runtime-meters", .page = "inventory",
     .open = onInventory<&InventoryPage::openEquipmentRuntimeMetersDialog>, .fill = logThreeRuntimeMeters, .rows = 3,
     .launchTitle = "Borehole / Solar / Generator Preventive Runtime Hours & Service Meter (GEN-HRS)",
     .module = "GEN-HRS"},
    {.name = "industry-runtime-meters-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openEquipmentRuntimeMetersDialog>, .fill = logThreeRuntimeMeters, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GEN-HRS"); }},
};

} // namespace zuvenika::test::shots
