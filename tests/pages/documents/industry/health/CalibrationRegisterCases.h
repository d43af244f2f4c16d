#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MetrologyCalibrationCertJob.h"

namespace zuvenika::test {

inline const BuiltDialog kCalibrationRegisterCases[] = {
    {.code = "MTR-CAL", .open = [](IndustryPages& p) { p.documents->openMetrologyCalibrationDialog(); },
     .title = "Metrology, Lab Scale & Industrial Instrument ISO-17025 Calibration Desk (MTR-CAL)", .size = {1040, 600},
     .headers = {"Cert #", "Client Lab & Instrument", "KEBS/NIST Ref", "Calibration Fee", "Invoice #"},
     .familyPrefix = "metrology_calibration_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getMetrologyCalibrationJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KEBS-ISO17025-2026-884"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Calibrated \u2014 ", .numberPrefix = "MTR-CAL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "ISO-17025 Calibration Gate Blocked",
     .blockedText = "ISO-17025 Calibration Gate Blocked: Traceable KEBS/NIST reference and tolerance pass are required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
