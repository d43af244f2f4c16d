/*
 * Feeds the harness the CAS-NUT row: the export succeeds with a reference and a peroxide reading,
 * and is refused as not measured without the reading.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"

namespace zuvenika::test {

// Vacuum Export Fee is the money column, at index 3 from zero.
inline const BuiltDialog kNutKernelExportRegisterCases[] = {
    {.code = "CAS-NUT", .open = [](IndustryPages& p) { p.inventory->openNutKernelRoastExportDialog(); },
     .title = "Cashew & Macadamia Kernel Peroxide (<=5.0 meq/kg) Export Gate (CAS-NUT)", .size = {1040, 600},
     .headers = {"Nut Lot #", "Export Buyer & Kernel Style Spec", "Peroxide PV", "Vacuum Export Fee", "Invoice #"},
     .familyPrefix = "nut_kernel_export_roast_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getNutKernelExportRoastLots, db, t); },
     .passing = [](QDialog* d) {
         // Fills the second line edit, leaving the first one alone.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("AFA-NUT-PV5-2026-341"));
         // 2.1 meq/kg is within this title's limit of 5.0, which is tighter than the oil mill's
         // 10.
         catchFlowerReading(d, " meq/kg", 2.1);
     },
     .doneTitle = "Nut Kernel Lot Exported \u2014 ", .numberPrefix = "CAS-NUT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Peroxide PV; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
