#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// A hangar C-check paid at once for the licensed man-hours (at least one) plus spares and hangar,
// once both engineers closed the logbook, the release to service is signed and the licence given.
#define ZUVENIKA_AIRCRAFT_MRO_CCHECK_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, mro_work_order_number) \
    F(Text, airline_or_charter_operator) \
    F(Text, tail_reg_and_check_scope_spec, "5Y-XXX Dash-8 Q400 · 4,000-Hour C-Check + Avionics RVSM + Landing-Gear NDT") \
    F(Number, licensed_man_hours, 420) \
    F(Number, rate_per_man_hour, 9500) \
    F(Number, avionics_spares_and_hangar_fee, 510000) \
    F(Flag, kcaa_lae_crs_release_signed) \
    F(Text, kcaa_lae_license_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kcaa_lae_crs_released")
ZUVENIKA_INDUSTRY_RECORD(AircraftMroCcheckOrder, aircraftMroCcheckOrderFromJson, aircraftMroCcheckOrderToJson,
                         ZUVENIKA_AIRCRAFT_MRO_CCHECK_ORDER, kAircraftMroCcheckOrders, aircraftMroCcheckOrders,
                         kMroCheckPolicy);

} // namespace zuvenika
