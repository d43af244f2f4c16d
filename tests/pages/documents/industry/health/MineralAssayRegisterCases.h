#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kMineralAssayRegisterCases[] = {
    {.code = "ASY-LAB", .open = [](IndustryPages& p) { p.documents->openMineralAssayLabDialog(); },
     .title = "Precious Minerals Fire-Assay Lab & Chain-of-Custody Seal Gate (ASY-LAB)", .size = {1040, 600},
     .headers = {"Assay #", "Client & Fire-Assay Spec", "Chief Assayer", "Assay + Cert Fee", "Invoice #"},
     .familyPrefix = "mineral_assay_lab_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getMineralAssayLabBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("MIN-ASY-CHIEF-2026-091"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Bullion Certified \u2014 ", .numberPrefix = "ASY-LAB-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Mineral Assay Chain-of-Custody Gate Blocked",
     .blockedText = "Mineral Assay Chain-of-Custody Gate Blocked: Tamper-evident sample seal integrity and Chief Assayer "
                    "sign-off are required before issuing bullion certificate.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
