#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kDiagnosticRadiologyRegisterCases[] = {
    // A patient typed alone is billed (no gate on the bill); the sign-off is typed for the row's
    // release and kept for the next one.
    {.code = "RAD-IMG", .open = [](IndustryPages& p) { p.inventory->openDiagnosticRadiologyDialog(); },
     .title = "Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)",
     .size = {1060, 620},
     .headers = {"Order #", "Patient & Imaging Modality", "Co-Pay / Insurer", "Report Status", "Action"},
     .familyPrefix = "diagnostic_radiology_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getDiagnosticRadiologyOrders, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Dr. H. Harness")); },
     .doneTitle = "Scan Billed \u2014 ", .numberPrefix = "RAD-IMG-", .doneDetail = "Co-Pay RCP-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = -1, .clientJoin = "", .rowColumn = 4,
     .rowButton = "Sign & Release"},
};

} // namespace zuvenika::test
