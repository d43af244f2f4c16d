/*
 * Lists what the SED-HYB dialog should show and store, along with the lot reference and
 * germination reading that let a seed lot be dispatched.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"

namespace zuvenika::test {

// Being inline, the array may sit in a header that several sources include without clashing at
// link time.
inline const BuiltDialog kHybridSeedPlantRegisterCases[] = {
    {.code = "SED-HYB", .open = [](IndustryPages& p) { p.inventory->openHybridSeedPlantDialog(); },
     .title = "Precision Hybrid Seed Processing & KEPHIS Germination Gate (>=85%) (SED-HYB)", .size = {1040, 600},
     .headers = {"Lot #", "Agro-Dealer & Hybrid Variety", "Germination", "Lot + KEPHIS Fee", "Invoice #"},
     .familyPrefix = "certified_hybrid_seed_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCertifiedHybridSeedLots, db, t); },
     .passing = [](QDialog* d) {
         // Goes into the second text field by position, so the form's field order matters.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEPHIS-SED-LOT-2026-883"));
         // 92.5 is above the 85% minimum in the title; this gate sets a floor, not a ceiling.
         catchFlowerReading(d, "% Germ", 92.5);
     },
     .doneTitle = "Seed Lot Dispatched \u2014 ", .numberPrefix = "SED-HYB-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Germination; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
