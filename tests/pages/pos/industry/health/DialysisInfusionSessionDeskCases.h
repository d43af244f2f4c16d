#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/DialysisInfusionSessionJob.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kDialysisInfusionSessionDeskCases[] = {
    {"CLN-HPR", [](IndustryPages& p) { p.pos->openDialysisInfusionSessionDialog(); },
     "Dialysis, Hyperbaric Oxygen & Infusion Therapy Specialist Rx Gate (CLN-HPR)", {1040, 600},
     {"Session #", "Patient & Therapy Spec", "Specialist Rx", "Session + Kit Fee", "Receipt #"}, "dialysis_infusion_session_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getDialysisInfusionSessionJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KMPDC-NEPH-RX-2026-504"))
             reference->setText(QStringLiteral("KMPDC-NEPH-RX-2026-504"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Therapy Cleared \u2014 ", "CLN-HPR-", "Receipt RCP-", "Clinical Specialist Rx Gate Blocked",
     "Clinical Specialist Rx Gate Blocked: Valid nephrologist/specialist prescription reference and pre-session "
     "vitals clearance are required.", 3},
};

} // namespace zuvenika::test
