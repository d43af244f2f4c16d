#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Cases of bottled water from a filling line (at least one billed) plus the palletizing and stamp
// fee, dispatched only at a zero coliform count with the batch lab certificate. Numbered "BTL-WTR"
// as the micro-plant batches are, in a list and a count of its own.
#define ZUVENIKA_BOTTLED_WATER_FILLING_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, filling_batch_number) \
    F(Text, distributor_or_retail_chain) \
    F(Text, bottle_sku_and_pallet_spec, "500mL Still Spring Water · 24-Pack Shrink Cases") \
    F(Whole, cases_produced, 500) \
    F(Number, price_per_case, 320) \
    F(Number, palletizing_and_kebs_stamp_fee, 15000) \
    F(Number, coliform_cfu_per_100ml, 0) \
    F(Text, kebs_batch_lab_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "microbial_zero_cfu_dispatched")
ZUVENIKA_INDUSTRY_RECORD(BottledWaterFillingBatch, bottledWaterFillingBatchFromJson, bottledWaterFillingBatchToJson,
                         ZUVENIKA_BOTTLED_WATER_FILLING_BATCH, kBottledWaterFillingBatches, bottledWaterFillingBatches,
                         kFillingBatchPolicy);

} // namespace zuvenika
