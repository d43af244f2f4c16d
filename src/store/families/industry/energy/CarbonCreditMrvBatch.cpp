/*
 * Defines the settlement invoice for a batch of verified carbon offsets through a single policy,
 * which the macro binds to the vault's methods. Settlement depends on the verification flag and
 * the registry serial together, and the serial is repeated in the notes and the audit summary so
 * that both identify the vintage sold.
 */
#include "store/families/industry/energy/CarbonCreditMrvBatch.h"
#include "store/families/industry/energy/EnergyOperations.h"

namespace zuvenika {

using CarbonBatch = CarbonCreditMrvBatch;
ZUVENIKA_INDUSTRY_INVOICE(EnergyVault::getCarbonCreditMrvBatches, EnergyVault::sharedCarbonCreditMrvBatches,
                          EnergyVault::verifyMrvAndInvoiceCarbonOffsets, kCarbonMrvPolicy);
// Tonnes count as at least 1 and are multiplied by the price, with the audit and registry fee
// added once: the defaults give 2500 × 1400 + 180,000 = 3,680,000. The tonnes are shown without
// decimals in the notes and the line.
const Policy<CarbonBatch> industry::kCarbonMrvPolicy{
    .party = &CarbonBatch::offset_buyer_or_corporate_esg,
    .amount = {.quantity = &CarbonBatch::verified_tonnes_co2e, .floor = 1, .rate = &CarbonBatch::price_per_tonne_co2e,
               .fee = &CarbonBatch::mrv_audit_and_registry_fee},
    .gate = {.flag = &CarbonBatch::independent_mrv_and_serial_retired,
             .reference = &CarbonBatch::verra_registry_serial_ref,
             .text = "Carbon MRV Registry Gate Blocked: Independent MRV verification and Verra/Gold-Standard vintage "
                     "serial reference are required before settlement.", .sample = "VCS-KE-2026-0001-2500"},
    .document = &CarbonBatch::invoice_doc_number,
    .notes = {"Carbon MRV %1 (%2 · %3 tCO2e · Serial %4)",
              {&CarbonBatch::carbon_batch_number, &CarbonBatch::vintage_and_registry_spec,
               {&CarbonBatch::verified_tonnes_co2e, 0}, &CarbonBatch::verra_registry_serial_ref}},
    .lines = {{{"%1 — Verified Carbon Offset Vintage & MRV Audit (%2 tCO2e)",
                {&CarbonBatch::carbon_batch_number, {&CarbonBatch::verified_tonnes_co2e, 0}}}, "vintage"}},
    .summary = {"Settled %1 (%2 · %3 · %4 %5)",
                {&CarbonBatch::carbon_batch_number, &CarbonBatch::offset_buyer_or_corporate_esg,
                 &CarbonBatch::verra_registry_serial_ref, &CarbonBatch::currency, Arg<CarbonBatch>::amount(0)}},
    .firstCheck = "Enter corporate ESG offset buyer and valid verified tCO2e rate.",
    .failure = "Failed to issue carbon credit MRV settlement invoice.", .auditType = "carbon_credit_mrv_settled"};

} // namespace zuvenika
