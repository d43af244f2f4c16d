#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"

namespace zuvenika::test {

inline const BuiltDialog kRoPlantRegisterCases[] = {
    {"STP-DES", [](IndustryPages& p) { p.documents->openWastewaterRoPlantDialog(); },
     "Industrial Wastewater STP, RO Desalination & NEMA TDS Gate (<=500 ppm) (STP-DES)", {1040, 600},
     {"Plant #", "Client & RO/STP Capacity", "Permeate TDS", "Plant + Skid Total", "Invoice #"},
     "wastewater_ro_desal_plant_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getWastewaterRoDesalPlantJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NEMA-EFF-TDS-2026-715"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(280);
     },
     "RO/STP Commissioned \u2014 ", "STP-DES-", "Invoice INV-", "Not Measured",
     "Enter the measured Permeate TDS; nothing was saved.", 3},
};

} // namespace zuvenika::test
