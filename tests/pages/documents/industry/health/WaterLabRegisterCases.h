#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kWaterLabRegisterCases[] = {
    {.code = "ENV-LAB", .open = [](IndustryPages& p) { p.documents->openEnvironmentalWaterLabDialog(); },
     .title = "Environmental Water Quality & Effluent Lab Analysis & NEMA Limit Gate (ENV-LAB)", .size = {1040, 600},
     .headers = {"Lab Cert #", "Client Factory & Sample Suite", "Effluent pH", "Lab Fee", "Invoice #"},
     .familyPrefix = "environmental_water_lab_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getEnvironmentalWaterLabOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Chem. A. Sample \u00B7 NEMA-LAB-104"));
         // The one box still unset, wherever a module view's pop-up places it.
         for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
             if (box->value() <= box->minimum())
                 measure(box, 7.2);
     },
     .doneTitle = "Lab Certified \u2014 ", .numberPrefix = "ENV-LAB-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Effluent pH; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
