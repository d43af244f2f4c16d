#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kFloricultureExportPackBatchPackedInvoiced[] = "packed_invoiced";

// A graded batch of cut stems for export: the defects rejected, the rest packed in cold boxes and
// every export stem invoiced at the FOB price.
#define ZUVENIKA_FLORICULTURE_EXPORT_PACK_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, export_batch_number) /* "FLR-EXP-0001" */ \
    F(Text, buyer_or_auction_consignee, "Export Flower Auction") /* the invoice's customer */ \
    F(Text, variety_and_length_grade, "Red Rose Variety · 60cm Stem") \
    F(Whole, harvested_stems_gross, 10000, 1) \
    F(Whole, rejected_defect_stems, 600, 0) \
    F(Whole, stems_per_export_box, 200, 1) \
    F(Number, fob_price_per_stem, 38) \
    F(Text, invoice_doc_number) \
    F(Text, status, kFloricultureExportPackBatchPackedInvoiced) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(FloricultureExportPackBatch, floricultureExportPackBatchFromJson,
                       floricultureExportPackBatchToJson, ZUVENIKA_FLORICULTURE_EXPORT_PACK_BATCH,
                       kFloricultureExportBatches, kFlowerExportPolicy);

// The stems exported: the gross less the rejects (a negative count as 0), never below 0.
int flowerExportStems(const FloricultureExportPackBatch& batch);
// The full boxes those stems fill.
int flowerExportBoxes(const FloricultureExportPackBatch& batch);

} // namespace zuvenika
