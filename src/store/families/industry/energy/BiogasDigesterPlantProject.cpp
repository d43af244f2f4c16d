/*
 * Describes the commissioning invoice of a biogas plant as data: one policy holds the price, the
 * gate, the texts and the audit type, and the macro ties it to the vault's methods. Both the
 * pressure-test flag and the commissioning reference are named in the gate, as the handover rests
 * on the two together.
 */
#include "store/families/industry/energy/BiogasDigesterPlantProject.h"
#include "store/families/industry/energy/EnergyOperations.h"

namespace zuvenika {

using BiogasPlant = BiogasDigesterPlantProject;
ZUVENIKA_INDUSTRY_INVOICE(EnergyVault::getBiogasDigesterPlantProjects, EnergyVault::sharedBiogasDigesterPlantProjects,
                          EnergyVault::certifyPressureAndInvoiceBiogasPlant, kBiogasPlantPolicy);
// The amount is volume times rate plus the fixed fee, with the volume counted as at least 5 m³.
// The record's defaults give 120 × 14,500 + 680,000 = 2,420,000. In each text the listed members
// fill %1, %2 and so on in order, so a member moved or added has to be matched in its text.
const Policy<BiogasPlant> industry::kBiogasPlantPolicy{
    .party = &BiogasPlant::farm_or_agro_industrial_client,
    .amount = {.quantity = &BiogasPlant::digester_volume_m3, .floor = 5, .rate = &BiogasPlant::cost_per_cubic_meter,
               .fee = &BiogasPlant::chp_genset_and_scrubber_fee},
    .gate = {.flag = &BiogasPlant::nema_gas_leak_pressure_passed, .reference = &BiogasPlant::nema_commissioning_ref,
             .text = "Biogas NEMA Pressure-Leak Gate Blocked: Passed methane leak-pressure test and NEMA commissioning "
                     "reference are required before handover.",
             .sample = "NEMA-BIOGAS-2026-309"},
    .document = &BiogasPlant::invoice_doc_number,
    .notes = {"Biogas Plant %1 (%2 · %3 m³ · NEMA %4)",
              {&BiogasPlant::digester_project_number, &BiogasPlant::digester_dome_and_chp_spec,
               {&BiogasPlant::digester_volume_m3, 1}, &BiogasPlant::nema_commissioning_ref}},
    .lines = {{{"%1 — Biogas Digester & CHP Commissioning (%2 m³)",
                {&BiogasPlant::digester_project_number, {&BiogasPlant::digester_volume_m3, 1}}},
               "plant"}},
    .summary = {"Commissioned %1 (%2 · %3 · %4 %5)",
                {&BiogasPlant::digester_project_number, &BiogasPlant::farm_or_agro_industrial_client,
                 &BiogasPlant::nema_commissioning_ref, &BiogasPlant::currency, Arg<BiogasPlant>::amount(0)}},
    .firstCheck = "Enter farm/agro-industrial client and valid biogas digester dome rate.",
    .failure = "Failed to issue biogas digester commissioning invoice.", .auditType = "biogas_plant_commissioned"};

} // namespace zuvenika
