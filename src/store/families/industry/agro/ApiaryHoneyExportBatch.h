#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Honey packed for export by the kilogram (at least one) plus the lab fee, invoiced once the
// moisture is at most 20.0 % and the antibiotic-free certificate is given. Not the bottled honey
// batches of ApiaryHoneyExtractionBatch.h: a list of its own under another key.
#define ZUVENIKA_APIARY_HONEY_EXPORT_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, honey_batch_number) \
    F(Text, buyer_or_export_packer) \
    F(Text, floral_source_and_pack_spec, "Baringo Acacia Raw Honey · 25kg Food-Grade Drums") \
    F(Number, net_kilograms_packed, 400) \
    F(Number, price_per_kilogram, 850) \
    F(Number, filtering_and_kebs_lab_fee, 18000) \
    F(Number, moisture_percent, 17.6) \
    F(Text, antibiotic_free_kebs_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kebs_moisture_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(ApiaryHoneyExportBatch, apiaryHoneyExportBatchFromJson, apiaryHoneyExportBatchToJson,
                         ZUVENIKA_APIARY_HONEY_EXPORT_BATCH, kApiaryHoneyExportBatches, apiaryHoneyExportBatches,
                         kHoneyExportPolicy);

} // namespace zuvenika
