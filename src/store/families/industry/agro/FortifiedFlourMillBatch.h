#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Fortified flour by the tonne (at least one, fractions above it billed as they stand) plus the
// premix and lab fee, once the micronutrient assay passed and the lot seal is given.
#define ZUVENIKA_FORTIFIED_FLOUR_MILL_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, mill_batch_number) \
    F(Text, wholesale_chain_or_distributor) \
    F(Text, flour_and_fortification_spec, "Grade-1 Fortified Wheat Flour · 24kg Bales · Vitamin-A/Iron") \
    F(Number, metric_tonnes_milled, 25) \
    F(Number, price_per_metric_tonne, 82000) \
    F(Number, premix_dosing_and_kebs_lab_fee, 50000) \
    F(Flag, vitamin_a_and_iron_assay_passed) \
    F(Text, kebs_fortification_lot_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "fortification_assay_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(FortifiedFlourMillBatch, fortifiedFlourMillBatchFromJson, fortifiedFlourMillBatchToJson,
                         ZUVENIKA_FORTIFIED_FLOUR_MILL_BATCH, kFortifiedFlourMillBatches, fortifiedFlourMillBatches,
                         kFlourMillPolicy);

} // namespace zuvenika
