#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// An attendant's shift at a borehole kiosk and its bowser, reconciled from the meter readings: the
// kiosk's share of the metered water at 50 jerrycans a cubic metre, the bowser's at its bulk rate,
// and the takings handed in receipted.
#define ZUVENIKA_WATER_KIOSK_AND_BOWSER_SHIFT_LOG(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, shift_log_number) /* "WTR-KSK-0001" */ \
    F(Text, kiosk_or_tap_name, "Kiosk #1 Community Tap") \
    F(Number, opening_meter_cubic_m, 1200) \
    F(Number, closing_meter_cubic_m, 1230) \
    F(Number, kiosk_20l_rate, 5) /* a 20-litre jerrycan */ \
    F(Number, bowser_bulk_cubic_m, 10) \
    F(Number, bowser_bulk_rate_per_cubic_m, 180) \
    F(Number, cash_and_mpesa_remitted) /* 0 or less: the expected takings */ \
    F(Text, receipt_doc_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(WaterKioskAndBowserShiftLog, waterKioskAndBowserShiftLogFromJson,
                       waterKioskAndBowserShiftLogToJson, ZUVENIKA_WATER_KIOSK_AND_BOWSER_SHIFT_LOG,
                       kWaterKioskShiftLogs, kWaterKioskShiftPolicy);

} // namespace zuvenika
