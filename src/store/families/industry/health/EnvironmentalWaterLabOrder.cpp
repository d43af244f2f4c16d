/*
 * Certifies and invoices water sample analyses once the laboratory gate is met. The macro binds
 * the getters and the invoicing method to one policy table, which holds the price rule, the gate
 * and the texts of the invoice and audit log.
 */
#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/HealthOperations.h"

namespace zuvenika {

using LabOrder = EnvironmentalWaterLabOrder;
ZUVENIKA_INDUSTRY_INVOICE(HealthVault::getEnvironmentalWaterLabOrders, HealthVault::sharedEnvironmentalWaterLabOrders,
                          HealthVault::verifyNemaLimitsAndInvoiceLab, kWaterLabPolicy);
// The price is samples times the fee per suite, with nothing added: 6 x 8500 is 51000. The gate
// joins three conditions: a pH of 8.6 is refused even with the limit marked as passed and the
// chemist's reference given. The refusal text repeats the pH limits in words, so it must be
// changed along with the numbers.
const Policy<LabOrder> industry::kWaterLabPolicy{
    .party = &LabOrder::client_factory_or_estate,
    .amount = {.count = &LabOrder::samples_analyzed_count, .rate = &LabOrder::fee_per_sample_suite},
    .gate = {.flag = &LabOrder::nema_effluent_limit_passed, .measure = &LabOrder::measured_ph_level, .atLeast = 6.5,
             .atMost = 8.5, .reference = &LabOrder::lead_chemist_sign_off_ref,
             .text = "NEMA Environmental Lab Gate Blocked: Effluent pH (6.5-8.5), discharge compliance pass, and lead "
                     "chemist sign-off are required.", .sample = "Chem. A. Sample · NEMA-LAB-104"},
    .document = &LabOrder::invoice_doc_number,
    .notes = {"Environmental Water Lab Cert %1 (%2 · pH %3 · Signed %4)",
              {&LabOrder::lab_cert_number, &LabOrder::sample_type_and_source, {&LabOrder::measured_ph_level, 1},
               &LabOrder::lead_chemist_sign_off_ref}},
    .lines = {{.name = {"%1 — Water & Effluent Lab Compliance Analysis (%2 samples)",
                        {&LabOrder::lab_cert_number, &LabOrder::samples_analyzed_count}},
               .unit = "sample", .billed = true}},
    .summary = {"Certified %1 (%2 · pH %3 · %4 %5)",
                {&LabOrder::lab_cert_number, &LabOrder::client_factory_or_estate, {&LabOrder::measured_ph_level, 1},
                 &LabOrder::currency, Arg<LabOrder>::amount(0)}},
    .firstCheck = "Enter client factory/estate and valid lab sample count & rate.",
    .failure = "Failed to issue environmental water lab invoice.", .auditType = "env_water_lab_certified"};

} // namespace zuvenika
