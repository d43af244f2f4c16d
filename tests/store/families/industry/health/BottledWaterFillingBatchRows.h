/*
 * Gives the conformance tables their rows for filled water batches, with the release method paired
 * with kFillingBatchPolicy. Expected defaults name their fields by string, and the booked total is
 * worked out from three of them. The names list ties the same fields to the compiler, so a removed
 * field stops the build.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/BottledWaterFillingBatch.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kReleaseFillingBatch)(const QString&, BottledWaterFillingBatch&, bool, FinancialDocument*,
                                                         QString*) = &HealthVault::verifyMicrobialZeroAndInvoiceWater;

// Being inline lets several source files include this header without duplicate definitions at link
// time.
inline MemberRows bottledWaterFillingBatchRows()
{
    MemberRows m;
    m.families = {
        {"bottled_water_filling_batches_",
         industryFamily(industry::kFillingBatchPolicy, &HealthVault::verifyMicrobialZeroAndInvoiceWater)},
    };
    // The currency is expected here too, next to the amounts. The zero for coliform_cfu_per_100ml
    // is an expected value like the others, not a row left blank.
    m.outsideDefaults = {
        {"bottled_water_filling_batches_", "bottle_sku_and_pallet_spec",
         QString::fromUtf8("500mL Still Spring Water · 24-Pack Shrink Cases")},
        {"bottled_water_filling_batches_", "cases_produced", 500},
        {"bottled_water_filling_batches_", "price_per_case", 320},
        {"bottled_water_filling_batches_", "palletizing_and_kebs_stamp_fee", 15000},
        {"bottled_water_filling_batches_", "coliform_cfu_per_100ml", 0},
        {"bottled_water_filling_batches_", "kebs_batch_lab_cert_ref", ""},
        {"bottled_water_filling_batches_", "status", "microbial_zero_cfu_dispatched"},
        {"bottled_water_filling_batches_", "currency", "KES"},
    };
    // Cases and fee both count: 500 cases at 320 make 160000, and the 15000 palletizing and stamp
    // fee brings it to 175000. A change to one of these three defaults has to be carried into this
    // row.
    m.bookedDefaults = {{"bottled_water_filling_batches_", 175000, "1100"}};
    // Fields are written as pointers to members, so no record has to exist to list them; the two
    // casts choose the overloads that take this record.
    m.names = named(&BottledWaterFillingBatch::id, &BottledWaterFillingBatch::tenant_id,
                    &BottledWaterFillingBatch::filling_batch_number,
                    &BottledWaterFillingBatch::distributor_or_retail_chain,
                    &BottledWaterFillingBatch::bottle_sku_and_pallet_spec, &BottledWaterFillingBatch::cases_produced,
                    &BottledWaterFillingBatch::price_per_case,
                    &BottledWaterFillingBatch::palletizing_and_kebs_stamp_fee,
                    &BottledWaterFillingBatch::coliform_cfu_per_100ml,
                    &BottledWaterFillingBatch::kebs_batch_lab_cert_ref, &BottledWaterFillingBatch::invoice_doc_number,
                    &BottledWaterFillingBatch::status, &BottledWaterFillingBatch::currency,
                    &BottledWaterFillingBatch::created_at, &bottledWaterFillingBatchFromJson,
                    &bottledWaterFillingBatchToJson, &HealthVault::getBottledWaterFillingBatches,
                    static_cast<bool (*)(const BottledWaterFillingBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const BottledWaterFillingBatch&)>(&industry::referenceSample),
                    kReleaseFillingBatch);
    return m;
}

} // namespace zuvenika::test::conformance
