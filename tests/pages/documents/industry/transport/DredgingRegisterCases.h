/*
 * Adds one row to the dialog harness for MRN-DRG, whose form is accepted only once a channel depth
 * has been measured.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

// The values are positional, so they must keep the order of BuiltDialog's members; the closing 3
// is moneyColumn.
inline const BuiltDialog kDredgingRegisterCases[] = {
    {"MRN-DRG", [](IndustryPages& p) { p.documents->openMarineDredgingPilingDialog(); },
     "Commercial Port Marine Dredging & Bathymetric Depth Gate (>=14.0m) (MRN-DRG)", {1040, 600},
     {"Dredge #", "Port Client & Berth Spec", "Bathymetry", "Dredging + Survey", "Invoice #"},
     "marine_dredging_piling_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getMarineDredgingPilingJobs, db, t); },
     [](QDialog* d) {
         // Index 1 is the second line edit.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KPA-BATHY-15M-2026-218"));
         // 15.2 clears the 14.0 m minimum in the title.
         inputs<QDoubleSpinBox>(d)[1]->setValue(15.2);
     },
     "Marine Dredging Cleared \u2014 ", "MRN-DRG-", "Invoice INV-", "Not Measured",
     "Enter the measured Channel Depth; nothing was saved.", 3},
};

} // namespace zuvenika::test
