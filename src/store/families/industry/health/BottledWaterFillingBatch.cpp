/*
 * Describes the release and invoicing of a bottled water batch as one policy of member pointers
 * and texts. The macro connects the getters and the invoicing operation to that policy, which
 * supplies the customer, the price, the laboratory gate and the wording of the document and the
 * audit entry. The invoice number is kept in the record's own field.
 */
#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/HealthOperations.h"

namespace zuvenika {

using FillingBatch = BottledWaterFillingBatch;
// The notes and the summary say "0 CFU" also when a caller switched the gate off: every dialog
// asks for the count, and the dispatch papers print the cleared figure.
ZUVENIKA_INDUSTRY_INVOICE(HealthVault::getBottledWaterFillingBatches, HealthVault::sharedBottledWaterFillingBatches,
                          HealthVault::verifyMicrobialZeroAndInvoiceWater, kFillingBatchPolicy);
// Cases times price plus one flat fee for the batch: 500 × 320 + 15000 = 175000 with the defaults.
// The gate tests a measured count instead of a flag: the limit is 0, so a count of 1 is already
// too high, and the batch certificate is wanted as well. The limit also stands in the gate's text
// and, as fixed words, in the notes and the summary, so all of them must change together.
const Policy<FillingBatch> industry::kFillingBatchPolicy{
    .party = &FillingBatch::distributor_or_retail_chain,
    .amount = {.count = &FillingBatch::cases_produced, .rate = &FillingBatch::price_per_case,
               .fee = &FillingBatch::palletizing_and_kebs_stamp_fee},
    .gate = {.measure = &FillingBatch::coliform_cfu_per_100ml, .atMost = 0,
             .reference = &FillingBatch::kebs_batch_lab_cert_ref,
             .text = "KEBS Microbial Lab Gate Blocked: Zero-coliform (0 CFU/100mL) lab clearance and KEBS batch cert "
                     "reference are required before pallet dispatch.", .sample = "KEBS-SM-WTR-2026-8812"},
    .document = &FillingBatch::invoice_doc_number,
    .notes = {"Bottled Water Batch %1 (%2 · %3 cases · 0 CFU · KEBS %4)",
              {&FillingBatch::filling_batch_number, &FillingBatch::bottle_sku_and_pallet_spec,
               &FillingBatch::cases_produced, &FillingBatch::kebs_batch_lab_cert_ref}},
    .lines = {{{"%1 — Bottled Water Filling & KEBS Pallet Dispatch (%2 cases)",
                {&FillingBatch::filling_batch_number, &FillingBatch::cases_produced}}, "batch"}},
    .summary = {"Released %1 (%2 · 0 CFU · %3 · %4 %5)",
                {&FillingBatch::filling_batch_number, &FillingBatch::distributor_or_retail_chain,
                 &FillingBatch::kebs_batch_lab_cert_ref, &FillingBatch::currency, Arg<FillingBatch>::amount(0)}},
    .firstCheck = "Enter distributor/retail chain and valid bottled water case rate.",
    .failure = "Failed to issue bottled water filling batch invoice.", .auditType = "bottled_water_kebs_released",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
