#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/BiomedicalWasteAutoclaveLot.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBioWasteRegisterCases[] = {
    {.code = "BIO-WST", .open = [](IndustryPages& p) { p.documents->openBiomedicalWasteDialog(); },
     .title = "Biohazard / Medical Waste Autoclave Spore-Test & NEMA Destruction Desk (BIO-WST)", .size = {1040, 600},
     .headers = {"Manifest #", "Hospital & Bio-Waste Class", "NEMA Cert", "Treatment Fee", "Invoice #"},
     .familyPrefix = "biomedical_waste_autoclave_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getBiomedicalWasteLots, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NEMA-BIOWST-2026-309"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Bio-Waste Cleared \u2014 ", .numberPrefix = "BIO-WST-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Biohazard Autoclave Gate Blocked",
     .blockedText = "Biohazard Autoclave Gate Blocked: Passed autoclave spore-test and NEMA biomedical cert ref are required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
