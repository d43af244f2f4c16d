/*
 * Bills finished fabric by the yard once its wash test is good enough, with the whole sale
 * described by one policy. The macro connects that policy to the functions that list the batches
 * and to the one that clears and invoices them. The policy reads the batch only through member
 * pointers, which must match the header's field list.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"

namespace zuvenika {

using DyeBatch = TextileDyeHouseMillBatch;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getTextileDyeHouseBatches, AgroVault::sharedTextileDyeHouseBatches,
                          AgroVault::verifyColorfastAndInvoiceDyeBatch, kDyeBatchPolicy);
// The record's defaults give 1,500 yards at 140, or 210,000; 6 yards would be charged as 10. The
// gate rests on the measured grade alone, without flag or reference: 4.0 passes and 3.9 does not.
// The same limit appears in the gate's text and has to be kept in step with it.
const Policy<DyeBatch> industry::kDyeBatchPolicy{
    .party = &DyeBatch::garment_buyer_or_apparel_client,
    .amount = {.quantity = &DyeBatch::yards_dyed_and_finished, .floor = 10, .rate = &DyeBatch::rate_per_yard},
    .gate = {.measure = &DyeBatch::aatcc_wash_colorfastness_grade, .atLeast = 4.0,
             .text = "Textile AATCC Colorfastness Gate Blocked: Wash colorfastness grade must be >= 4.0 before roll "
                     "dispatch."},
    .document = &DyeBatch::invoice_doc_number,
    .notes = {"Textile Dye Batch %1 (%2 · %3 yds · AATCC Grade %4)",
              {&DyeBatch::dye_batch_number, &DyeBatch::fabric_and_pantone_shade, {&DyeBatch::yards_dyed_and_finished, 0},
               {&DyeBatch::aatcc_wash_colorfastness_grade, 1}}},
    .lines = {{.name = {"%1 — Fabric Dyeing & Colorfast Finishing (%2 yds)",
                        {&DyeBatch::dye_batch_number, {&DyeBatch::yards_dyed_and_finished, 0}}},
               .unit = "yd", .billed = true}},
    .summary = {"Dispatched %1 (%2 · Grade %3 · %4 %5)",
                {&DyeBatch::dye_batch_number, &DyeBatch::garment_buyer_or_apparel_client,
                 {&DyeBatch::aatcc_wash_colorfastness_grade, 1}, &DyeBatch::currency, Arg<DyeBatch>::amount(0)}},
    .firstCheck = "Enter apparel client name and valid dyed yardage & rate.",
    .failure = "Failed to issue textile dye-house invoice.", .auditType = "textile_dye_batch_dispatched"};

} // namespace zuvenika
