#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"

namespace zuvenika::test {

inline const BuiltDialog kOshSafetyTrainingDeskCases[] = {
    // The card under its guide banner; the accreditation starts empty under its sample.
    {.code = "OSH-TRN", .open = [](IndustryPages& p) { p.pos->openOshSafetyTrainingDialog(); },
     .title = "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk (OSH-TRN)", .size = {1040, 600},
     .headers = {"Cohort #", "Corporate Client & Course", "NITA/DOSH Accred", "Training Fee", "Receipt #"},
     .familyPrefix = "osh_safety_training_cohorts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getOshSafetyTrainingCohorts, db, t); },
     .passing = [](QDialog* d) {
         inputShowing(d, "NITA-DOSH-TRN-2026-814")->setText(QStringLiteral("NITA-DOSH-HARNESS-3"));
         // The assessment list by its items: the module view's record form lays the card out anew.
         for (QComboBox* list : d->findChildren<QComboBox*>())
             if (list->itemText(0) == QStringLiteral("Practical Exam Passed \u2713"))
                 list->setCurrentIndex(0);
     },
     .doneTitle = "OSH Cohort Certified \u2014 ", .numberPrefix = "OSH-TRN-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "OSH Accreditation Gate Blocked",
     .blockedText = "OSH Accreditation Gate Blocked: Practical exam pass and NITA/DOSH trainer accreditation ref are "
                    "required.",
     .moneyColumn = 3, .heading = "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk",
     .banner = true},
};

} // namespace zuvenika::test
