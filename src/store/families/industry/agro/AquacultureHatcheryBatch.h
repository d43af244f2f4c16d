#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Fingerlings at a price each (at least a hundred) plus the oxygenated bags, once the transport
// water holds at least 5.0 mg/L of dissolved oxygen.
#define ZUVENIKA_AQUACULTURE_HATCHERY_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, hatchery_batch_number) \
    F(Text, fish_farmer_or_cage_client) \
    F(Text, species_and_grade_spec, "Monosex Nile Tilapia · 3g Graded Fingerlings") \
    F(Whole, fingerlings_count, 10000, 100) \
    F(Number, price_per_fingerling, 12) \
    F(Number, oxygenated_transport_bag_fee, 8500) \
    F(Number, dissolved_oxygen_mg_per_l, 6.8) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "oxygen_qc_dispatched")
ZUVENIKA_INDUSTRY_RECORD(AquacultureHatcheryBatch, aquacultureHatcheryBatchFromJson, aquacultureHatcheryBatchToJson,
                         ZUVENIKA_AQUACULTURE_HATCHERY_BATCH, kAquacultureHatcheryBatches, aquacultureHatcheryBatches,
                         kHatcheryBatchPolicy);

} // namespace zuvenika
