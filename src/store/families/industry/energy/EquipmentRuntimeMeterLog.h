#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// An hour-meter log of a generator or pump: the readings and fuel between two visits, and the
// preventive service done, paid and moved on.
#define ZUVENIKA_EQUIPMENT_RUNTIME_METER_LOG(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, log_number) /* "GEN-HRS-0001" */ \
    F(Text, equipment_asset_name) \
    F(Number, previous_hour_meter, 1000) \
    F(Number, current_hour_meter, 1260) \
    F(Number, fuel_liters_consumed, 520) \
    F(Number, next_service_due_hours, 1250) \
    F(Number, maintenance_expense_amount) \
    F(Text, expense_ref_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(EquipmentRuntimeMeterLog, equipmentRuntimeMeterLogFromJson, equipmentRuntimeMeterLogToJson,
                       ZUVENIKA_EQUIPMENT_RUNTIME_METER_LOG, kEquipmentRuntimeMeterLogs, kRuntimeMeterPolicy);

} // namespace zuvenika
