/*
 * Seeds three biogas plant records through the vault's certify-and-invoice method and lists the
 * dialog as seeded, after a success and after a refusal. Every shot starts from the same fill, so
 * the expected rows differ only by the act: four after the success, three otherwise. Changing how
 * many records are seeded means changing all three counts.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"

namespace zuvenika::test::shots {

inline void commissionThreeBiogasPlants(VaultDatabase& db)
{
    certifyThreeShotRecords<BiogasDigesterPlantProject, &EnergyVault::certifyPressureAndInvoiceBiogasPlant>(db, [](BiogasDigesterPlantProject& r, int i) {
        r.farm_or_agro_industrial_client = i ? QStringLiteral("Githunguri Dairy Co-op") : QStringLiteral("Kapa Oil Refineries");
        // Volumes grow by 40 for each record: 120, 160 and 200 cubic metres, which tells apart the
        // two rows that share a client.
        r.digester_volume_m3 = 120 + 40 * i;
        r.nema_commissioning_ref = QStringLiteral("NEMA-BIOGAS-2026-309");
        // The test i != 1 fails the middle plant only, so passed and failed results appear in the
        // same list.
        r.nema_gas_leak_pressure_passed = i != 1;
    });
}

inline const Shot kBiogasPlantRegisterShots[] = {
    {.name = "industry-biogas-plants", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiogasDigesterPlantDialog>, .fill = commissionThreeBiogasPlants, .rows = 3,
     .launchTitle = "Industrial Biogas Digester, Methane CHP & NEMA Gas-Leak Safety Gate (BIO-GAS)", .module = "BIO-GAS"},
    {.name = "industry-biogas-plants-invoiced", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiogasDigesterPlantDialog>, .fill = commissionThreeBiogasPlants, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "BIO-GAS"); }},
    {.name = "industry-biogas-plants-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBiogasDigesterPlantDialog>, .fill = commissionThreeBiogasPlants, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "BIO-GAS"); }},
};

} // namespace zuvenika::test::shots
