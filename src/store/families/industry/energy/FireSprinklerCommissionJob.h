#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// Suppression zones (at least one billed) at the fee each plus the jockey pump and hydrostatic test,
// invoiced once the test reached at least 14.0 bar and the fire marshal's certificate is given.
#define ZUVENIKA_FIRE_SPRINKLER_COMMISSION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, sprinkler_job_number) \
    F(Text, commercial_tower_or_mall_client) \
    F(Text, zone_and_clean_agent_spec, "8-Floor Wet Riser + 180 Sprinkler Heads + FM-200 Server Room") \
    F(Whole, suppression_zones_commissioned, 8) \
    F(Number, fee_per_zone, 210000) \
    F(Number, jockey_pump_and_hydro_test_fee, 170000) \
    F(Number, hydrostatic_pressure_bar, 15.5) \
    F(Text, county_fire_marshal_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "hydrostatic_14bar_commissioned")
ZUVENIKA_INDUSTRY_RECORD(FireSprinklerCommissionJob, fireSprinklerCommissionJobFromJson,
                         fireSprinklerCommissionJobToJson, ZUVENIKA_FIRE_SPRINKLER_COMMISSION_JOB,
                         kFireSprinklerCommissionJobs, fireSprinklerCommissionJobs, kSprinklerCommissionPolicy);

} // namespace zuvenika
