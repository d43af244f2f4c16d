#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kDentalToothChartDeskCases[] = {
    {.code = "DNT-CHR", .open = [](IndustryPages& p) { p.pos->openDentalToothChartDialog(); },
     .title = "Dental Clinic Tooth-Chart (FDI 11\u201348), Crown Lab & Insurer Split (DNT-CHR)", .size = {980, 600},
     .headers = {"Procedure #", "Patient & FDI Tooth Chart", "Gross Fee", "Patient Co-Pay", "Insurer Claim"},
     .familyPrefix = "dental_tooth_chart_procedures_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getDentalToothChartProcedures, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Dental Split Billed \u2014 ", .numberPrefix = "DNT-CHR-",
     .doneDetail = "RCP-", .blockedTitle = "Dental Billing Blocked",
     .blockedText = "Enter patient name, FDI tooth chart #, gross fee, and valid insurer cover (<= gross fee).",
     .moneyColumn = 2,
     .refusing = [](QDialog* d) { inputs<QDoubleSpinBox>(d)[1]->setValue(30000); }},
};

} // namespace zuvenika::test
