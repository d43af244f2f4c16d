#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// A charter flight by the block hour (at least half an hour) plus landing and navigation fees,
// dispatched once the release to service is signed and the KCAA flight plan is given.
#define ZUVENIKA_CHARTER_AVIATION_FLIGHT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, charter_flight_number) \
    F(Text, passenger_or_safari_operator) \
    F(Text, aircraft_tail_and_route_spec, "5Y-BSK Cessna Caravan · Wilson -> Maasai Mara") \
    F(Number, block_flight_hours, 3.5) \
    F(Number, rate_per_block_hour, 95000) \
    F(Number, landing_and_navigation_fees, 42500) \
    F(Flag, kcaa_release_to_service_signed) \
    F(Text, kcaa_crs_and_flight_plan_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "airworthy_dispatched_settled")
ZUVENIKA_INDUSTRY_RECORD(CharterAviationFlightJob, charterAviationFlightJobFromJson, charterAviationFlightJobToJson,
                         ZUVENIKA_CHARTER_AVIATION_FLIGHT_JOB, kCharterAviationFlightJobs, charterAviationFlightJobs,
                         kCharterFlightPolicy);

} // namespace zuvenika
