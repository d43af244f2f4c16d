#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EvChargingStationSession.h"

namespace zuvenika::test {

inline const BuiltDialog kEvChargingStationDeskCases[] = {
    // No gate: every form value bills something, so only an empty tag is refused.
    {.code = "EVS-CHG", .open = [](IndustryPages& p) { p.pos->openEvChargingStationDialog(); },
     .title = "EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk (EVS-CHG)", .size = {1020, 600},
     .headers = {"Session #", "Driver RFID & Charger Bay", "Energy + Idle", "Total Fee", "Receipt"},
     .familyPrefix = "ev_charging_sessions_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getEvChargingSessions, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "EV Session Settled \u2014 ", .numberPrefix = "EVS-CHG-",
     .doneDetail = "Receipt RCP-", .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 3},
};

} // namespace zuvenika::test
