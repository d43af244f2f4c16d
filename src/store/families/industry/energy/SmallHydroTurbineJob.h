#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// Turbine runners overhauled for a mini-hydro producer, paid at once per turbine plus the penstock
// and grid-sync fee, once the penstock test and grid sync are signed and EPRA's reference is given.
#define ZUVENIKA_SMALL_HYDRO_TURBINE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, hydro_job_number) \
    F(Text, mini_hydro_ipp_client) \
    F(Text, runner_and_governor_spec, "2.5MW Pelton Runner Cavitation Weld + Penstock Hydro Test + Governor Sync") \
    F(Whole, turbines_overhauled, 2) \
    F(Number, rate_per_turbine_overhaul, 720000) \
    F(Number, penstock_and_grid_sync_fee, 160000) \
    F(Flag, penstock_and_grid_sync_signed) \
    F(Text, epra_hydro_commission_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "epra_hydro_grid_synced")
ZUVENIKA_INDUSTRY_RECORD(SmallHydroTurbineJob, smallHydroTurbineJobFromJson, smallHydroTurbineJobToJson,
                         ZUVENIKA_SMALL_HYDRO_TURBINE_JOB, kSmallHydroTurbineJobs, smallHydroTurbineJobs,
                         kHydroTurbinePolicy);

} // namespace zuvenika
