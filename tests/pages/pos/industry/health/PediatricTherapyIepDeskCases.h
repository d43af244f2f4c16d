#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"

namespace zuvenika::test {

inline const BuiltDialog kPediatricTherapyIepDeskCases[] = {
    // The enrolment has no gate, so a child typed alone is enrolled (no milestone after it yet, and
    // its split shown after "Co-Pay "); the row logs a session under the milestone note, which
    // starts empty and is typed here by its hint.
    {.code = "THR-IEP", .open = [](IndustryPages& p) { p.pos->openPediatricTherapyIepDialog(); },
     .title = "Pediatric Speech, Occupational & ABA Therapy IEP Plan & Co-Pay Split (THR-IEP)", .size = {1080, 620},
     .headers = {"IEP #", "Child, Track & Latest Milestone", "Sessions", "Co-Pay / Insurer", "Action"},
     .familyPrefix = "pediatric_therapy_iep_plans_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPediatricTherapyIepPlans, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* note = inputShowing(d, "2-word phrase articulation achieved"))
             note->setText(QStringLiteral("Harness milestone reached"));
     },
     .doneTitle = "IEP Enrolled \u2014 ", .numberPrefix = "THR-IEP-", .doneDetail = "Co-Pay RCP-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1, .clientJoin = "", .rowColumn = 4,
     .rowButton = "Log +1 IEP"},
};

} // namespace zuvenika::test
