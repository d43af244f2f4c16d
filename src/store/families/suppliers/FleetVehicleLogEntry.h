#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One cost of a vehicle (fuel, service, insurance or inspection), expensed when logged.
#define ZUVENIKA_FLEET_VEHICLE_LOG_ENTRY(F) \
    F(Text, id) \
    F(Text, tenant_id) \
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
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_FAMILY_RECORD(FleetVehicleLogEntry, fleetVehicleLogEntry, ZUVENIKA_FLEET_VEHICLE_LOG_ENTRY, kFleetVehicleLogs)

} // namespace zuvenika
