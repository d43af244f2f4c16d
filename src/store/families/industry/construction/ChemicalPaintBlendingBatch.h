#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kChemicalPaintBlendingBatchSdsVerifiedStocked[] = "sds_verified_stocked";

// A paint or chemical plant's blended batch: the litres left after the tank wash filled into whole
// pails and, once its safety data sheet was verified and its flashpoint measured safe, taken into stock.
#define ZUVENIKA_CHEMICAL_PAINT_BLENDING_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "CHM-PNT-0001" */ \
    F(Text, product_shade_and_formula, "Exterior Acrylic Silk · Brilliant White") \
    F(Number, total_blended_liters, 1040) \
    F(Number, tank_wash_shrinkage_liters, 40) \
    F(Number, pail_size_liters, 20) \
    F(Number, flashpoint_celsius, 68) /* measured: the gate tests it */ \
    F(Flag, sds_safety_sheet_verified) /* set by whoever verified the sheet; false until then */ \
    F(Number, unit_cost_per_pail, 3200) \
    F(Number, wholesale_price_per_pail, 5400) \
    F(Text, packaged_stock_item_id) \
    F(Text, status, kChemicalPaintBlendingBatchSdsVerifiedStocked) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(ChemicalPaintBlendingBatch, chemicalPaintBlendingBatchFromJson, chemicalPaintBlendingBatchToJson,
                       ZUVENIKA_CHEMICAL_PAINT_BLENDING_BATCH, kChemicalPaintBatches, kChemicalPaintPolicy);

// The whole pails the fillable litres give (a negative loss, or a negative volume, counting as 0);
// 0 for a pail of 0.01 litres or less.
double chemicalPaintPails(const ChemicalPaintBlendingBatch& batch);

} // namespace zuvenika
