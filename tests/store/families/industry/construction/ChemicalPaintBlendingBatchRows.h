/*
 * Describes paint blending batches to the shared conformance tables. Unlike a billed job, a batch
 * ends as stock: its operation takes no financial document, its family is built with
 * stockedFamily, and the record carries a stock item id in place of an invoice number. The
 * returned MemberRows also lists the expected defaults and the addresses of the record's members
 * and functions, all joined by one storage prefix.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kStockPaint)(const QString&, ChemicalPaintBlendingBatch&, bool,
                                                QString*) = &ConstructionVault::blendVerifySdsAndStockPaintBatch;

// Leaves bookedDefaults empty, as the stocking operation has no document through which to bill an
// amount.
inline MemberRows chemicalPaintBlendingBatchRows()
{
    MemberRows m;
    // The extra argument pairs the product field with an empty text, whereas the default below is
    // a full product name; the field name must match the one used there.
    m.families = {
        {"chemical_paint_batches_", stockedFamily(industry::kChemicalPaintPolicy,
                                                  &ConstructionVault::blendVerifySdsAndStockPaintBatch,
                                                  {{"product_shade_and_formula", ""}})},
    };
    // The quantities fit together: 1040 litres less 40 lost in the tank leaves 1000, which fills
    // exactly 50 pails of 20 litres. Changing one of them can leave a part-filled pail. The safety
    // sheet flag starts false, so it has to be set explicitly.
    m.outsideDefaults = {
        {"chemical_paint_batches_", "product_shade_and_formula", QString::fromUtf8("Exterior Acrylic Silk · Brilliant White")},
        {"chemical_paint_batches_", "total_blended_liters", 1040},
        {"chemical_paint_batches_", "tank_wash_shrinkage_liters", 40},
        {"chemical_paint_batches_", "pail_size_liters", 20},
        {"chemical_paint_batches_", "flashpoint_celsius", 68},
        {"chemical_paint_batches_", "sds_safety_sheet_verified", false},
        {"chemical_paint_batches_", "unit_cost_per_pail", 3200},
        {"chemical_paint_batches_", "wholesale_price_per_pail", 5400},
        {"chemical_paint_batches_", "status", "sds_verified_stocked"},
    };
    // The pail count function is listed beside the record's members, so removing or renaming it
    // also fails to compile. Only passesGate needs a cast here to choose the overload for this
    // record.
    m.names = named(&ChemicalPaintBlendingBatch::id, &ChemicalPaintBlendingBatch::tenant_id,
                    &ChemicalPaintBlendingBatch::batch_number, &ChemicalPaintBlendingBatch::product_shade_and_formula,
                    &ChemicalPaintBlendingBatch::total_blended_liters,
                    &ChemicalPaintBlendingBatch::tank_wash_shrinkage_liters,
                    &ChemicalPaintBlendingBatch::pail_size_liters, &ChemicalPaintBlendingBatch::flashpoint_celsius,
                    &ChemicalPaintBlendingBatch::sds_safety_sheet_verified,
                    &ChemicalPaintBlendingBatch::unit_cost_per_pail,
                    &ChemicalPaintBlendingBatch::wholesale_price_per_pail,
                    &ChemicalPaintBlendingBatch::packaged_stock_item_id, &ChemicalPaintBlendingBatch::status,
                    &ChemicalPaintBlendingBatch::currency, &ChemicalPaintBlendingBatch::created_at,
                    &chemicalPaintBlendingBatchFromJson, &chemicalPaintBlendingBatchToJson,
                    &ConstructionVault::getChemicalPaintBatches, &chemicalPaintPails,
                    static_cast<bool (*)(const ChemicalPaintBlendingBatch&)>(&industry::passesGate), kStockPaint);
    return m;
}

} // namespace zuvenika::test::conformance
