/*
 * Describes the NRS-GRW dialog, where clearance depends on a certificate reference together with a
 * quality choice and no reading is typed.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"

namespace zuvenika::test {

// The blocked title is repeated at the start of the blocked text, so a change of wording has to be
// made in both.
inline const BuiltDialog kSeedlingNurseryRegisterCases[] = {
    {.code = "NRS-GRW", .open = [](IndustryPages& p) { p.inventory->openSeedlingNurseryDialog(); },
     .title = "Commercial Greenhouse Seedling Nursery Tray Propagation & KEPHIS Phyto Gate (NRS-GRW)", .size = {1040, 600},
     .headers = {"Batch #", "Grower & Variety Spec", "KEPHIS Cert", "Order Total", "Invoice #"},
     .familyPrefix = "seedling_nursery_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getSeedlingNurseryBatches, db, t); },
     .passing = [](QDialog* d) {
         // Stands for the KEPHIS certificate reference, one of the two things the blocked text
         // requires.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEPHIS-PHYTO-2026-812"));
         // Selects the first entry for the disease-free clearance; reordering that combo's entries
         // would change what this case tests.
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Seedlings Cleared \u2014 ", .numberPrefix = "NRS-GRW-", .doneDetail = "Invoice INV-",
     .blockedTitle = "KEPHIS Phytosanitary Gate Blocked",
     .blockedText = "KEPHIS Phytosanitary Gate Blocked: Disease-free QC clearance and KEPHIS certificate ref are required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
