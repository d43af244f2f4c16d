#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// A posho or oil mill's run: a walk-in customer's grain milled for a fee (receipted, no stock), or
// the mill's own grain milled into flour or oil and a by-product, each a new stock item.
#define ZUVENIKA_GRAIN_MILLING_TOLL_AND_BRAN_RUN(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, run_number) /* "MIL-TOL-0001" */ \
    F(Text, run_mode, "customer_toll_milling") /* any other word: own-grain production */ \
    F(Text, customer_or_batch_name) \
    F(Number, raw_grain_input_kg, 90) \
    F(Number, main_flour_or_oil_output_kg, 76) \
    F(Number, bran_or_cake_byproduct_kg, 12) \
    F(Number, toll_fee_charged, 350) \
    F(Number, flour_unit_cost, 48) \
    F(Number, flour_sell_price, 65) \
    F(Number, bran_unit_cost, 18) \
    F(Number, bran_sell_price, 28) \
    F(Text, receipt_doc_number) /* a toll run's */ \
    F(Text, flour_item_id)      /* an own-grain run's */ \
    F(Text, bran_item_id) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(GrainMillingTollAndBranRun, grainMillingTollAndBranRunFromJson, grainMillingTollAndBranRunToJson,
                       ZUVENIKA_GRAIN_MILLING_TOLL_AND_BRAN_RUN, kGrainMillingRuns, kGrainMillingPolicy);

// The flour or oil and the by-product over the grain put in, in percent; 0 for a run of no grain.
double grainMillingYieldPercent(const GrainMillingTollAndBranRun& run);

} // namespace zuvenika
