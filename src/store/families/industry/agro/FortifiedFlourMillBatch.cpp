/*
 * Sets out as data how a milled flour batch is priced, held back and invoiced, and ties that
 * policy to the vault's two readers and its invoicing method. The amount comes from tonnes, rate
 * and fee, while the gate looks at a pass flag and a lot reference. The same record fields feed
 * the notes, the invoice line and the audit summary.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/FortifiedFlourMillBatch.h"

namespace zuvenika {

using FlourBatch = FortifiedFlourMillBatch;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getFortifiedFlourMillBatches, AgroVault::sharedFortifiedFlourMillBatches,
                          AgroVault::verifyFortificationAndInvoiceFlour, kFlourMillPolicy);
// The floor of 1 applies to the tonnes, not to the money: 0.4 t is charged as 1 t, while 1.5 t at
// 82,000 gives 123,000 and, with the 50,000 fee, 173,000. The text placeholders are matched to the
// member lists by position, so reorder both together.
const Policy<FlourBatch> industry::kFlourMillPolicy{
    .party = &FlourBatch::wholesale_chain_or_distributor,
    .amount = {.quantity = &FlourBatch::metric_tonnes_milled, .floor = 1, .rate = &FlourBatch::price_per_metric_tonne,
               .fee = &FlourBatch::premix_dosing_and_kebs_lab_fee},
    .gate = {.flag = &FlourBatch::vitamin_a_and_iron_assay_passed, .reference = &FlourBatch::kebs_fortification_lot_ref,
             .text = "KEBS Flour Fortification Gate Blocked: Passed Vitamin-A/Iron micronutrient assay and KEBS lot "
                     "seal reference are required before dispatch.", .sample = "KEBS-FRT-VITA-2026-339"},
    .document = &FlourBatch::invoice_doc_number,
    .notes = {"Fortified Flour %1 (%2 · %3 MT · %4)",
              {&FlourBatch::mill_batch_number, &FlourBatch::flour_and_fortification_spec,
               {&FlourBatch::metric_tonnes_milled, 1}, &FlourBatch::kebs_fortification_lot_ref}},
    .lines = {{{"%1 — Fortified Flour Mill Batch & KEBS Assay (%2 MT)",
                {&FlourBatch::mill_batch_number, {&FlourBatch::metric_tonnes_milled, 1}}}, "batch"}},
    .summary = {"Dispatched %1 (%2 · %3 · %4 %5)",
                {&FlourBatch::mill_batch_number, &FlourBatch::wholesale_chain_or_distributor,
                 &FlourBatch::kebs_fortification_lot_ref, &FlourBatch::currency, Arg<FlourBatch>::amount(0)}},
    .firstCheck = "Enter wholesale chain/distributor and valid fortified flour tonne rate.",
    .failure = "Failed to issue fortified flour batch invoice.", .auditType = "fortified_flour_kebs_dispatched",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
