#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"

namespace zuvenika::test {

inline const BuiltDialog kFireSafetyRegisterCases[] = {
    {.code = "FIR-EXT", .open = [](IndustryPages& p) { p.documents->openFireSafetyServiceDialog(); },
     .title = "Fire Suppression, Hydrant & Extinguisher Hydrostatic Test & Fire Cert Desk (FIR-EXT)", .size = {1040, 600},
     .headers = {"Cert #", "Premises Client & Equipment", "County Fire Cert", "Service Fee", "Invoice #"},
     .familyPrefix = "fire_safety_service_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getFireSafetyServiceJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NCC-FIRE-2026-5521"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Fire Safety Certified \u2014 ", .numberPrefix = "FIR-EXT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Fire Safety Compliance Gate Blocked",
     .blockedText = "Fire Safety Compliance Gate Blocked: Hydrostatic pressure pass and County Fire certificate ref are required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
