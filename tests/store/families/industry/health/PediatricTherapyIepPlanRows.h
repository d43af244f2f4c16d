/*
 * Describes the therapy plan record to the conformance tables, with billing adapted by a lambda
 * because enrolment can produce two documents where the table's call has room for one. The lambda
 * sets the insurer's cover to nothing before it enrols, so one bill comes back. The expected
 * defaults and the addresses of the fields and functions follow. Logging a milestone is named but
 * takes no part in billing.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrollIep)(const QString&, PediatricTherapyIepPlan&, const QString&, FinancialDocument*,
                                               FinancialDocument*, QString*) = &HealthVault::enrollPediatricIepAndSplitBill;
// It takes three strings and neither a plan record nor a document, so it cannot serve as the
// billing operation; its address is used in the list of names only.
inline bool (VaultDatabase::*const kLogIepMilestone)(const QString&, const QString&, const QString&,
                                                     QString*) = &HealthVault::logPediatricIepMilestone;

// No booked default is set for this record, so that part of the result keeps whatever a new
// MemberRows holds.
inline MemberRows pediatricTherapyIepPlanRows()
{
    MemberRows m;
    // The unnamed bool is part of the call shape the table expects. Enrolment has no such
    // argument, so the lambda drops it.
    m.families = {
        {"pediatric_therapy_iep_plans_",
         industryFamilyCalling(industry::kPediatricIepPolicy,
                               [](VaultDatabase& db, const QString& tenant, PediatricTherapyIepPlan& r, bool,
                                  FinancialDocument* out, QString* error) {
                                   // The plan's default cover is 75 percent, which would share the
                                   // 12 x 4000 = 48000 of a default plan between the family and
                                   // the insurer. Zero has to be set before the call, and since
                                   // the plan is passed by reference the caller sees the changed
                                   // value too.
                                   r.insurer_coverage_percent = 0;
                                   // The first document pointer receives the bill, and the second
                                   // is null because no insurer document is wanted here. The empty
                                   // string stands in the payment position.
                                   return faceOf<HealthVault>(db).enrollPediatricIepAndSplitBill(tenant, r, "", out, nullptr, error);
                               })},
    };
    m.outsideDefaults = {
        {"pediatric_therapy_iep_plans_", "therapist_and_board_reg", QString::fromUtf8("OT. J. Doe · KOTA-319")},
        {"pediatric_therapy_iep_plans_", "sessions_booked_count", 12},
        {"pediatric_therapy_iep_plans_", "sessions_logged_count", 0},
        {"pediatric_therapy_iep_plans_", "fee_per_session", 4000},
        {"pediatric_therapy_iep_plans_", "insurer_coverage_percent", 75},
        {"pediatric_therapy_iep_plans_", "latest_iep_milestone_note", ""},
        {"pediatric_therapy_iep_plans_", "status", "active_iep_plan"},
        {"pediatric_therapy_iep_plans_", "status", "active_iep_plan"},    {"edible_oil_mill_batches_", "oil_grade_and_drum_spec", QString::fromUtf8("Extra-Virgin Cold-Press Avocado Oil · 200L Steel Drums")},
        {"pediatric_therapy_iep_plans_", "status", "active_iep_plan"},    {"wind_turbine_maintenance_jobs_", "turbine_model_and_blade_spec", QString::fromUtf8("3.45 MW Three-Blade Turbine · Blade Rope Access, Gearbox Oil & Yaw Torque")},
    };
    // Both operations are passed through their typed constants, so the signatures written above
    // are the ones in use.
    m.names = named(&PediatricTherapyIepPlan::id, &PediatricTherapyIepPlan::tenant_id,
                    &PediatricTherapyIepPlan::iep_plan_number, &PediatricTherapyIepPlan::child_and_therapy_track,
                    &PediatricTherapyIepPlan::therapist_and_board_reg, &PediatricTherapyIepPlan::sessions_booked_count,
                    &PediatricTherapyIepPlan::sessions_logged_count, &PediatricTherapyIepPlan::fee_per_session,
                    &PediatricTherapyIepPlan::insurer_coverage_percent,
                    &PediatricTherapyIepPlan::latest_iep_milestone_note, &PediatricTherapyIepPlan::copay_receipt_doc,
                    &PediatricTherapyIepPlan::insurer_claim_invoice_doc, &PediatricTherapyIepPlan::status,
                    &PediatricTherapyIepPlan::currency, &PediatricTherapyIepPlan::created_at,
                    &pediatricTherapyIepPlanFromJson, &pediatricTherapyIepPlanToJson,
                    &HealthVault::getPediatricTherapyIepPlans, kEnrollIep, kLogIepMilestone);
    return m;
}

} // namespace zuvenika::test::conformance
