/*
 * Registers four vessels through EnergyVault, sends one of them out to a customer, and lists two
 * shots of the cylinder fleet dialog. The vessels differ mainly in their hydro-test date, which is
 * what puts them in different states. The second shot registers one more and expects 5 rows.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"

namespace zuvenika::test::shots {

// Four vessels: at the depot, with a customer, past its test, and one whose date does not read.
inline void registerFourCylinders(VaultDatabase& db)
{
    // Three dates are counted from Clock::today(), so the vessels stay in date or 12 days overdue
    // whenever the shots are taken. The last is plain text with month 13 and day 45, which no
    // calendar date can match.
    const QString dates[] = {Clock::today().addYears(4).toString(QStringLiteral("yyyy-MM-dd")),
                             Clock::today().addDays(200).toString(QStringLiteral("yyyy-MM-dd")),
                             Clock::today().addDays(-12).toString(QStringLiteral("yyyy-MM-dd")),
                             QStringLiteral("2025-13-45")};
    // Runs parallel to dates: entry i of both describes the same vessel, and the loop bound of 4
    // must match their length.
    const char* types[] = {"50kg Commercial LPG Cylinder", "50L Stainless Beer Keg", "13kg Domestic LPG Cylinder",
                           "1000L Chemical IBC Tote"};
    for (int i = 0; i < 4; ++i) {
        SerializedCylinderAssetRecord r;
        r.stamped_serial_number = QStringLiteral("K-LPG-50KG-99%1").arg(21 + i);
        r.vessel_type = QString::fromUtf8(types[i]);
        r.next_hydro_test_date = dates[i];
        QVERIFY(faceOf<EnergyVault>(db).registerSerializedCylinderVessel(WindowFixture::kTenantId, r, nullptr));
        // Only the beer keg goes out. The dispatch finds the vessel by r.id, so it has to follow
        // the registration.
        if (i == 1)
            QVERIFY(faceOf<EnergyVault>(db).dispatchOrReturnCylinderVessel(WindowFixture::kTenantId, r.id,
                                                      QStringLiteral("dispatch_customer"),
                                                      QStringLiteral("Serena Hotel Kitchen"), nullptr));
    }
}

inline const Shot kCylinderFleetRegisterShots[] = {
    {.name = "industry-cylinder-fleet", .page = "inventory", .open = onInventory<&InventoryPage::openCylinderFleetHydroDialog>,
     .fill = registerFourCylinders, .rows = 4,
     .launchTitle = "Cylinder / Drum / IBC Tote Serialized Fleet & Hydro-Test Gate (CYL-FLT)", .module = "CYL-FLT"},
    {.name = "industry-cylinder-fleet-registered", .page = "inventory",
     .open = onInventory<&InventoryPage::openCylinderFleetHydroDialog>, .fill = registerFourCylinders, .rows = 5,
     .act = [](QDialog* d) { afterSuccessOf(d, "CYL-FLT"); }},
};

} // namespace zuvenika::test::shots
