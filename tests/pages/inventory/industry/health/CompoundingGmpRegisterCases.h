#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCompoundingGmpRegisterCases[] = {
    {.code = "PHR-GMP", .open = [](IndustryPages& p) { p.inventory->openCompoundingGmpBatchesDialog(); },
     .title = "Compounding Pharmacy & Cosmetics GMP Formulation Stability Gate & Bottling (PHR-GMP)",
     .size = {1020, 600},
     .headers = {"Batch #", "Formula & Strength", "Net Fill ml", "Pharmacist QA", "Units Stocked"},
     .familyPrefix = "compounding_gmp_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getCompoundingGmpBatches, db, t); },
     .passing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Pharm. A. Otieno (PPB 5521)")); },
     .doneTitle = "GMP Batch Released \u2014 ", .numberPrefix = "PHR-GMP-", .doneDetail = "190 units stocked",
     .blockedTitle = "GMP QA Blocked",
     .blockedText = "GMP Stability Gate Blocked: Passed stability test and licensed Pharmacist/QA sign-off are "
                    "mandatory before releasing compounded units.",
     .moneyColumn = -1, .keepsClient = true, .clientJoin = ""},
};

} // namespace zuvenika::test
