#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kPhysioRehabCarePlanCompletedDischarged[] = "completed_discharged";

// A rehabilitation plan of booked sessions at a fee each (fewer than two counting as one), the
// insurer covering its percent; each session is signed off with a range-of-motion note.
#define ZUVENIKA_PHYSIO_REHAB_CARE_PLAN(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, care_plan_number) \
    F(Text, patient_name_and_diagnosis) \
    F(Text, therapist_name_and_reg, "PT. J. Doe · KSP-2041") \
    F(Whole, sessions_booked_count, 10, 1) \
    F(Whole, sessions_completed_count, 0, 0) \
    F(Number, fee_per_session, 3500) \
    F(Number, insurer_coverage_percent, 80) \
    F(Text, latest_rom_progress_notes) \
    F(Text, copay_receipt_doc) \
    F(Text, insurer_claim_invoice_doc) \
    ZUVENIKA_INDUSTRY_TAIL(F, "active_rehab")
ZUVENIKA_INDUSTRY_RECORD(PhysioRehabCarePlan, physioRehabCarePlanFromJson, physioRehabCarePlanToJson,
                         ZUVENIKA_PHYSIO_REHAB_CARE_PLAN, kPhysioRehabCarePlans, physioRehabCarePlans,
                         kPhysioCarePlanPolicy, "Physiotherapy care plan not found.");

} // namespace zuvenika
