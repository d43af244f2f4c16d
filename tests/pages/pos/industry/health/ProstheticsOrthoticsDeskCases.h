#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"

namespace zuvenika::test {

inline const BuiltDialog kProstheticsOrthoticsDeskCases[] = {
    {"ORT-PRS", [](IndustryPages& p) { p.pos->openProstheticsOrthoticsDialog(); },
     "Custom Prosthetics, Orthotics & Clinical Fit Trial Gate (ORT-PRS)", {1040, 600},
     {"Case #", "Patient & Device Spec", "Prosthetist Ref", "Device + Fitting", "Receipt #"}, "prosthetics_orthotics_cases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getProstheticsOrthoticsCases, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "KMPDC-PROS-CLIN-2026-294"))
             reference->setText(QStringLiteral("KMPDC-PROS-CLIN-2026-294"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Prosthetic Dispensed \u2014 ", "ORT-PRS-", "Receipt RCP-", "Prosthetics Clinical Fit Gate Blocked",
     "Prosthetics Clinical Fit Gate Blocked: Passed gait-alignment trial and certified prosthetist/physiotherapist "
     "sign-off are required before release.", 3},
};

} // namespace zuvenika::test
