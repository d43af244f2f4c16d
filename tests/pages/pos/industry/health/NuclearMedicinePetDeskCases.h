#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"

namespace zuvenika::test {

inline const BuiltDialog kNuclearMedicinePetDeskCases[] = {
    // The sign-off desk opens on its blocking item: the worked values choose the cleared item, with
    // the sample reference.
    {.code = "NUC-MED", .open = [](IndustryPages& p) { p.pos->openNuclearMedicinePetDialog(); },
     .title = "Nuclear Medicine PET-CT & KNRA Radiation Safety Gate (NUC-MED)", .size = {1040, 600},
     .headers = {"Isotope #", "Oncology Site & PET-CT Protocol", "KNRA Physicist", "Isotope + Shielding", "Receipt #"},
     .familyPrefix = "nuclear_medicine_dose_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getNuclearMedicineDoseOrders, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KNRA-RAD-PET-2026-119"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Isotope Order Cleared \u2014 ", .numberPrefix = "NUC-MED-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "KNRA Radiation Safety Gate Blocked",
     .blockedText = "KNRA Radiation Safety Gate Blocked: Calibrated MBq dose-calibrator assay and KNRA medical radiation physicist "
                    "sign-off are required before isotope administration.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
