#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// A governor fitted plus a year's telematics, once the tamper seal is verified and the
// calibration certificate is given.
#define ZUVENIKA_FLEET_GPS_SPEED_GOVERNOR_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, seal_cert_number) \
    F(Text, fleet_operator_name) \
    F(Text, vehicle_plate_and_unit_spec, "KDN 408G Truck · 80kph Limiter + 4G GPS") \
    F(Number, hardware_fitting_fee, 24000) \
    F(Number, annual_sim_telematics_sub_fee, 12000) \
    F(Flag, ntsa_tamper_seal_verified) \
    F(Text, ntsa_calibration_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "sealed_calibrated_paid")
ZUVENIKA_INDUSTRY_RECORD(FleetGpsSpeedGovernorOrder, fleetGpsSpeedGovernorOrderFromJson,
                         fleetGpsSpeedGovernorOrderToJson, ZUVENIKA_FLEET_GPS_SPEED_GOVERNOR_ORDER,
                         kFleetGpsGovernorOrders, fleetGpsGovernorOrders, kSpeedGovernorPolicy);

} // namespace zuvenika
