#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kSugarMillCrushingRegisterCases[] = {
    {.code = "SUG-MIL", .open = [](IndustryPages& p) { p.inventory->openSugarMillCrushingDialog(); },
     .title = "Sugar Mill Cane Crushing & Pol-Sucrose (>=11.5%) Lab Gate (SUG-MIL)", .size = {1040, 600},
     .headers = {"Sugar Batch #", "Distributor & Cane Grade Spec", "Pol-Sucrose", "Mill Lot Fee", "Invoice #"},
     .familyPrefix = "sugar_mill_crushing_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getSugarMillCrushingBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("AFA-SUG-POL-2026-447"));
         catchFlowerReading(d, "% Pol", 13.2);
     },
     .doneTitle = "Sugar Batch Dispatched \u2014 ", .numberPrefix = "SUG-MIL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Pol-Sucrose; nothing was saved.", .moneyColumn = 3},
};

} // namespace zuvenika::test
