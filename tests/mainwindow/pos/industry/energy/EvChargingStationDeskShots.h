#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/EvChargingStationSession.h"

namespace zuvenika::test::shots {

// Charging sessions: one inside its grace period, two with idle minutes to pay.
inline void settleThreeEvSessions(VaultDatabase& db)
{
    const char* drivers[] = {"RFID-77A1 \u00B7 KDA 404E", "Bolt Fleet RFID-2291 \u00B7 KCX 118Q (Nissan Leaf)",
                             "RFID-5502 \u00B7 KDG 777Z"};
    const double kwh[] = {48, 62.5, 18.2};
    const int idle[] = {5, 35, 20};
    for (int i = 0; i < 3; ++i) {
        EvChargingStationSession s;
        s.driver_or_fleet_rfid_tag = QString::fromUtf8(drivers[i]);
        s.kwh_energy_delivered = kwh[i];
        s.idle_overstay_minutes = idle[i];
        QVERIFY(faceOf<EnergyVault>(db).settleEvChargingSession(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

inline const Shot kEvChargingStationDeskShots[] = {
    {.name = "industry-ev-charging", .page = "pos", .open = onPos<&PosPage::openEvChargingStationDialog>,
     .fill = settleThreeEvSessions, .rows = 3,
     .launchTitle = "EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)",
     .module = "EVS-CHG"},
    {.name = "industry-ev-charging-settled", .page = "pos", .open = onPos<&PosPage::openEvChargingStationDialog>,
     .fill = settleThreeEvSessions, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "EVS-CHG"); }},
};

} // namespace zuvenika::test::shots
