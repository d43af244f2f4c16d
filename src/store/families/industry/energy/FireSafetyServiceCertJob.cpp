/*
 * Invoices the servicing of fire extinguishers and hydrants per unit, behind a compliance gate.
 * The macro connects EnergyVault's listing and certifying members to the policy below, which picks
 * the fields for customer, price, gate and wording. The gate combines a flag with a reference, so
 * a passed pressure test without a certificate reference is still refused.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"

namespace zuvenika {

using FireJob = FireSafetyServiceCertJob;
ZUVENIKA_INDUSTRY_INVOICE(EnergyVault::getFireSafetyServiceJobs, EnergyVault::sharedFireSafetyServiceJobs,
                          EnergyVault::certifyFireSafetyAndInvoice, kFireSafetyPolicy);
// The defaults of 24 units at 1800 come to 43200, carried by a line marked as billed. The gate has
// one text for both of its conditions, so the message has to name the pressure pass and the
// certificate together. The initialisers must stay in the order in which Policy declares its
// members, or the code does not compile.
const Policy<FireJob> industry::kFireSafetyPolicy{
    .party = &FireJob::premises_client_name,
    .amount = {.count = &FireJob::cylinders_serviced_count, .rate = &FireJob::service_refill_fee_per_unit},
    .gate = {.flag = &FireJob::hydrostatic_pressure_passed, .reference = &FireJob::county_fire_cert_ref,
             .text = "Fire Safety Compliance Gate Blocked: Hydrostatic pressure pass and County Fire certificate ref "
                     "are required.", .sample = "NCC-FIRE-2026-5521"},
    .document = &FireJob::invoice_doc_number,
    .notes = {"Fire Suppression Cert %1 (%2 · %3 units · Cert %4)",
              {&FireJob::fire_cert_number, &FireJob::equipment_scope_spec, &FireJob::cylinders_serviced_count,
               &FireJob::county_fire_cert_ref}},
    .lines = {{.name = {"%1 — Fire Extinguisher & Hydrant Servicing (%2 units)",
                        {&FireJob::fire_cert_number, &FireJob::cylinders_serviced_count}},
               .unit = "unit", .billed = true}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)", {&FireJob::fire_cert_number, &FireJob::premises_client_name,
                                                   &FireJob::county_fire_cert_ref, &FireJob::currency,
                                                   Arg<FireJob>::amount(0)}},
    .firstCheck = "Enter client premises name and valid cylinder count & service fee.",
    .failure = "Failed to issue fire safety compliance invoice.", .auditType = "fire_safety_certified"};

} // namespace zuvenika
