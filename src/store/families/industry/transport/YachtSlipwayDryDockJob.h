#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// Whole slipway days (at least one) at the haul-out rate plus antifouling, paid at once, once the
// surveyor's hull report is signed and the seaworthiness reference is given.
#define ZUVENIKA_YACHT_SLIPWAY_DRY_DOCK_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, dry_dock_job_number) \
    F(Text, vessel_owner_or_charter_fleet) \
    F(Text, hull_work_and_antifoul_spec, "18m Catamaran · Slipway Haul-Out + Copper Antifouling") \
    F(Whole, slipway_days_occupied, 7) \
    F(Number, daily_haul_out_rate, 42000) \
    F(Number, antifoul_paint_and_anodes_fee, 186000) \
    F(Flag, kma_hull_survey_signed) \
    F(Text, kma_seaworthiness_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kma_seaworthy_relaunched")
ZUVENIKA_INDUSTRY_RECORD(YachtSlipwayDryDockJob, yachtSlipwayDryDockJobFromJson, yachtSlipwayDryDockJobToJson,
                         ZUVENIKA_YACHT_SLIPWAY_DRY_DOCK_JOB, kYachtSlipwayDryDockJobs, yachtSlipwayDryDockJobs,
                         kDryDockJobPolicy);

} // namespace zuvenika
