#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/TextileDyeHouseMillBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchDyeBatch)(const QString&, TextileDyeHouseMillBatch&, bool, FinancialDocument*,
                                                      QString*) = &AgroVault::verifyColorfastAndInvoiceDyeBatch;

inline MemberRows textileDyeHouseMillBatchRows()
{
    MemberRows m;
    m.families = {
        {"textile_dye_house_batches_",
         industryFamily(industry::kDyeBatchPolicy, &AgroVault::verifyColorfastAndInvoiceDyeBatch)},
    };
    m.outsideDefaults = {
        {"textile_dye_house_batches_", "fabric_and_pantone_shade",
         QString::fromUtf8("100% Combed Cotton Twill · Pantone 19-4052 Navy")},
        {"textile_dye_house_batches_", "yards_dyed_and_finished", 1500},
        {"textile_dye_house_batches_", "rate_per_yard", 140},
        {"textile_dye_house_batches_", "aatcc_wash_colorfastness_grade", 4.5},
        {"textile_dye_house_batches_", "status", "colorfast_cleared_dispatched"},
    };
    m.bookedDefaults = {{"textile_dye_house_batches_", 210000, "1100"}};
    m.names = named(&TextileDyeHouseMillBatch::id, &TextileDyeHouseMillBatch::tenant_id,
                    &TextileDyeHouseMillBatch::dye_batch_number,
                    &TextileDyeHouseMillBatch::garment_buyer_or_apparel_client,
                    &TextileDyeHouseMillBatch::fabric_and_pantone_shade,
                    &TextileDyeHouseMillBatch::yards_dyed_and_finished, &TextileDyeHouseMillBatch::rate_per_yard,
                    &TextileDyeHouseMillBatch::aatcc_wash_colorfastness_grade,
                    &TextileDyeHouseMillBatch::invoice_doc_number, &TextileDyeHouseMillBatch::status,
                    &TextileDyeHouseMillBatch::currency, &TextileDyeHouseMillBatch::created_at,
                    &textileDyeHouseMillBatchFromJson, &textileDyeHouseMillBatchToJson,
                    &AgroVault::getTextileDyeHouseBatches,
                    static_cast<bool (*)(const TextileDyeHouseMillBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const TextileDyeHouseMillBatch&)>(&industry::referenceSample),
                    kDispatchDyeBatch);
    return m;
}

} // namespace zuvenika::test::conformance
