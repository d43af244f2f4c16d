#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Cold-pressed oil by the drum (at least one) plus the flush and FFA lab fee, once the peroxide
// value is at most 10.0 meq/kg and the lab COA is given.
#define ZUVENIKA_EDIBLE_OIL_MILL_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, oil_batch_number) \
    F(Text, export_buyer_or_food_processor) \
    F(Text, oil_grade_and_drum_spec, "Extra-Virgin Cold-Press Avocado Oil · 200L Steel Drums") \
    F(Whole, drums_packed, 15) \
    F(Number, price_per_drum, 92000) \
    F(Number, nitrogen_flush_and_ffa_lab_fee, 30000) \
    F(Number, peroxide_value_meq_per_kg, 4.2) \
    F(Text, oil_lab_coa_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "peroxide_qc_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(EdibleOilMillBatch, edibleOilMillBatchFromJson, edibleOilMillBatchToJson,
                         ZUVENIKA_EDIBLE_OIL_MILL_BATCH, kEdibleOilMillBatches, edibleOilMillBatches, kOilMillPolicy);

} // namespace zuvenika
