/*
 * Provides the rows by which the tables bill a speed governor order and check its starting values.
 * One function assembles them all: the family entry with its policy and sealing operation, the
 * defaults under the same key, the amount they add up to, and the list of members that must exist.
 * kSealGovernor complements the family entry by spelling out the full parameter list, so a changed
 * argument or return type is caught when this header is compiled.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/FleetGpsSpeedGovernorOrder.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSealGovernor)(const QString&, FleetGpsSpeedGovernorOrder&, bool, const QString&,
                                                  FinancialDocument*,
                                                  QString*) = &TransportVault::sealGovernorAndBillTelematics;

inline MemberRows fleetGpsSpeedGovernorOrderRows()
{
    MemberRows m;
    m.families = {
        {"fleet_gps_governor_orders_",
         industryFamily(industry::kSpeedGovernorPolicy, &TransportVault::sealGovernorAndBillTelematics)},
    };
    // Both charges are flat amounts, with no quantity or rate field beside them. The unit text is
    // wrapped in fromUtf8 for its middle dot.
    m.outsideDefaults = {
        {"fleet_gps_governor_orders_", "vehicle_plate_and_unit_spec",
         QString::fromUtf8("KDN 408G Truck · 80kph Limiter + 4G GPS")},
        {"fleet_gps_governor_orders_", "hardware_fitting_fee", 24000},
        {"fleet_gps_governor_orders_", "annual_sim_telematics_sub_fee", 12000},
        {"fleet_gps_governor_orders_", "ntsa_tamper_seal_verified", false},
        {"fleet_gps_governor_orders_", "ntsa_calibration_cert_ref", ""},
        {"fleet_gps_governor_orders_", "status", "sealed_calibrated_paid"},
    };
    // The fitting fee 24000 and the yearly subscription 12000 are simply added, giving 36000. No
    // multiplication is involved, so a change to either fee moves this figure by the same amount.
    m.bookedDefaults = {{"fleet_gps_governor_orders_", 36000, "1020"}};
    // The operator name, certificate number and receipt number appear in this list but not among
    // the defaults: their existence is checked here, their starting values are not stated.
    m.names = named(&FleetGpsSpeedGovernorOrder::id, &FleetGpsSpeedGovernorOrder::tenant_id,
                    &FleetGpsSpeedGovernorOrder::seal_cert_number, &FleetGpsSpeedGovernorOrder::fleet_operator_name,
                    &FleetGpsSpeedGovernorOrder::vehicle_plate_and_unit_spec,
                    &FleetGpsSpeedGovernorOrder::hardware_fitting_fee,
                    &FleetGpsSpeedGovernorOrder::annual_sim_telematics_sub_fee,
                    &FleetGpsSpeedGovernorOrder::ntsa_tamper_seal_verified,
                    &FleetGpsSpeedGovernorOrder::ntsa_calibration_cert_ref,
                    &FleetGpsSpeedGovernorOrder::receipt_doc_number, &FleetGpsSpeedGovernorOrder::status,
                    &FleetGpsSpeedGovernorOrder::currency, &FleetGpsSpeedGovernorOrder::created_at,
                    &fleetGpsSpeedGovernorOrderFromJson, &fleetGpsSpeedGovernorOrderToJson,
                    &TransportVault::getFleetGpsGovernorOrders,
                    static_cast<bool (*)(const FleetGpsSpeedGovernorOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const FleetGpsSpeedGovernorOrder&)>(&industry::referenceSample),
                    kSealGovernor);
    // Each call assembles its own MemberRows and returns it by value, so no shared table has to be
    // set up first.
    return m;
}

} // namespace zuvenika::test::conformance
