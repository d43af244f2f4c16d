/*
 * Invoices a dispatch of sugar bags to a distributor once the batch has passed its laboratory
 * gate. The macro binds the HealthVault methods to one policy, and that policy holds the price,
 * the gate and the wording as pointers to the record's fields. The same record therefore feeds the
 * check, the invoice and the audit summary.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"

namespace zuvenika {

using Sugar = SugarMillCrushingBatch;
ZUVENIKA_INDUSTRY_INVOICE(HealthVault::getSugarMillCrushingBatches, HealthVault::sharedSugarMillCrushingBatches,
                          HealthVault::verifyPolSucroseAndInvoiceSugar, kSugarMillPolicy);
// The defaults price as 600 x 6200 + 80000 = 3800000. The gate needs both a pol reading and a
// certificate reference: 11.5 passes, 11.4 does not, and 13.2 without a reference is still
// refused. The limit is written again inside the gate text, so change the two together.
const Policy<Sugar> industry::kSugarMillPolicy{
    .party = &Sugar::wholesale_distributor_or_outgrower, .amount = {.count = &Sugar::fifty_kg_bags_produced,
               .rate = &Sugar::mill_gate_price_per_bag, .fee = &Sugar::cane_lab_and_afa_levy_fee},
    .gate = {.measure = &Sugar::pol_sucrose_percent, .atLeast = 11.5,
             .reference = &Sugar::afa_sugar_directorate_cert_ref,
             .text = "Sugar Mill Pol-Sucrose Gate Blocked: Cane juice Pol-sucrose >= 11.5% and AFA Sugar Directorate "
                     "lab cert ref are required before mill dispatch.",
             .sample = "AFA-SUG-POL-2026-447"},
    .document = &Sugar::invoice_doc_number,
    .notes = {"Sugar Mill Batch %1 (%2 · %3% Pol · %4)",
              {&Sugar::sugar_batch_number, &Sugar::cane_zone_and_sugar_grade_spec, {&Sugar::pol_sucrose_percent, 1},
               &Sugar::afa_sugar_directorate_cert_ref}},
    .lines = {{{"%1 — Mill-White Sugar Dispatch (%2 x 50kg · %3% Pol)",
                {&Sugar::sugar_batch_number, &Sugar::fifty_kg_bags_produced, {&Sugar::pol_sucrose_percent, 1}}},
               "batch"}},
    .summary = {"Dispatched %1 (%2 · %3% Pol · %4 %5)",
                {&Sugar::sugar_batch_number, &Sugar::wholesale_distributor_or_outgrower,
                 {&Sugar::pol_sucrose_percent, 1}, &Sugar::currency, Arg<Sugar>::amount(0)}},
    .firstCheck = "Enter wholesale distributor/outgrower and valid sugar mill bag pricing.",
    .failure = "Failed to issue sugar mill dispatch invoice.", .auditType = "sugar_mill_pol_sucrose_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
