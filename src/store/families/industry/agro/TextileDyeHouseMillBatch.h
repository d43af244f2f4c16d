#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Fabric dyed by the yard (at least ten), once its wash colourfastness grade is at least 4.0.
#define ZUVENIKA_TEXTILE_DYE_HOUSE_MILL_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, dye_batch_number) \
    F(Text, garment_buyer_or_apparel_client) \
    F(Text, fabric_and_pantone_shade, "100% Combed Cotton Twill · Pantone 19-4052 Navy") \
    F(Number, yards_dyed_and_finished, 1500) \
    F(Number, rate_per_yard, 140) \
    F(Number, aatcc_wash_colorfastness_grade, 4.5) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "colorfast_cleared_dispatched")
ZUVENIKA_INDUSTRY_RECORD(TextileDyeHouseMillBatch, textileDyeHouseMillBatchFromJson, textileDyeHouseMillBatchToJson,
                         ZUVENIKA_TEXTILE_DYE_HOUSE_MILL_BATCH, kTextileDyeHouseBatches, textileDyeHouseBatches,
                         kDyeBatchPolicy);

} // namespace zuvenika
