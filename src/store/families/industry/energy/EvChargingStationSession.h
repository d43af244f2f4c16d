#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// A charging session: the kWh delivered at the tariff and the idle minutes beyond the grace period.
#define ZUVENIKA_EV_CHARGING_STATION_SESSION(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, session_number) \
    F(Text, driver_or_fleet_rfid_tag) \
    F(Text, charger_bay_and_connector, "Bay 02 · CCS2 120kW Fast-DC") \
    F(Number, kwh_energy_delivered, 48) \
    F(Number, tariff_per_kwh, 45) \
    F(Whole, idle_overstay_minutes, 20, 0) \
    F(Whole, idle_grace_minutes, 10, 0) \
    F(Number, idle_penalty_per_minute, 25) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "settled_disconnected")
ZUVENIKA_INDUSTRY_RECORD(EvChargingStationSession, evChargingStationSessionFromJson, evChargingStationSessionToJson,
                         ZUVENIKA_EV_CHARGING_STATION_SESSION, kEvChargingSessions, evChargingSessions,
                         kEvChargingPolicy);

} // namespace zuvenika
