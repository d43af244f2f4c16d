#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kReleaseAircraft)(const QString&, AircraftMroCcheckOrder&, bool, const QString&,
                                                     FinancialDocument*,
                                                     QString*) = &TransportVault::verifyKcaaLaeAndBillMroOrder;

inline MemberRows aircraftMroCcheckOrderRows()
{
    MemberRows m;
    m.families = {
        {"aircraft_mro_ccheck_orders_",
         industryFamily(industry::kMroCheckPolicy, &TransportVault::verifyKcaaLaeAndBillMroOrder)},
    };
    m.outsideDefaults = {
        {"aircraft_mro_ccheck_orders_", "licensed_man_hours", 420},
        {"aircraft_mro_ccheck_orders_", "rate_per_man_hour", 9500},
        {"aircraft_mro_ccheck_orders_", "avionics_spares_and_hangar_fee", 510000},
        {"aircraft_mro_ccheck_orders_", "kcaa_lae_crs_release_signed", false},
        {"aircraft_mro_ccheck_orders_", "kcaa_lae_license_cert_ref", ""},
        {"aircraft_mro_ccheck_orders_", "status", "kcaa_lae_crs_released"},
    };
    m.bookedDefaults = {{"aircraft_mro_ccheck_orders_", 4500000, "1010"}};
    m.names = named(&AircraftMroCcheckOrder::id, &AircraftMroCcheckOrder::tenant_id,
                    &AircraftMroCcheckOrder::mro_work_order_number,
                    &AircraftMroCcheckOrder::airline_or_charter_operator,
                    &AircraftMroCcheckOrder::tail_reg_and_check_scope_spec,
                    &AircraftMroCcheckOrder::licensed_man_hours, &AircraftMroCcheckOrder::rate_per_man_hour,
                    &AircraftMroCcheckOrder::avionics_spares_and_hangar_fee,
                    &AircraftMroCcheckOrder::kcaa_lae_crs_release_signed,
                    &AircraftMroCcheckOrder::kcaa_lae_license_cert_ref, &AircraftMroCcheckOrder::receipt_doc_number,
                    &AircraftMroCcheckOrder::status, &AircraftMroCcheckOrder::currency,
                    &AircraftMroCcheckOrder::created_at, &aircraftMroCcheckOrderFromJson,
                    &aircraftMroCcheckOrderToJson, &TransportVault::getAircraftMroCcheckOrders,
                    static_cast<bool (*)(const AircraftMroCcheckOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const AircraftMroCcheckOrder&)>(&industry::referenceSample),
                    kReleaseAircraft);
    return m;
}

} // namespace zuvenika::test::conformance
