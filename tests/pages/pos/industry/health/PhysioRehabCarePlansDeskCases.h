#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"

namespace zuvenika::test {

inline const BuiltDialog kPhysioRehabCarePlansDeskCases[] = {
    // A patient typed alone is enrolled (no gate); the session's note is typed for the row's
    // action and kept for the next one. The patient shows alone until a session is signed.
    {.code = "PHY-RHB", .open = [](IndustryPages& p) { p.pos->openPhysioRehabCarePlansDialog(); },
     .title = "Physiotherapy & Rehab Clinic Multi-Session Care Plan, ROM Gate & Co-Pay Split (PHY-RHB)",
     .size = {1080, 620},
     .headers = {"Plan #", "Patient, Diagnosis & ROM Notes", "Sessions", "Co-Pay / Insurer Split", "Action"},
     .familyPrefix = "physio_rehab_care_plans_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPhysioRehabCarePlans, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Flexion 100 deg")); },
     .doneTitle = "Care Plan Enrolled \u2014 ", .numberPrefix = "PHY-RHB-", .doneDetail = "Co-Pay RCP-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1, .clientJoin = "", .rowColumn = 4,
     .rowButton = "Log +1 ROM"},
};

} // namespace zuvenika::test
