#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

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
    return m;
}

} // namespace zuvenika::test::conformance
