#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"

namespace zuvenika::test {

inline const BuiltDialog kPathologyPcrLabDeskCases[] = {
    {.code = "PCR-LAB", .open = [](IndustryPages& p) { p.pos->openPathologyPcrLabDialog(); },
     .title = "Private Blood Bank, Pathology & Molecular PCR ISO-15189 Gate (PCR-LAB)", .size = {1040, 600},
     .headers = {"PCR Batch #", "Hospital & Assay Panel", "Pathologist Ref", "Assay + QC Fee", "Receipt #"},
     .familyPrefix = "pathology_pcr_lab_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getPathologyPcrLabBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KMPDC-PATH-ISO15189-2026-311"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "PCR Batch Released \u2014 ", .numberPrefix = "PCR-LAB-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "ISO-15189 Pathologist Release Gate Blocked",
     .blockedText = "ISO-15189 Pathologist Release Gate Blocked: Passed ISO-15189 QC run control and consultant "
                    "pathologist sign-off are required before report release.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
