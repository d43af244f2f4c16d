#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBottledWaterLineRegisterCases[] = {
    {.code = "BTL-WTR", .open = [](IndustryPages& p) { p.inventory->openBottledWaterLineDialog(); },
     .title = "Commercial Bottled Water Filling Line & KEBS 0-CFU Microbial Lab Gate (BTL-WTR)", .size = {1040, 600},
     .headers = {"Batch #", "Distributor & Bottle SKU", "Coliform CFU", "Pallet Batch Total", "Invoice #"},
     .familyPrefix = "bottled_water_filling_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getBottledWaterFillingBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-SM-WTR-2026-8812"));
         catchFlowerReading(d, " CFU/100mL", 0);
     },
     .doneTitle = "Water Batch Released \u2014 ", .numberPrefix = "BTL-WTR-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Coliform Count; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
