#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrollPhysio)(const QString&, PhysioRehabCarePlan&, const QString&, FinancialDocument*,
                                                  FinancialDocument*,
                                                  QString*) = &HealthVault::enrollPhysioCarePlanAndSplitBill;
inline bool (VaultDatabase::*const kLogPhysio)(const QString&, const QString&, const QString&,
                                               QString*) = &HealthVault::logPhysioSessionRomProgress;

inline MemberRows physioRehabCarePlanRows()
{
    MemberRows m;
    m.families = {
        // The clinical plans billed to the patient and the insurer at once, driven with no cover so
        // that each bill is its one receipt (tst_splitbills shows the claim invoice beside it).
        {"physio_rehab_care_plans_",
         industryFamilyCalling(industry::kPhysioCarePlanPolicy,
                               [](VaultDatabase& db, const QString& tenant, PhysioRehabCarePlan& r, bool,
                                  FinancialDocument* out, QString* error) {
                                   r.insurer_coverage_percent = 0;
                                   return faceOf<HealthVault>(db).enrollPhysioCarePlanAndSplitBill(tenant, r, "", out, nullptr, error);
                               })},
    };
    m.outsideDefaults = {
        {"physio_rehab_care_plans_", "therapist_name_and_reg", QString::fromUtf8("PT. J. Doe · KSP-2041")},
        {"physio_rehab_care_plans_", "sessions_booked_count", 10},
        {"physio_rehab_care_plans_", "sessions_completed_count", 0},
        {"physio_rehab_care_plans_", "fee_per_session", 3500},
        {"physio_rehab_care_plans_", "insurer_coverage_percent", 80},
        {"physio_rehab_care_plans_", "latest_rom_progress_notes", ""},
        {"physio_rehab_care_plans_", "status", "active_rehab"},
    };
    m.names = named(&PhysioRehabCarePlan::id, &PhysioRehabCarePlan::tenant_id, &PhysioRehabCarePlan::care_plan_number,
                    &PhysioRehabCarePlan::patient_name_and_diagnosis, &PhysioRehabCarePlan::therapist_name_and_reg,
                    &PhysioRehabCarePlan::sessions_booked_count, &PhysioRehabCarePlan::sessions_completed_count,
                    &PhysioRehabCarePlan::fee_per_session, &PhysioRehabCarePlan::insurer_coverage_percent,
                    &PhysioRehabCarePlan::latest_rom_progress_notes, &PhysioRehabCarePlan::copay_receipt_doc,
                    &PhysioRehabCarePlan::insurer_claim_invoice_doc, &PhysioRehabCarePlan::status,
                    &PhysioRehabCarePlan::currency, &PhysioRehabCarePlan::created_at, &physioRehabCarePlanFromJson,
                    &physioRehabCarePlanToJson, &HealthVault::getPhysioRehabCarePlans, kEnrollPhysio, kLogPhysio);
    return m;
}

} // namespace zuvenika::test::conformance
