#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika::test {

inline const BuiltDialog kChemicalPaintRegisterCases[] = {
    // The formula's text is a description the store keeps for the next blend; the flashpoint is
    // measured for each one.
    {.code = "CHM-PNT", .open = [](IndustryPages& p) { p.inventory->openChemicalPaintBatchesDialog(); },
     .title = "Chemical & Paint Blending Flashpoint SDS Safety Gate & Drum Stock Intake (CHM-PNT)",
     .size = {1020, 600},
     .headers = {"Batch #", "Shade & Formula", "Net Liters", "Flashpoint SDS", "20L Pails Stocked"},
     .familyPrefix = "chemical_paint_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getChemicalPaintBatches, db, t); },
     .passing = [](QDialog* d) {
         // The one box still unset, wherever a module view's pop-up places it.
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (box->value() <= box->minimum())
                 measure(box, 68);
     },
     .doneTitle = "Paint Batch Stocked \u2014 ", .numberPrefix = "CHM-PNT-", .doneDetail = "50 pails added",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Flashpoint; nothing was saved.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
};

} // namespace zuvenika::test
