#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kHotDipGalvanizingRegisterCases[] = {
    {.code = "GLV-CTN", .open = [](IndustryPages& p) { p.inventory->openHotDipGalvanizingDialog(); },
     .title = "Hot-Dip Galvanizing & Powder-Coating ISO-1461 Micron QC Gate (>=85um) (GLV-CTN)", .size = {1040, 600},
     .headers = {"Batch #", "Fabricator & Steel Coating Spec", "Zinc Gauge", "Galv + Pickle Fee", "Invoice #"},
     .familyPrefix = "hot_dip_galvanizing_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getHotDipGalvanizingBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("ISO1461-GLV-QC-2026-731"));
         catchFlowerReading(d, " um Zn", 96);
     },
     .doneTitle = "Steel Dispatched \u2014 ", .numberPrefix = "GLV-CTN-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Zinc Coating; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
