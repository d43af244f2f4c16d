/*
 * Enrolls therapy plans at different points of their course and lists the shots taken of them.
 * Progress is not written into a plan but built up by logging sessions one at a time after
 * enrollment. Enrolling from the desk brings the table to 4 rows, while logging a session there
 * updates a plan and leaves it at 3.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"

namespace zuvenika::test::shots {

// Therapy plans: one fresh and wholly covered, one three sessions in, one graduated.
inline void enrollThreeTherapyPlans(VaultDatabase& db)
{
    // These arrays are read with one index, so entry i of each belongs to the same plan.
    // QString::fromUtf8 needs the escaped middle dot to be compiled as UTF-8.
    const char* children[] = {"Baraka Mwangi \u00B7 Speech & OT", "Amani Njeri \u00B7 ABA Behaviour Therapy",
                              "Zawadi Ouma \u00B7 Occupational Therapy"};
    const int booked[] = {4, 12, 12};
    // Set against the booked counts, the first plan has 4 of 4 sessions logged, the second 3 of 12
    // and the third 0 of 12. A logged count should not exceed its booked count.
    const int logged[] = {4, 3, 0};
    const double cover[] = {75, 80, 100};
    for (int i = 0; i < 3; ++i) {
        PediatricTherapyIepPlan p;
        p.child_and_therapy_track = QString::fromUtf8(children[i]);
        p.sessions_booked_count = booked[i];
        p.insurer_coverage_percent = cover[i];
        QVERIFY(faceOf<HealthVault>(db).enrollPediatricIepAndSplitBill(WindowFixture::kTenantId, p, QStringLiteral("M-Pesa")));
        // Logging needs the id of the enrolled plan, so it comes after the enrollment has
        // succeeded.
        for (int s = 0; s < logged[i]; ++s)
            QVERIFY(faceOf<HealthVault>(db).logPediatricIepMilestone(WindowFixture::kTenantId, p.id,
                                                QStringLiteral("Two-word phrases with visual prompts")));
    }
}

// The newest plan's next session logged under the note typed at the desk.
inline void afterTherapySessionLogged(QDialog* d)
{
    // The field is looked up by the text it shows, so that text must match the dialog's. When none
    // matches, the note is skipped and the button is still pressed.
    if (QLineEdit* note = inputShowing(d, "2-word phrase articulation achieved"))
        note->setText(QStringLiteral("Sentence-level articulation with prompts"));
    // Row 0 is the plan enrolled last, which goes from 0 to 1 of its 12 sessions.
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Log +1 IEP"), false);
}

inline const Shot kPediatricTherapyIepDeskShots[] = {
    {.name = "industry-therapy-iep", .page = "pos", .open = onPos<&PosPage::openPediatricTherapyIepDialog>,
     .fill = enrollThreeTherapyPlans, .rows = 3,
     .launchTitle = "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)",
     .module = "THR-IEP"},
    {.name = "industry-therapy-iep-enrolled", .page = "pos", .open = onPos<&PosPage::openPediatricTherapyIepDialog>,
     .fill = enrollThreeTherapyPlans, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "THR-IEP"); }},
    {.name = "industry-therapy-iep-logged", .page = "pos", .open = onPos<&PosPage::openPediatricTherapyIepDialog>,
     .fill = enrollThreeTherapyPlans, .rows = 3, .act = afterTherapySessionLogged},
};

} // namespace zuvenika::test::shots
