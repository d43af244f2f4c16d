#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kDiagnosticLabSpecimensDeskCases[] = {
    {.code = "LAB-SPC", .open = [](IndustryPages& p) { p.pos->openDiagnosticLabSpecimensDialog(); },
     .title = "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)", .size = {980, 600},
     .headers = {"Barcode #", "Patient & Test Panel", "Result & Flag", "Fee", "Clinical Sign-Off", "Action"},
     .familyPrefix = "diagnostic_lab_specimens_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getDiagnosticLabSpecimens, db, t); },
     .passing = [](QDialog* d) {
         inputs<QDoubleSpinBox>(d)[0]->setValue(5.4);
         inputs<QLineEdit>(d)[2]->setText(QStringLiteral("Dr A. Tester \u00B7 REG-1"));
     },
     .doneTitle = "Specimen Logged \u2014 ", .numberPrefix = "LAB-SPC-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Result; nothing was saved.", .moneyColumn = 3,
     .rowColumn = 5, .rowButton = "Sign & Release"},
};

} // namespace zuvenika::test
