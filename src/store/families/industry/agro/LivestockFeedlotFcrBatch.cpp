// Livestock feedlot batches: a batch enrolled, or harvested with its dressed meat taken into the
// cold room as a new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"

#include <algorithm>

namespace zuvenika {

using FeedlotBatch = LivestockFeedlotFcrBatch;

ZUVENIKA_RECORD_DEFINE(LivestockFeedlotFcrBatch, ZUVENIKA_LIVESTOCK_FEEDLOT_FCR_BATCH);

namespace {

constexpr const char* kEnterFeedlotBatch =
    "Enter flock/herd title, head count, valid mortality, feed consumed (kg), and live weight (kg).";

// Multiplying by 100.0 avoids integer division: 12 dead of 500 give 2.4. A batch without heads
// gives 0 instead of dividing by zero.
double mortalityPercent(const FeedlotBatch& b)
{
    return b.initial_head_count >= 1 ? std::max(b.mortality_count, 0) * 100.0 / b.initial_head_count : 0;
}

} // namespace

double livestockLiveHarvestKg(const FeedlotBatch& b)
{
    // A negative death count is read as 0 and cannot add animals. With 500 heads, 20 dead and 2.5
    // kg on average, 480 survivors weigh 1,200 kg live.
    const int survivors = std::max(b.initial_head_count - std::max(b.mortality_count, 0), 0);
    return std::max(b.average_live_harvest_weight_kg, 0.0) * survivors;
}

double livestockFeedConversionRatio(const FeedlotBatch& b)
{
    const double live = livestockLiveHarvestKg(b);
    // Feed over live weight: 2,160 kg of feed for 1,200 kg live is 1.80. At 0.01 kg live or less
    // the result is 0, which here means no ratio, not a good one.
    return live > 0.01 ? std::max(b.total_feed_consumed_kg, 0.0) / live : 0;
}

double livestockDressedKg(const FeedlotBatch& b)
{
    // The recovery is held between 10 % and 100 %: 72 % of 1,200 kg live is 864 kg, an entered 5 %
    // counts as 10 % and gives 120 kg, and 130 % cannot yield more than the live weight.
    return livestockLiveHarvestKg(b) * std::clamp(b.dressed_meat_recovery_pct / 100, 0.1, 1.0);
}

// The starting status is the harvested one, and the step below changes it for a batch that is only
// enrolled. These rules know nothing of that choice, so an enrolment needs feed and live weight
// too.
const FamilySpec<FeedlotBatch> kLivestockFeedlotBatches{
    .family = FamilyRegistry::livestockFeedlotBatches, .initialStatus = kLivestockFeedlotFcrBatchHarvestedToColdroom,
    .require = {{.texts = {&FeedlotBatch::flock_or_herd_title},
                 .above = {{&FeedlotBatch::total_feed_consumed_kg, 0.01},
                           {&FeedlotBatch::average_live_harvest_weight_kg, 0.01}},
                 .message = kEnterFeedlotBatch}},
    .audit = {.type = "livestock_fcr_batch_logged", .summary = [](const FeedlotBatch& b) {
                  return QStringLiteral("Logged %1 (%2 · FCR %3 · %4% mortality)")
                      .arg(b.batch_number, b.flock_or_herd_title, fixed(livestockFeedConversionRatio(b), 2),
                           fixed(mortalityPercent(b), 1));
              }}};
// No document field is named, as a batch is taken into stock here and not billed.
const Policy<FeedlotBatch> industry::kLivestockFeedlotPolicy{.spec = kLivestockFeedlotBatches,
                                                             .party = &FeedlotBatch::flock_or_herd_title};
ZUVENIKA_FAMILY_GET(AgroVault::getLivestockFeedlotBatches, kLivestockFeedlotBatches);
SharedRecords<FeedlotBatch> sharedLivestockFeedlotBatches(const VaultCore& store, const QString& tenantId)
{
    return FamilyList<FeedlotBatch>::shared(store, kLivestockFeedlotBatches, tenantId);
}

bool AgroVault::enrollOrHarvestLivestockFcrBatch(const QString& tenantId, FeedlotBatch& batch, bool harvest,
                                                 QString* error)
{
    // Deaths must stay below the head count, so at least one animal survives and the live weight
    // cannot fall to 0 for lack of survivors.
    const auto counted = [error](FamilyList<FeedlotBatch>&, FeedlotBatch& b) {
        return (b.initial_head_count >= 1 && b.mortality_count >= 0 && b.mortality_count < b.initial_head_count)
            || failWith(error, QString::fromUtf8(kEnterFeedlotBatch));
    };
    const auto harvested = [&](FamilyList<FeedlotBatch>& list, FeedlotBatch& b) {
        // Enrolment ends here, before takeIn, so no meat enters stock while the animals are still
        // growing.
        if (!harvest) {
            b.status = QString::fromLatin1(kLivestockFeedlotFcrBatchGrowing);
            return true;
        }
        // The floored cost is also the lowest selling price: cost 400 with price 350 is stocked at
        // 400. The quantity is the dressed weight, not the live one.
        const double cost = std::max(b.unit_cost_per_dressed_kg, 0.0);
        return takeIn(core(), list.tenant(),
                      {.sku = QStringLiteral("LVS-") + b.batch_number,
                       .name = QStringLiteral("Dressed Harvest — %1 (%2)").arg(b.flock_or_herd_title, b.batch_number),
                       .quantity = livestockDressedKg(b), .price = std::max(b.selling_price_per_dressed_kg, cost),
                       .cost = cost},
                      b.currency, &b.harvested_item_id, error);
    };
    // Both kinds of entry go through the same create call; the harvest choice reaches it only
    // through the step's capture.
    return FamilyList<FeedlotBatch>::create(core(), kLivestockFeedlotBatches, tenantId, batch, error,
                                            {.check = counted, .step = harvested});
}

} // namespace zuvenika
