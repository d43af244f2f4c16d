#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// Cubic metres dredged (at least one billed) at the rate plus mobilisation and the hydrographic
// survey, invoiced once the channel reaches at least 14.0 m below chart datum under the
// hydrographer's sign-off.
#define ZUVENIKA_MARINE_DREDGING_PILING_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, dredging_job_number) \
    F(Text, port_authority_or_terminal_client) \
    F(Text, berth_and_seabed_spec, "Berth 19 Cutter-Suction Dredging (-15.0m CD) + Sheet Piling") \
    F(Number, cubic_meters_dredged, 12000) \
    F(Number, rate_per_cubic_meter, 420) \
    F(Number, mobilization_and_hydro_survey_fee, 360000) \
    F(Number, achieved_channel_depth_meters, 15.2) \
    F(Text, kpa_hydrographer_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "bathymetric_depth_cleared")
ZUVENIKA_INDUSTRY_RECORD(MarineDredgingPilingJob, marineDredgingPilingJobFromJson, marineDredgingPilingJobToJson,
                         ZUVENIKA_MARINE_DREDGING_PILING_JOB, kMarineDredgingPilingJobs, marineDredgingPilingJobs,
                         kDredgingPilingPolicy);

} // namespace zuvenika
