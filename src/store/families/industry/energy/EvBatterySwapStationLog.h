#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// Battery swaps billed per swap (at least one), once the pack's state of health is at least 70 %.
#define ZUVENIKA_EV_BATTERY_SWAP_STATION_LOG(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, swap_ticket_number) \
    F(Text, rider_or_fleet_account) \
    F(Text, battery_pack_serial_id, "LFP-72V-PACK-8812") \
    F(Whole, swaps_billed_count, 30, 1) \
    F(Number, fee_per_swap, 250) \
    F(Number, measured_soh_percent, 92) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "healthy_pack_dispatched")
ZUVENIKA_INDUSTRY_RECORD(EvBatterySwapStationLog, evBatterySwapStationLogFromJson, evBatterySwapStationLogToJson,
                         ZUVENIKA_EV_BATTERY_SWAP_STATION_LOG, kEvBatterySwapLogs, evBatterySwapLogs,
                         kBatterySwapPolicy);

} // namespace zuvenika
