/*
 * Describes the biogas plant project to the shared conformance tables as data, without running any
 * check itself. One inline function builds a MemberRows with the billing family, the expected
 * defaults, the amount booked from them and the names that must exist. The rows are tied together
 * by the prefix biogas_digester_plant_projects_, which has to be spelled the same in each.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/EnergyVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCommissionBiogas)(const QString&, BiogasDigesterPlantProject&, bool, FinancialDocument*,
                                                      QString*) = &EnergyVault::certifyPressureAndInvoiceBiogasPlant;

// Builds a new value on each call, so callers share no state. Being inline, it can be included
// from several source files without a duplicate definition.
inline MemberRows biogasDigesterPlantProjectRows()
{
    MemberRows m;
    // Pairs the prefix with the gate policy and the vault method that certifies and invoices, from
    // which industryFamily makes the entry.
    m.families = {
        {"biogas_digester_plant_projects_",
         industryFamily(industry::kBiogasPlantPolicy, &EnergyVault::certifyPressureAndInvoiceBiogasPlant)},
    };
    // These are literals, not values read from a new record, so a changed default in the record
    // shows up as a difference. A deliberate change has to be made here too.
    m.outsideDefaults = {
        {"biogas_digester_plant_projects_", "digester_dome_and_chp_spec", QString::fromUtf8("120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset")},
        {"biogas_digester_plant_projects_", "digester_volume_m3", 120},
        {"biogas_digester_plant_projects_", "cost_per_cubic_meter", 14500},
        {"biogas_digester_plant_projects_", "chp_genset_and_scrubber_fee", 680000},
        {"biogas_digester_plant_projects_", "nema_gas_leak_pressure_passed", false},
        {"biogas_digester_plant_projects_", "nema_commissioning_ref", ""},
        {"biogas_digester_plant_projects_", "status", "pressure_tested_nema_commissioned"},
    };
    // Follows from the defaults above: 120 m³ × 14,500 = 1,740,000, plus the fee of 680,000, makes
    // 2,420,000. Changing any of the three means changing this figure as well.
    m.bookedDefaults = {{"biogas_digester_plant_projects_", 2420000, "1100"}};
    // Taking the addresses makes the compiler check that each member and function exists. The two
    // static_casts pick the overloads for this record, since the address of an overloaded name is
    // ambiguous without a target type.
    m.names = named(&BiogasDigesterPlantProject::id, &BiogasDigesterPlantProject::tenant_id,
                    &BiogasDigesterPlantProject::digester_project_number,
                    &BiogasDigesterPlantProject::farm_or_agro_industrial_client,
                    &BiogasDigesterPlantProject::digester_dome_and_chp_spec,
                    &BiogasDigesterPlantProject::digester_volume_m3, &BiogasDigesterPlantProject::cost_per_cubic_meter,
                    &BiogasDigesterPlantProject::chp_genset_and_scrubber_fee,
                    &BiogasDigesterPlantProject::nema_gas_leak_pressure_passed,
                    &BiogasDigesterPlantProject::nema_commissioning_ref,
                    &BiogasDigesterPlantProject::invoice_doc_number, &BiogasDigesterPlantProject::status,
                    &BiogasDigesterPlantProject::currency, &BiogasDigesterPlantProject::created_at,
                    &biogasDigesterPlantProjectFromJson, &biogasDigesterPlantProjectToJson,
                    &EnergyVault::getBiogasDigesterPlantProjects,
                    static_cast<bool (*)(const BiogasDigesterPlantProject&)>(&industry::passesGate),
                    static_cast<QString (*)(const BiogasDigesterPlantProject&)>(&industry::referenceSample),
                    kCommissionBiogas);
    return m;
}

} // namespace zuvenika::test::conformance
