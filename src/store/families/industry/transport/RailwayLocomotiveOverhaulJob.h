#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// Axles overhauled (at least one billed) at the rate each plus the ultrasonic NDT and wheel-turning
// fee, invoiced once a zero-flaw NDT report and the rolling-stock sign-off are in hand.
#define ZUVENIKA_RAILWAY_LOCOMOTIVE_OVERHAUL_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, loco_job_number) \
    F(Text, rail_operator_or_freight_client) \
    F(Text, loco_class_and_bogie_spec, "DF8B 3,300kW Freight Loco · 6-Axle Bogie Ultrasonic NDT + Brake Overhaul") \
    F(Whole, axles_overhauled, 6) \
    F(Number, rate_per_axle_overhaul, 340000) \
    F(Number, ultrasonic_ndt_and_wheel_turn_fee, 260000) \
    F(Flag, ultrasonic_ndt_and_krc_signed) \
    F(Text, krc_rolling_stock_inspector_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "krc_ultrasonic_axle_cleared")
ZUVENIKA_INDUSTRY_RECORD(RailwayLocomotiveOverhaulJob, railwayLocomotiveOverhaulJobFromJson,
                         railwayLocomotiveOverhaulJobToJson, ZUVENIKA_RAILWAY_LOCOMOTIVE_OVERHAUL_JOB,
                         kRailwayLocomotiveOverhaulJobs, railwayLocomotiveOverhaulJobs, kLocoOverhaulPolicy);

} // namespace zuvenika
