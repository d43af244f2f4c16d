#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBiogasPlantRegisterCases[] = {
    {.code = "BIO-GAS", .open = [](IndustryPages& p) { p.documents->openBiogasDigesterPlantDialog(); },
     .title = "Industrial Biogas Digester, Methane CHP & NEMA Gas-Leak Safety Gate (BIO-GAS)", .size = {1040, 600},
     .headers = {"Plant #", "Client & Digester/CHP Spec", "NEMA Ref", "Plant + CHP Total", "Invoice #"},
     .familyPrefix = "biogas_digester_plant_projects_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getBiogasDigesterPlantProjects, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NEMA-BIOGAS-2026-309"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Biogas Plant Commissioned \u2014 ", .numberPrefix = "BIO-GAS-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Biogas NEMA Pressure-Leak Gate Blocked",
     .blockedText = "Biogas NEMA Pressure-Leak Gate Blocked: Passed methane leak-pressure test and NEMA commissioning "
                    "reference are required before handover.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
