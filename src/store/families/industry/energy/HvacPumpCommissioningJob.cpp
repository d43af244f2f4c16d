/*
 * Bills the commissioning of pumps, generators and cooling plant as a receipt, made of labour plus
 * consumables. The policy selects the two fees, the load-test gate and the texts, and the macro
 * binds it to EnergyVault's listing and billing members. A passed test and an engineer's reference
 * are both needed before the job can be billed.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"

namespace zuvenika {

using PlantJob = HvacPumpCommissioningJob;
// The labour is the amount's rate (one job), the consumables its fee: each counts at least 0.
ZUVENIKA_INDUSTRY_BILL(EnergyVault::getHvacPumpCommissionings, EnergyVault::sharedHvacPumpCommissionings,
                       EnergyVault::verifyLoadTestAndBillCommissioning, kCommissioningPolicy);
// With no count or quantity named, the labour fee stands for the job as a whole: 42000 plus 18500
// gives 60500 by default. The receipt variant belongs with receipt_doc_number as the document
// field, so a change to one calls for a change to the other.
const Policy<PlantJob> industry::kCommissioningPolicy{
    .party = &PlantJob::site_client_name, .amount = {.rate = &PlantJob::commissioning_labor_fee,
               .fee = &PlantJob::consumables_and_switchgear_fee},
    .gate = {.flag = &PlantJob::load_test_amp_pressure_passed, .reference = &PlantJob::commissioning_engineer_ref,
             .text = "Commissioning Load-Test Gate Blocked: Passed amp/pressure load-test and EBK engineer sign-off "
                     "are required.", .sample = "Eng. J. Doe · EBK-A1842"},
    .variant = Variant::Receipt, .document = &PlantJob::receipt_doc_number,
    .notes = {"MEP Commissioning %1 (%2 · Signed %3)", {&PlantJob::commissioning_number,
              &PlantJob::equipment_model_and_serial, &PlantJob::commissioning_engineer_ref}},
    .lines = {{{"%1 — HVAC / Pump / GenSet Commissioning & Load-Test", {&PlantJob::commissioning_number}}, "job"}},
    .summary = {"Commissioned %1 (%2 · %3 %4)", {&PlantJob::commissioning_number, &PlantJob::site_client_name,
                &PlantJob::currency, Arg<PlantJob>::amount(0)}},
    .firstCheck = "Enter site client name and valid commissioning & switchgear fee.",
    .failure = "Failed to issue commissioning handover receipt.", .auditType = "hvac_pump_commissioned"};

} // namespace zuvenika
