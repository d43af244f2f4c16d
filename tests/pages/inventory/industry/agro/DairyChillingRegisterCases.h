#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"

namespace zuvenika::test {

inline const BuiltDialog kDairyChillingRegisterCases[] = {
    {.code = "DYR-CLG", .open = [](IndustryPages& p) { p.inventory->openDairyChillingPlantDialog(); },
     .title = "Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)", .size = {1020, 600},
     .headers = {"Intake #", "Supplier & Chiller Tank", "Lactometer SG", "Farmer Payout", "Chilled Bulk Liters"},
     .familyPrefix = "dairy_chilling_intakes_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getDairyChillingIntakes, db, t); },
     // The density box by its unset text: a pop-up form may place it after the other boxes.
     .passing = [](QDialog* d) {
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (!box->specialValueText().isEmpty())
                 box->setValue(1.03);
     },
     .doneTitle = "Chilled Milk Taken In \u2014 ", .numberPrefix = "DYR-CLG-", .doneDetail = "390.0 L \u00B7 Paid ",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Lactometer SG; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
