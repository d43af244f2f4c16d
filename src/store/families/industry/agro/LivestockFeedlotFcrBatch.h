#pragma once

#include "core/AppConstants.h"
#include "store/frame/SharedRecords.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kLivestockFeedlotFcrBatchGrowing[] = "growing";
inline constexpr char kLivestockFeedlotFcrBatchHarvestedToColdroom[] = "harvested_to_coldroom";

class VaultCore;

// A feedlot's flock or herd: its head count and losses, the feed it ate and its live weight at
// harvest; a harvest takes the dressed meat into the cold room as a new stock item.
#define ZUVENIKA_LIVESTOCK_FEEDLOT_FCR_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "LVS-FCR-0001" */ \
    F(Text, flock_or_herd_title) \
    F(Whole, initial_head_count, 500, 1) \
    F(Whole, mortality_count, 15, 0) \
    F(Number, total_feed_consumed_kg, 1850) \
    F(Number, average_live_harvest_weight_kg, 2.1) \
    F(Number, dressed_meat_recovery_pct, 72) /* applied within 10..100 */ \
    F(Number, unit_cost_per_dressed_kg, 260) \
    F(Number, selling_price_per_dressed_kg, 420) \
    F(Text, harvested_item_id) \
    F(Text, status, kLivestockFeedlotFcrBatchHarvestedToColdroom) /* or "growing" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(LivestockFeedlotFcrBatch, livestockFeedlotFcrBatchFromJson, livestockFeedlotFcrBatchToJson,
                       ZUVENIKA_LIVESTOCK_FEEDLOT_FCR_BATCH, kLivestockFeedlotBatches, kLivestockFeedlotPolicy);

// The survivors' live weight at harvest, in kg.
double livestockLiveHarvestKg(const LivestockFeedlotFcrBatch& batch);
// Feed eaten per kg of live weight harvested; 0 when no more than 0.01 kg was harvested.
double livestockFeedConversionRatio(const LivestockFeedlotFcrBatch& batch);
// The dressed meat of the live weight, in kg.
double livestockDressedKg(const LivestockFeedlotFcrBatch& batch);

// The getter's records as the store's cache keeps them, shared rather than copied (a register's
// fill reads them at every refresh).
SharedRecords<LivestockFeedlotFcrBatch> sharedLivestockFeedlotBatches(const VaultCore& store, const QString& tenantId);

} // namespace zuvenika
