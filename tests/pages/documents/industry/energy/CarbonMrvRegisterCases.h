#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika::test {

inline const BuiltDialog kCarbonMrvRegisterCases[] = {
    {.code = "CRB-MRV", .open = [](IndustryPages& p) { p.documents->openCarbonCreditMrvDialog(); },
     .title = "Carbon Credit MRV Audit & Verra/Gold-Standard Vintage Registry Gate (CRB-MRV)", .size = {1040, 600},
     .headers = {"Batch #", "ESG Buyer & Vintage Spec", "Verra Serial", "Offset + MRV Total", "Invoice #"},
     .familyPrefix = "carbon_credit_mrv_batches_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getCarbonCreditMrvBatches, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("VCS-KE-2026-0001-2500"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Carbon Vintage Settled \u2014 ", .numberPrefix = "CRB-MRV-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Carbon MRV Registry Gate Blocked",
     .blockedText = "Carbon MRV Registry Gate Blocked: Independent MRV verification and Verra/Gold-Standard vintage serial "
                    "reference are required before settlement.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
