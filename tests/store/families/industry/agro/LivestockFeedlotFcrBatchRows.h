#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kFeedlot)(const QString&, LivestockFeedlotFcrBatch&, bool,
                                             QString*) = &AgroVault::enrollOrHarvestLivestockFcrBatch;

inline MemberRows livestockFeedlotFcrBatchRows()
{
    MemberRows m;
    m.families = {
        {"livestock_feedlot_batches_",
         industryFamilyWithoutDocument(industry::kLivestockFeedlotPolicy,
                                       [](VaultDatabase& db, const QString& tenant, LivestockFeedlotFcrBatch& b,
                                          QString* error) {
                                           return faceOf<AgroVault>(db).enrollOrHarvestLivestockFcrBatch(tenant, b, true, error);
                                       })},
    };
    m.outsideDefaults = {
        {"livestock_feedlot_batches_", "batch_number", ""},
        {"livestock_feedlot_batches_", "flock_or_herd_title", ""},
        {"livestock_feedlot_batches_", "initial_head_count", 500},
        {"livestock_feedlot_batches_", "mortality_count", 15},
        {"livestock_feedlot_batches_", "total_feed_consumed_kg", 1850},
        {"livestock_feedlot_batches_", "average_live_harvest_weight_kg", 2.1},
        {"livestock_feedlot_batches_", "dressed_meat_recovery_pct", 72},
        {"livestock_feedlot_batches_", "unit_cost_per_dressed_kg", 260},
        {"livestock_feedlot_batches_", "selling_price_per_dressed_kg", 420},
        {"livestock_feedlot_batches_", "harvested_item_id", ""},
        {"livestock_feedlot_batches_", "status", "harvested_to_coldroom"},
        {"livestock_feedlot_batches_", "currency", "KES"},
    };
    m.names = named(&livestockFeedlotFcrBatchFromJson, &livestockFeedlotFcrBatchToJson,
                    &AgroVault::getLivestockFeedlotBatches, &livestockLiveHarvestKg, &livestockFeedConversionRatio,
                    &livestockDressedKg, kFeedlot);
    return m;
}

} // namespace zuvenika::test::conformance
