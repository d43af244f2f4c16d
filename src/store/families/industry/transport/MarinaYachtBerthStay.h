#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// A yacht's berth stay: mooring per foot (at least 1) per night (at least 1), shore power and the
// haul-out fee, released against the harbour master's clearance.
#define ZUVENIKA_MARINA_YACHT_BERTH_STAY(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, berth_ticket_number) \
    F(Text, vessel_name_and_captain) \
    F(Text, berth_pier_and_slip, "Kilifi Pier A · Slip 08") \
    F(Number, vessel_length_overall_ft, 42) \
    F(Whole, mooring_nights, 5, 1) \
    F(Number, rate_per_foot_per_night, 120) \
    F(Number, shore_power_kwh_used, 150) \
    F(Number, rate_per_shore_kwh, 35) \
    F(Number, slipway_haul_out_fee, 18000) \
    F(Text, harbor_master_clearance_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "cleared_departed")
ZUVENIKA_INDUSTRY_RECORD(MarinaYachtBerthStay, marinaYachtBerthStayFromJson, marinaYachtBerthStayToJson,
                         ZUVENIKA_MARINA_YACHT_BERTH_STAY, kMarinaYachtBerths, marinaYachtBerths, kMarinaBerthPolicy);

} // namespace zuvenika
