#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"

namespace zuvenika::test {

inline const BuiltDialog kBoilerLaggingRegisterCases[] = {
    // Certified and invoiced: the reference typed and the cleared item chosen; a client alone is
    // refused for the evidence its gate reads.
    {"TRM-INS", [](IndustryPages& p) { p.documents->openThermalBoilerLaggingDialog(); },
     "Industrial Steam Boiler Lagging, Refractory & DOSH Vessel Gate (TRM-INS)", {1040, 600},
     {"Project #", "Plant & Lagging/Refractory Spec", "DOSH Cert", "Lagging + Hydro Fee", "Invoice #"},
     "thermal_boiler_lagging_projects_",
     [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getThermalBoilerLaggingProjects, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("DOSH-PV-BLR-2026-812"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Boiler Lagging Certified \u2014 ", "TRM-INS-", "Invoice INV-", "DOSH Pressure-Vessel Gate Blocked",
     "DOSH Pressure-Vessel Gate Blocked: Valid DOSH boiler inspection certificate and hot-surface "
     "lagging sign-off are required before handover.", 3},
};

} // namespace zuvenika::test
