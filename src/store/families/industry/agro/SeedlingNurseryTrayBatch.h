#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Seedling trays at a price each (at least one), once the batch is disease-free and holds a KEPHIS
// phytosanitary certificate.
#define ZUVENIKA_SEEDLING_NURSERY_TRAY_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, nursery_batch_number) \
    F(Text, commercial_grower_name) \
    F(Text, variety_and_rootstock_spec, "Hass Avocado Grafted & F1 Tomato Trays") \
    F(Whole, trays_propagated_count, 200, 1) \
    F(Number, price_per_tray, 350) \
    F(Text, kephis_phyto_cert_ref) \
    F(Flag, disease_free_qc_passed) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "phyto_cleared_invoiced")
ZUVENIKA_INDUSTRY_RECORD(SeedlingNurseryTrayBatch, seedlingNurseryTrayBatchFromJson, seedlingNurseryTrayBatchToJson,
                         ZUVENIKA_SEEDLING_NURSERY_TRAY_BATCH, kSeedlingNurseryBatches, seedlingNurseryBatches,
                         kNurseryTrayPolicy);

} // namespace zuvenika
