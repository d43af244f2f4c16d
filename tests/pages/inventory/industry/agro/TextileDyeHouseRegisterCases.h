#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kTextileDyeHouseRegisterCases[] = {
    {.code = "TXT-DYE", .open = [](IndustryPages& p) { p.inventory->openTextileDyeHouseDialog(); },
     .title = "Commercial Textile Dye-House & Fabric Mill AATCC Colorfastness QC Gate (TXT-DYE)", .size = {1040, 600},
     .headers = {"Batch #", "Apparel Client & Pantone Shade", "AATCC Grade", "Mill Batch Fee", "Invoice #"},
     .familyPrefix = "textile_dye_house_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getTextileDyeHouseBatches, db, t); },
     // The grade box by its scale, 1 to 5, the only one that has it.
     .passing = [](QDialog* d) {
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (box->maximum() == 5)
                 box->setValue(4.5);
     },
     .doneTitle = "Dye Batch Dispatched \u2014 ", .numberPrefix = "TXT-DYE-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Colorfastness Grade; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
