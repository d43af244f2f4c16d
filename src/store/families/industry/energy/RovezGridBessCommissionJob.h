#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// Grid battery storage commissioned per megawatt-hour (at least 1 billed) plus the SCADA relay and
// witness-test fee, once the anti-islanding trip test is signed and the grid witness certificate given.
#define ZUVENIKA_ROVEZ_GRID_BESS_COMMISSION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, bess_job_number) \
    F(Text, grid_utility_or_industrial_park_client) \
    F(Text, bess_mwh_and_scada_relay_spec, "20 MWh LFP Grid-Scale BESS + IEC-61850 SCADA + IEEE-1547 Protection") \
    F(Number, megawatt_hours_commissioned, 20) \
    F(Number, rate_per_mwh_commission, 260000) \
    F(Number, scada_relay_and_witness_test_fee, 400000) \
    F(Flag, ieee1547_anti_islanding_signed) \
    F(Text, epra_grid_witness_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "ieee1547_bess_grid_commissioned")
ZUVENIKA_INDUSTRY_RECORD(RovezGridBessCommissionJob, rovezGridBessCommissionJobFromJson,
                         rovezGridBessCommissionJobToJson, ZUVENIKA_ROVEZ_GRID_BESS_COMMISSION_JOB, kRovezGridBessJobs,
                         rovezGridBessJobs, kGridBessPolicy);

} // namespace zuvenika
