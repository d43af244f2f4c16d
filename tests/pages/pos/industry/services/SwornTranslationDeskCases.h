#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SwornTranslationNotaryJob.h"

namespace zuvenika::test {

inline const BuiltDialog kSwornTranslationDeskCases[] = {
    {"TRN-CRT", [](IndustryPages& p) { p.pos->openSwornTranslationDeskDialog(); },
     "Sworn Court Translation, Interpretation & Certified Notary Apostille Desk (TRN-CRT)", {1040, 600},
     {"Job #", "Client & Language Spec", "Notary Seal", "Total + Apostille", "Receipt #"},
     "sworn_translation_notary_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getSwornTranslationNotaryJobs, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "LSK-NOTARY-2026-884"))
             reference->setText(QString::fromUtf8("LSK-NOTARY-2026-884"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Translation Certified \u2014 ", "TRN-CRT-", "Receipt RCP-", "Sworn Translation Notary Gate Blocked",
     "Sworn Translation Notary Gate Blocked: Certified translator seal reference and notary/apostille "
     "verification are required before document release.", 3},
};

} // namespace zuvenika::test
