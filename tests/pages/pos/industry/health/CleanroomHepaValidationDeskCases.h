#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/CleanroomHepaValidationJob.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCleanroomHepaValidationDeskCases[] = {
    {.code = "CLN-RMT", .open = [](IndustryPages& p) { p.pos->openCleanroomHepaValidationDialog(); },
     .title = "ISO Class-7 Cleanroom HVAC & HEPA Particle-Count Gate (<=352k/m3) (CLN-RMT)", .size = {1040, 600},
     .headers = {"Cert #", "Facility & ISO-14644 Suite Spec", "0.5um Particles", "DOP + Count Fee", "Receipt #"},
     .familyPrefix = "cleanroom_hepa_validation_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getCleanroomHepaValidationJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("ISO14644-CL7-HEPA-2026-294"));
         inputs<QDoubleSpinBox>(d)[0]->setValue(124000);
     },
     .doneTitle = "Cleanroom Certified \u2014 ", .numberPrefix = "CLN-RMT-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Particle Count; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
