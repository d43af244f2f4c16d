/*
 * Defines the FRT-FLR row, whose gate rests on a combo choice and a seal reference rather than on
 * a measured number.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"

namespace zuvenika::test {

// The blocked text is two adjacent literals that the compiler joins into one sentence, so the
// space closing the first must stay.
inline const BuiltDialog kFortifiedFlourMillRegisterCases[] = {
    {.code = "FRT-FLR", .open = [](IndustryPages& p) { p.inventory->openFortifiedFlourMillDialog(); },
     .title = "Fortified Flour & Biscuit Mill KEBS Vitamin-A Assay Gate (FRT-FLR)", .size = {1040, 600},
     .headers = {"Batch #", "Distributor & Fortified Flour Spec", "KEBS Lot Seal", "Batch + Premix Fee", "Invoice #"},
     .familyPrefix = "fortified_flour_mill_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getFortifiedFlourMillBatches, db, t); },
     .passing = [](QDialog* d) {
         // This is the KEBS lot seal reference the blocked text calls for; leaving it out would
         // leave one of the two conditions unmet.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-FRT-VITA-2026-339"));
         // The first combo entry is selected to meet the other condition, the passed assay.
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Fortified Flour Dispatched \u2014 ", .numberPrefix = "FRT-FLR-", .doneDetail = "Invoice INV-",
     .blockedTitle = "KEBS Flour Fortification Gate Blocked",
     .blockedText = "KEBS Flour Fortification Gate Blocked: Passed Vitamin-A/Iron micronutrient assay and KEBS lot "
                    "seal reference are required before dispatch.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
