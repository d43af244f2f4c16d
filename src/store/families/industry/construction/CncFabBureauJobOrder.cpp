/*
 * Bills machine time and material for a fabrication job through a policy bound to the vault's
 * members by the invoice macro. Hours, rate and fee make the charge, and the tolerance flag with
 * the inspector's sign-off makes the gate. The sign-off is also printed in the invoice notes, so
 * the customer's document shows who passed the part.
 */
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ConstructionOperations.h"

namespace zuvenika {

using CncJob = CncFabBureauJobOrder;
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getCncFabBureauJobs, ConstructionVault::sharedCncFabBureauJobs,
                          ConstructionVault::inspectToleranceAndInvoiceCncJob, kCncJobPolicy);
// Six hours at 4500 plus 8000 of material comes to 35,000. The floor of 0.25 hours applies to the
// machine time alone, and the material fee is added once. The money kind is set to Goods
// explicitly, so a policy copied from this one carries that choice along.
const Policy<CncJob> industry::kCncJobPolicy{
    .party = &CncJob::client_or_engineer_name,
    .amount = {.quantity = &CncJob::spindle_or_print_hours, .floor = 0.25, .rate = &CncJob::hourly_machine_rate,
               .fee = &CncJob::material_stock_mass_fee},
    .gate = {.flag = &CncJob::cad_tolerance_qc_passed, .reference = &CncJob::qc_inspector_sign_off,
             .text = "CAD Tolerance QC Gate Blocked: Passed dimensional tolerance inspection and engineer sign-off are "
                     "required.", .sample = "Eng. J. Doe · ±0.05mm OK"},
    .document = &CncJob::invoice_doc_number,
    .notes = {"CNC / 3D Fab Order %1 (%2 · %3 hrs · QC %4)",
              {&CncJob::fab_job_number, &CncJob::cad_file_and_material_spec, {&CncJob::spindle_or_print_hours, 1},
               &CncJob::qc_inspector_sign_off}},
    .lines = {{{"%1 — CNC / 3D Precision Fabrication (%2)",
                {&CncJob::fab_job_number, &CncJob::cad_file_and_material_spec}}, "job"}},
    .summary = {"Invoiced %1 (%2 · %3 hrs · %4 %5)",
                {&CncJob::fab_job_number, &CncJob::client_or_engineer_name, {&CncJob::spindle_or_print_hours, 1},
                 &CncJob::currency, Arg<CncJob>::amount(0)}},
    .firstCheck = "Enter client/engineer name and valid machine runtime & material fee.",
    .failure = "Failed to issue CNC/3D fabrication invoice.", .auditType = "cnc_fab_job_invoiced",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
