#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kGlassBottleFurnaceRegisterCases[] = {
    {.code = "GLS-BOT", .open = [](IndustryPages& p) { p.inventory->openGlassBottleFurnaceDialog(); },
     .title = "Glass Bottle Furnace Annealing & Burst Pressure QC Gate (>=18.0 bar) (GLS-BOT)", .size = {1040, 600},
     .headers = {"Glass Lot #", "Bottler Client & Annealing Spec", "Burst Pressure", "Furnace Lot Fee", "Invoice #"},
     .familyPrefix = "glass_bottle_furnace_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getGlassBottleFurnaceBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-GLS-BST-2026-518"));
         catchFlowerReading(d, " bar", 21.4);
     },
     .doneTitle = "Glass Lot Dispatched \u2014 ", .numberPrefix = "GLS-BOT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Burst Pressure; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
