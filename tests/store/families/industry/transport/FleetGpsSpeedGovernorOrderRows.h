#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows fleetGpsSpeedGovernorOrderRows()
{
    MemberRows m;
    m.families = {
        {"fleet_gps_governor_orders_",
         industryFamily(industry::kSpeedGovernorPolicy, &TransportVault::sealGovernorAndBillTelematics)},
    };
    m.outsideDefaults = {
        {"fleet_gps_governor_orders_", "vehicle_plate_and_unit_spec",
         QString::fromUtf8("KDN 408G Truck · 80kph Limiter + 4G GPS")},
        {"fleet_gps_governor_orders_", "hardware_fitting_fee", 24000},
        {"fleet_gps_governor_orders_", "annual_sim_telematics_sub_fee", 12000},
        {"fleet_gps_governor_orders_", "ntsa_tamper_seal_verified", false},
        {"fleet_gps_governor_orders_", "ntsa_calibration_cert_ref", ""},
        {"fleet_gps_governor_orders_", "status", "sealed_calibrated_paid"},
    };
    m.bookedDefaults = {{"fleet_gps_governor_orders_", 36000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
