#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleCharge)(const QString&, EvChargingStationSession&, const QString&,
                                                  FinancialDocument*, QString*) = &EnergyVault::settleEvChargingSession;

inline MemberRows evChargingStationSessionRows()
{
    MemberRows m;
    m.families = {
        {"ev_charging_sessions_",
         industryFamily(industry::kEvChargingPolicy, &EnergyVault::settleEvChargingSession)},
    };
    m.outsideDefaults = {
        {"ev_charging_sessions_", "charger_bay_and_connector", QString::fromUtf8("Bay 02 · CCS2 120kW Fast-DC")},
        {"ev_charging_sessions_", "kwh_energy_delivered", 48},
        {"ev_charging_sessions_", "tariff_per_kwh", 45},
        {"ev_charging_sessions_", "idle_overstay_minutes", 20},
        {"ev_charging_sessions_", "idle_grace_minutes", 10},
        {"ev_charging_sessions_", "idle_penalty_per_minute", 25},
        {"ev_charging_sessions_", "status", "settled_disconnected"},
    };
    m.bookedDefaults = {{"ev_charging_sessions_", 2410, "1020"}};
    m.names = named(&EvChargingStationSession::id, &EvChargingStationSession::tenant_id,
                    &EvChargingStationSession::session_number, &EvChargingStationSession::driver_or_fleet_rfid_tag,
                    &EvChargingStationSession::charger_bay_and_connector,
                    &EvChargingStationSession::kwh_energy_delivered, &EvChargingStationSession::tariff_per_kwh,
                    &EvChargingStationSession::idle_overstay_minutes, &EvChargingStationSession::idle_grace_minutes,
                    &EvChargingStationSession::idle_penalty_per_minute, &EvChargingStationSession::receipt_doc_number,
                    &EvChargingStationSession::status, &EvChargingStationSession::currency,
                    &EvChargingStationSession::created_at, &evChargingStationSessionFromJson,
                    &evChargingStationSessionToJson, &EnergyVault::getEvChargingSessions,
                    static_cast<bool (*)(const EvChargingStationSession&)>(&industry::passesGate),
                    static_cast<QString (*)(const EvChargingStationSession&)>(&industry::referenceSample),
                    kSettleCharge);
    return m;
}

} // namespace zuvenika::test::conformance
