#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"

namespace zuvenika::test {

inline const BuiltDialog kIvfFertilityLabDeskCases[] = {
    {.code = "IVF-CLN", .open = [](IndustryPages& p) { p.pos->openIvfFertilityLabDialog(); },
     .title = "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)", .size = {1040, 600},
     .headers = {"Cycle #", "Patient & Embryology Protocol", "Witness Log", "Cycle + Lab/Cryo", "Receipt #"},
     .familyPrefix = "ivf_fertility_cycle_cases_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getIvfFertilityCycleCases, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KMPDC-IVF-WIT-2026-208"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "IVF Cycle Settled \u2014 ", .numberPrefix = "IVF-CLN-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "IVF Embryology Double-Witness Gate Blocked",
     .blockedText = "IVF Embryology Double-Witness Gate Blocked: Signed patient consent and dual-embryologist "
                    "chain-of-witness log reference are required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
