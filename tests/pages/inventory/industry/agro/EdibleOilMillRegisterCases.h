/*
 * Holds the OIL-MIL row, which pairs a successful dispatch of oil drums with the refusal expected
 * when the peroxide value was not measured.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"

namespace zuvenika::test {

// moneyColumn 3 is Drums + Lab Fee, counting from zero; reordering the headers means changing it
// too.
inline const BuiltDialog kEdibleOilMillRegisterCases[] = {
    {.code = "OIL-MIL", .open = [](IndustryPages& p) { p.inventory->openEdibleOilMillDialog(); },
     .title = "Cold-Press Edible Oil Mill & Peroxide-Value QC Gate (<=10 meq/kg) (OIL-MIL)", .size = {1040, 600},
     .headers = {"Batch #", "Buyer & Cold-Press Oil Spec", "Peroxide PV", "Drums + Lab Fee", "Invoice #"},
     .familyPrefix = "edible_oil_mill_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getEdibleOilMillBatches, db, t); },
     .passing = [](QDialog* d) {
         // The second line edit takes the lab reference; the first is left as it was.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-OIL-PV-2026-609"));
         // 4.2 meq/kg is under the title's ceiling of 10, so a lower number is the better one
         // here.
         catchFlowerReading(d, " meq/kg", 4.2);
     },
     .doneTitle = "Oil Drums Dispatched \u2014 ", .numberPrefix = "OIL-MIL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Peroxide Value; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
