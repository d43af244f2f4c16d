#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"

namespace zuvenika {

using DripProject = PrecisionDripIrrigationProject;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getPrecisionDripIrrigationProjects,
                          AgroVault::sharedPrecisionDripIrrigationProjects,
                          AgroVault::verifyUniformityAndInvoiceIrrigation, kDripIrrigationPolicy);
const Policy<DripProject> industry::kDripIrrigationPolicy{
    .party = &DripProject::farm_or_greenhouse_client,
    .amount = {.quantity = &DripProject::irrigated_acres, .floor = 0.25, .rate = &DripProject::cost_per_acre,
               .fee = &DripProject::fertigation_injector_fee},
    .gate = {.flag = &DripProject::agronomist_handover_signed, .measure = &DripProject::emitter_uniformity_percent,
             .atLeast = 85.0,
             .text = "Irrigation Pressure-Uniformity Gate Blocked: Emitter distribution uniformity (>= 85.0%) and "
                     "signed agronomist commissioning sign-off are required before handover."},
    .document = &DripProject::invoice_doc_number,
    .notes = {"Precision Drip Irrigation %1 (%2 · %3 ac · DU %4%)",
              {&DripProject::irrigation_project_number, &DripProject::drip_line_and_fertigation_spec,
               {&DripProject::irrigated_acres, 1}, {&DripProject::emitter_uniformity_percent, 1}}},
    .lines = {{{"%1 — Drip Laterals & Fertigation Handover (%2 ac · DU %3%)",
                {&DripProject::irrigation_project_number, {&DripProject::irrigated_acres, 1},
                 {&DripProject::emitter_uniformity_percent, 1}}},
               "system"}},
    .summary = {"Commissioned %1 (%2 · DU %3% · %4 %5)",
                {&DripProject::irrigation_project_number, &DripProject::farm_or_greenhouse_client,
                 {&DripProject::emitter_uniformity_percent, 1}, &DripProject::currency, Arg<DripProject>::amount(0)}},
    .firstCheck = "Enter farm/greenhouse client and valid per-acre drip irrigation rate.",
    .failure = "Failed to issue drip irrigation handover invoice.", .auditType = "drip_irrigation_commissioned"};

} // namespace zuvenika
