/*
 * Invoices a water treatment plant by its daily capacity once a measured water quality and a
 * compliance reference allow it. The macro links the vault's methods to the policy, which holds
 * the pricing, the gate and the texts. Unlike a gate built on a signed flag, this one compares a
 * reading from the record with a limit.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/WastewaterRoDesalPlantJob.h"

namespace zuvenika {

using RoPlant = WastewaterRoDesalPlantJob;
ZUVENIKA_INDUSTRY_INVOICE(EnergyVault::getWastewaterRoDesalPlantJobs, EnergyVault::sharedWastewaterRoDesalPlantJobs,
                          EnergyVault::verifyTdsAndInvoiceRoStpPlant, kRoPlantPolicy);
// The defaults give 100 × 32000 + 450000 = 3650000; a plant of 3 m³ a day is billed as 5, so 5 ×
// 32000 + 450000 = 610000. A reading of exactly 500 ppm passes. The limit also appears in the
// gate's text, so change both together.
const Policy<RoPlant> industry::kRoPlantPolicy{
    .party = &RoPlant::resort_or_industrial_park,
    .amount = {.quantity = &RoPlant::capacity_m3_per_day, .floor = 5, .rate = &RoPlant::cost_per_m3_capacity,
               .fee = &RoPlant::scada_and_membrane_skid_fee},
    .gate = {.measure = &RoPlant::permeate_tds_ppm, .atMost = 500, .reference = &RoPlant::nema_effluent_compliance_ref,
             .text = "NEMA Effluent / Permeate TDS Gate Blocked: Permeate TDS (<= 500 ppm) and NEMA discharge "
                     "compliance reference are required before handover.", .sample = "NEMA-EFF-TDS-2026-715"},
    .document = &RoPlant::invoice_doc_number,
    .notes = {"RO/STP Plant %1 (%2 · %3 m3/d · TDS %4 ppm · %5)",
              {&RoPlant::plant_commission_number, &RoPlant::membrane_and_stp_capacity_spec,
               {&RoPlant::capacity_m3_per_day, 0}, {&RoPlant::permeate_tds_ppm, 0}, &RoPlant::nema_effluent_compliance_ref}},
    .lines = {{{"%1 — RO Desalination & Wastewater STP Plant (%2 m3/day · %3 ppm)",
                {&RoPlant::plant_commission_number, {&RoPlant::capacity_m3_per_day, 0}, {&RoPlant::permeate_tds_ppm, 0}}},
               "plant"}},
    .summary = {"Commissioned %1 (%2 · %3 ppm · %4 %5)",
                {&RoPlant::plant_commission_number, &RoPlant::resort_or_industrial_park, {&RoPlant::permeate_tds_ppm, 0},
                 &RoPlant::currency, Arg<RoPlant>::amount(0)}},
    .firstCheck = "Enter resort/industrial park client and valid RO/STP plant capacity rate.",
    .failure = "Failed to issue RO/STP plant commissioning invoice.", .auditType = "ro_stp_nema_commissioned"};

} // namespace zuvenika
