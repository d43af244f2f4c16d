#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kEdibleOilRefineryDeskCases[] = {
    {.code = "PLM-OLR", .open = [](IndustryPages& p) { p.pos->openEdibleOilRefineryDialog(); },
     .title = "Edible Cooking-Oil Refinery & FFA (<=0.15%) KEBS Gate (PLM-OLR)", .size = {1040, 600},
     .headers = {"Refinery #", "Distributor & RBD Tanker Spec", "FFA Assay", "Tanker Batch Fee", "Receipt #"},
     .familyPrefix = "edible_oil_refinery_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getEdibleOilRefineryBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-OIL-FFA-2026-622"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(0.08);
     },
     .doneTitle = "Refined Oil Dispatched \u2014 ", .numberPrefix = "PLM-OLR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Free Fatty Acid; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
