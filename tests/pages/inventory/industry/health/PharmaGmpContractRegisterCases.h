#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kPharmaGmpContractRegisterCases[] = {
    // The reference and the check by the sample the register shows; the reading by its unit.
    {.code = "PHR-GMP", .open = [](IndustryPages& p) { p.inventory->openPharmaGmpBatchDialog(); },
     .title = "GMP Pharmaceutical Contract Manufacturing & PPB QP Release Gate (PHR-GMP)", .size = {1040, 600},
     .headers = {"Batch #", "Client & GMP Dosage Form", "QP Release Ref", "Batch + Stability Fee", "Invoice #"},
     .familyPrefix = "pharma_gmp_contract_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPharmaGmpContractBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("PPB-GMP-QP-2026-991"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "GMP Batch Released \u2014 ", .numberPrefix = "PHR-GMP-", .doneDetail = "Invoice INV-",
     .blockedTitle = "PPB GMP Qualified-Person Gate Blocked",
     .blockedText = "PPB GMP Qualified-Person Gate Blocked: Passed stability assay and Qualified Person (QP) batch-release "
                    "sign-off are required before dispatch.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
