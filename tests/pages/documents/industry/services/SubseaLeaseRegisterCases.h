/*
 * Adds one row to the dialog harness for SUB-CBL, whose form is accepted only once a fibre loss
 * has been measured.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"

namespace zuvenika::test {

// The values are positional, so they must keep the order of BuiltDialog's members; the closing 3
// is moneyColumn.
inline const BuiltDialog kSubseaLeaseRegisterCases[] = {
    {"SUB-CBL", [](IndustryPages& p) { p.documents->openSubseaCableLandingDialog(); },
     "Subsea Fiber CLS Wavelength Lease & OTDR Loss Gate (<=0.22 dB/km) (SUB-CBL)", {1040, 600},
     {"CLS Lease #", "Carrier & Subsea Route Spec", "OTDR Loss", "100G + XC Lease", "Invoice #"},
     "subsea_cable_wavelength_leases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getSubseaCableWavelengthLeases, db, t); },
     [](QDialog* d) {
         // Index 1 is the second line edit.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("CAK-CLS-OTDR-2026-304"));
         // 0.18 stays under the 0.22 dB/km limit in the title.
         inputs<QDoubleSpinBox>(d)[1]->setValue(0.18);
     },
     "Subsea Wavelength Turned Up \u2014 ", "SUB-CBL-", "Invoice INV-", "Not Measured",
     "Enter the measured Fibre Loss; nothing was saved.", 3},
};

} // namespace zuvenika::test
