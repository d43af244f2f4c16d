#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExportBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kHoneyExportRegisterCases[] = {
    {"APY-HNY", [](IndustryPages& p) { p.documents->openApiaryHoneyBatchDialog(); },
     "Commercial Apiary Raw Honey Extraction & KEBS Moisture Gate (<=20%) (APY-HNY)", {1040, 600},
     {"Batch #", "Buyer & Floral Pack Spec", "Moisture", "Honey + Lab Fee", "Invoice #"},
     "apiary_honey_extraction_batches_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getApiaryHoneyExtractionBatches, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-HNY-HMF-2026-412"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(17.6);
     },
     "Honey Batch Dispatched \u2014 ", "APY-HNY-", "Invoice INV-", "Not Measured",
     "Enter the measured Moisture; nothing was saved.", 3},
};

} // namespace zuvenika::test
