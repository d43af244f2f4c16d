#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One cost of a vehicle (fuel, service, insurance or inspection), expensed when logged.
#define ZUVENIKA_FLEET_VEHICLE_LOG_ENTRY(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, log_number) /* "FLT-0001" */ \
    F(Text, plate_number) /* trimmed, upper case */ \
    F(Text, vehicle_model) \
    F(Text, driver_name) \
    F(Text, log_type, "fuel") /* "fuel", "service", "insurance_inspection" */ \
    F(Number, prev_odometer_km) \
    F(Number, odometer_km) \
    F(Number, fuel_litres) \
    F(Number, cost_amount) \
    F(Text, payment_method, "M-Pesa") \
    F(Text, next_due_expiry_date) \
    F(Text, expense_ref_number) \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(FleetVehicleLogEntry, fleetVehicleLogEntryFromJson, fleetVehicleLogEntryToJson,
                       ZUVENIKA_FLEET_VEHICLE_LOG_ENTRY, kFleetVehicleLogs);

} // namespace zuvenika
