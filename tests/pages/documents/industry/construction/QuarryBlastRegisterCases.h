#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"

namespace zuvenika::test {

inline const BuiltDialog kQuarryBlastRegisterCases[] = {
    {"MNR-BLS", [](IndustryPages& p) { p.documents->openQuarryMiningBlastDialog(); },
     "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)", {1040, 600},
     {"Blast #", "Operator & Emulsion Charge", "Seismo PPV", "Blast + Drill Fee", "Invoice #"},
     "quarry_blasting_operation_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getQuarryBlastingOperationJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("MIN-EXP-BLST-2026-309"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(7.8);
     },
     "Blast Cleared \u2014 ", "MNR-BLS-", "Invoice INV-", "Not Measured",
     "Enter the measured Peak Vibration; nothing was saved.", 3},
};

} // namespace zuvenika::test
