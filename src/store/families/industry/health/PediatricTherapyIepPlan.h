#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kPediatricTherapyIepPlanCompletedGraduated[] = "completed_graduated";

// A child's individual education plan of therapy sessions at a fee each (fewer than one counting
// as one), the insurer covering its percent; each session held is logged with its milestone note.
#define ZUVENIKA_PEDIATRIC_THERAPY_IEP_PLAN(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, iep_plan_number) \
    F(Text, child_and_therapy_track) \
    F(Text, therapist_and_board_reg, "OT. J. Doe · KOTA-319") \
    F(Whole, sessions_booked_count, 12, 1) \
    F(Whole, sessions_logged_count, 0, 0) \
    F(Number, fee_per_session, 4000) \
    F(Number, insurer_coverage_percent, 75) \
    F(Text, latest_iep_milestone_note) \
    F(Text, copay_receipt_doc) \
    F(Text, insurer_claim_invoice_doc) \
    ZUVENIKA_INDUSTRY_TAIL(F, "active_iep_plan")
ZUVENIKA_INDUSTRY_RECORD(PediatricTherapyIepPlan, pediatricTherapyIepPlanFromJson, pediatricTherapyIepPlanToJson,
                         ZUVENIKA_PEDIATRIC_THERAPY_IEP_PLAN, kPediatricTherapyIepPlans, pediatricTherapyIepPlans,
                         kPediatricIepPolicy, "Pediatric IEP therapy plan not found.");

} // namespace zuvenika
