/*
 * Describes water batches that go into stock rather than onto an invoice: the release method takes
 * no document pointer, and the record carries a stock item id instead of a document number. The
 * family is therefore built with releasedIntoStock, wrapped by refusedWith, and given its own gate
 * message before it enters the table. The defaults and the names list are independent of those
 * steps.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kReleaseWater)(const QString&, BottledWaterMicroPlantBatch&, bool,
                                                  QString*) = &HealthVault::qcReleaseAndStockWaterBatch;

inline MemberRows bottledWaterMicroPlantBatchRows()
{
    MemberRows m;
    m.families = {
        {"bottled_water_microplant_batches_",
         [] {
             // A braced list takes only expressions, so a lambda called on the spot gives room to
             // build the family and alter it first. refusedWith is the outer call and receives the
             // stock family with a list of field and value pairs, here one for
             // brand_and_bottle_size.
             IndustryFamily f = refusedWith(
                 releasedIntoStock(industry::kBottledWaterPolicy, &HealthVault::qcReleaseAndStockWaterBatch),
                 {{"brand_and_bottle_size", ""}});
             // Set after both helpers have returned, so it replaces whatever text they left. The
             // 110 and 250 are written out by hand and equal the defaults for tds_lab_reading_ppm
             // and max_safe_tds_ppm, so they need changing together.
             f.gateText = QStringLiteral("Water Lab QC Blocked: Batch failed ozone microbiological check or TDS "
                                         "reading 110 ppm exceeds safe KEBS limit 250 ppm.");
             return f;
         }()},
    };
    // The preform numbers come out whole: 2500 fed less 100 rejected leaves 2400, which is 100
    // cases of 24.
    m.outsideDefaults = {
        {"bottled_water_microplant_batches_", "brand_and_bottle_size", QString::fromUtf8("House Brand Still · 500ml x 24 Case")},
        {"bottled_water_microplant_batches_", "pet_preforms_fed_count", 2500},
        {"bottled_water_microplant_batches_", "blown_reject_preforms", 100},
        {"bottled_water_microplant_batches_", "bottles_per_retail_case", 24},
        {"bottled_water_microplant_batches_", "tds_lab_reading_ppm", 110},
        {"bottled_water_microplant_batches_", "max_safe_tds_ppm", 250},
        {"bottled_water_microplant_batches_", "ozone_micro_lab_passed", false},
        {"bottled_water_microplant_batches_", "unit_cost_per_case", 260},
        {"bottled_water_microplant_batches_", "wholesale_price_per_case", 480},
        {"bottled_water_microplant_batches_", "status", "qc_approved_stocked"},
    };
    // The free function bottledWaterCases is listed beside the members, and there is no
    // referenceSample entry for this record.
    m.names = named(&BottledWaterMicroPlantBatch::id, &BottledWaterMicroPlantBatch::tenant_id,
                    &BottledWaterMicroPlantBatch::batch_number, &BottledWaterMicroPlantBatch::brand_and_bottle_size,
                    &BottledWaterMicroPlantBatch::pet_preforms_fed_count,
                    &BottledWaterMicroPlantBatch::blown_reject_preforms,
                    &BottledWaterMicroPlantBatch::bottles_per_retail_case,
                    &BottledWaterMicroPlantBatch::tds_lab_reading_ppm, &BottledWaterMicroPlantBatch::max_safe_tds_ppm,
                    &BottledWaterMicroPlantBatch::ozone_micro_lab_passed,
                    &BottledWaterMicroPlantBatch::unit_cost_per_case,
                    &BottledWaterMicroPlantBatch::wholesale_price_per_case,
                    &BottledWaterMicroPlantBatch::packaged_stock_item_id, &BottledWaterMicroPlantBatch::status,
                    &BottledWaterMicroPlantBatch::currency, &BottledWaterMicroPlantBatch::created_at,
                    &bottledWaterMicroPlantBatchFromJson, &bottledWaterMicroPlantBatchToJson,
                    &HealthVault::getBottledWaterBatches, &bottledWaterCases,
                    static_cast<bool (*)(const BottledWaterMicroPlantBatch&)>(&industry::passesGate), kReleaseWater);
    return m;
}

} // namespace zuvenika::test::conformance
