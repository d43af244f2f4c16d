#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// A cut-to-size order of sheet or bar material: priced by area or length with its kerf allowance,
// drawn from the material's stock and receipted at once.
#define ZUVENIKA_DIMENSIONAL_CUT_ORDER_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, cut_order_number) /* "DIM-CUT-0001" */ \
    F(Text, customer_name) \
    F(Text, material_item_id) /* the stock the cut draws from, if any */ \
    F(Text, material_name) \
    F(Text, pricing_mode, "area_sqm") /* exactly "linear_meter" prices by length */ \
    F(Number, width_meters, 1) \
    F(Number, height_or_length_meters, 1) \
    F(Whole, pieces_count, 1, 1) \
    F(Number, kerf_wastage_percent, 5) /* priced within 0..50, stored as given */ \
    F(Number, min_chargeable_units_per_piece, 0.25) \
    F(Number, rate_per_unit) \
    F(Number, edging_or_cutting_fee) /* once per order */ \
    F(Text, receipt_doc_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(DimensionalCutOrderRecord, dimensionalCutOrderRecordFromJson, dimensionalCutOrderRecordToJson,
                       ZUVENIKA_DIMENSIONAL_CUT_ORDER_RECORD, kDimensionalCutOrders, kDimensionalCutPolicy);

// The square or linear metres charged: each piece at least its minimum, grown by the kerf.
double dimensionalCutChargeableUnits(const DimensionalCutOrderRecord& order);
// The chargeable units at the rate, plus the flat fee once.
double dimensionalCutAmount(const DimensionalCutOrderRecord& order);

} // namespace zuvenika
