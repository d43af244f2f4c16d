#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"

namespace zuvenika::test {

inline const BuiltDialog kCamelMilkSprayDryDeskCases[] = {
    {.code = "CML-DTR", .open = [](IndustryPages& p) { p.pos->openCamelMilkSprayDryDialog(); },
     .title = "Camel & Goat Milk Spray-Drying & Aflatoxin M1 Gate (<=0.05 ppb) (CML-DTR)", .size = {1040, 600},
     .headers = {"Powder Lot #", "Export Buyer & Tin Pack Spec", "Aflatoxin M1", "Export Lot Fee", "Receipt #"},
     .familyPrefix = "camel_milk_spray_dry_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getCamelMilkSprayDryLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KDB-CML-AFM1-2026-607"));
         inputs<QDoubleSpinBox>(d)[0]->setValue(0.02);
     },
     .doneTitle = "Milk Powder Cleared \u2014 ", .numberPrefix = "CML-DTR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Aflatoxin M1; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
