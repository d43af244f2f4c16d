#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CoffeeRoasteryBatchRun.h"

namespace zuvenika::test {

inline const BuiltDialog kCoffeeRoasteryRegisterCases[] = {
    {.code = "RST-COF", .open = [](IndustryPages& p) { p.inventory->openCoffeeRoasteryBatchesDialog(); },
     .title = "Coffee Roastery Green-Bean Weight Loss, Cupping QC & Retail Packs (RST-COF)", .size = {980, 600},
     .headers = {"Roast Batch #", "Origin & Profile", "Shrinkage Loss %", "Cupping QC", "Retail Packs Taken In"},
     .familyPrefix = "coffee_roastery_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCoffeeRoasteryBatches, db, t); },
     // The reading by its unit: a pop-up's form may lay its boxes out otherwise.
     .passing = [](QDialog* d) { catchFlowerReading(d, " pts", 86.5); },
     .doneTitle = "Roast Batch Packed \u2014 ", .numberPrefix = "RST-COF-", .doneDetail = "164 packs added to stock",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Cupping Score; nothing was saved.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
};

} // namespace zuvenika::test
