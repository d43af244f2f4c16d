/*
 * Describes the invoicing of an oil batch as data: the macro binds the getters and the invoicing
 * operation to one policy, which names the fields that hold the buyer, the drums, the rate, the
 * lab fee and the certificate. The gate, the charge and the wording are read from the same record,
 * so a field renamed there has to be renamed here as well.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"

namespace zuvenika {

using MillBatch = EdibleOilMillBatch;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getEdibleOilMillBatches, AgroVault::sharedEdibleOilMillBatches,
                          AgroVault::verifyPeroxideAndInvoiceOilMill, kOilMillPolicy);
// The peroxide bound is an upper one, so a lower reading is better: the default 4.2 is within it.
// The limit of 10.0 is repeated in the gate's text and must be kept in step. With the defaults the
// amount is 15 x 92000 + 30000 = 1410000.
const Policy<MillBatch> industry::kOilMillPolicy{
    .party = &MillBatch::export_buyer_or_food_processor,
    .amount = {.count = &MillBatch::drums_packed, .rate = &MillBatch::price_per_drum,
               .fee = &MillBatch::nitrogen_flush_and_ffa_lab_fee},
    .gate = {.measure = &MillBatch::peroxide_value_meq_per_kg, .atMost = 10.0, .reference = &MillBatch::oil_lab_coa_cert_ref,
             .text = "Edible Oil Peroxide QC Gate Blocked: Peroxide value (<= 10.0 meq/kg) and lab COA certificate "
                     "reference are required before drum dispatch.", .sample = "KEBS-OIL-PV-2026-609"},
    .document = &MillBatch::invoice_doc_number,
    .notes = {"Cold-Press Oil %1 (%2 · %3 drums · PV %4 meq · %5)",
              {&MillBatch::oil_batch_number, &MillBatch::oil_grade_and_drum_spec, &MillBatch::drums_packed,
               {&MillBatch::peroxide_value_meq_per_kg, 1}, &MillBatch::oil_lab_coa_cert_ref}},
    .lines = {{{"%1 — Cold-Press Edible Oil Export Drums (%2x · PV %3 meq)",
                {&MillBatch::oil_batch_number, &MillBatch::drums_packed, {&MillBatch::peroxide_value_meq_per_kg, 1}}},
               "batch"}},
    .summary = {"Dispatched %1 (%2 · PV %3 meq · %4 %5)",
                {&MillBatch::oil_batch_number, &MillBatch::export_buyer_or_food_processor,
                 {&MillBatch::peroxide_value_meq_per_kg, 1}, &MillBatch::currency, Arg<MillBatch>::amount(0)}},
    .firstCheck = "Enter export buyer/food processor and valid per-drum oil mill rate.",
    .failure = "Failed to issue edible oil mill batch invoice.", .auditType = "edible_oil_peroxide_dispatched",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
