/*
 * Enrolls rehab plans, signs off some of their sessions and lists the shots taken of them. The
 * last plan is left without a signed session so that one shot can sign its first from the desk.
 * All the shots count 3 rows, since signing a session changes a plan and adds none.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"

namespace zuvenika::test::shots {

// Plans in each state: one discharged, one part signed, one just enrolled.
inline void enrolThreePhysioShotPlans(VaultDatabase& db)
{
    const char* patients[] = {"Achieng Otieno \u00B7 Post-ACL Knee Rehab", "Brian Kiprotich \u00B7 Frozen Shoulder",
                              "Fatuma Said \u00B7 Lumbar Disc Herniation (L4-L5)"};
    // With the sessions signed below, the plans stand at 2 of 2, 3 of 10 and 0 of 6.
    const int booked[] = {2, 10, 6};
    for (int i = 0; i < 3; ++i) {
        PhysioRehabCarePlan p;
        p.patient_name_and_diagnosis = QString::fromUtf8(patients[i]);
        p.sessions_booked_count = booked[i];
        // The last plan has no insurer share, so its whole bill falls to the patient; the other
        // two are covered at 80 percent.
        p.insurer_coverage_percent = i == 2 ? 0 : 80;
        QVERIFY(faceOf<HealthVault>(db).enrollPhysioCarePlanAndSplitBill(WindowFixture::kTenantId, p, QStringLiteral("M-Pesa")));
        // The loop runs 2, 3 or 0 times for plans 0, 1 and 2. Its body therefore runs only with i
        // at 0 or 1, which is why a plain test of i is enough to pick the note.
        for (int s = 0; s < (i == 0 ? 2 : i == 1 ? 3 : 0); ++s)
            QVERIFY(faceOf<HealthVault>(db).logPhysioSessionRomProgress(WindowFixture::kTenantId, p.id,
                                                   i ? QStringLiteral("Abduction 95 deg \u00B7 Pain 3/10")
                                                     : QStringLiteral("Knee flexion improved to 125 deg \u00B7 Gait steady")));
    }
}

// The newest plan's first session signed with a note typed.
inline void afterPhysioShotSessionSigned(QDialog* d)
{
    // The note field is taken by position as the dialog's second line edit. The dialog must have
    // at least two, and a line edit put in ahead of it would send this text to the wrong field.
    inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Lumbar flexion 40 deg \u00B7 Straight-leg raise 60 deg"));
    // The note has to be in place before this press, which signs the session. Row 0 is the plan
    // enrolled last.
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Log +1 ROM"), false);
}

inline const Shot kPhysioRehabCarePlansDeskShots[] = {
    {.name = "industry-physio-plans", .page = "pos", .open = onPos<&PosPage::openPhysioRehabCarePlansDialog>,
     .fill = enrolThreePhysioShotPlans, .rows = 3,
     .launchTitle = "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
     .module = "PHY-RHB"},
    {.name = "industry-physio-plans-signed", .page = "pos", .open = onPos<&PosPage::openPhysioRehabCarePlansDialog>,
     .fill = enrolThreePhysioShotPlans, .rows = 3, .act = afterPhysioShotSessionSigned},
    {.name = "industry-physio-plans-view-only", .page = "pos", .open = onPos<&PosPage::openPhysioRehabCarePlansDialog>,
     .fill = enrolThreePhysioShotPlans, .rows = 3,
     .launchTitle = "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
     .module = "PHY-RHB", .viewOnly = true},
};

} // namespace zuvenika::test::shots
