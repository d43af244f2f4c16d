// Sawmill kiln batches: a batch logged into the kiln, probed until dry, and released to the yard as
// a new item of its sawn volume. A probe the kiln gate blocks keeps its reading, with its warning
// event, and is refused.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

using KilnBatch = SawmillRecoveryKilnBatch;

ZUVENIKA_RECORD_DEFINE(SawmillRecoveryKilnBatch, ZUVENIKA_SAWMILL_RECOVERY_KILN_BATCH);

double sawmillRecoveryPercent(const KilnBatch& b)
{
    return b.roundwood_input_cubic_m > 0.001 ? b.sawn_timber_output_cubic_m / b.roundwood_input_cubic_m * 100 : 0;
}

const FamilySpec<KilnBatch> kSawmillKilnBatches{
    .family = FamilyRegistry::sawmillKilnBatches, .initialStatus = kSawmillRecoveryKilnBatchInKilnSeasoning,
    .notFound = "Sawmill kiln batch not found.",
    .require = {{.texts = {&KilnBatch::species_and_grade},
                 .above = {{&KilnBatch::roundwood_input_cubic_m, 0.005}, {&KilnBatch::sawn_timber_output_cubic_m, 0.005}},
                 .message = "Enter timber species/grade, roundwood input (m³), and sawn recovery (m³)."}},
    .guard = {.member = &KilnBatch::status, .never = {kSawmillRecoveryKilnBatchReleasedToYard},
              .message = "This seasoned timber batch is already in the retail yard."},
    .audit = {.type = "sawmill_batch_logged", .summary = [](const KilnBatch& b) {
                  return QStringLiteral("Sawn %1 (%2 · %3% recovery · %4% MC)")
                      .arg(b.batch_number, b.species_and_grade, fixed(sawmillRecoveryPercent(b), 1),
                           fixed(b.current_moisture_percent, 1));
              }}};
const Policy<KilnBatch> industry::kSawmillKilnPolicy{.spec = kSawmillKilnBatches, .party = &KilnBatch::species_and_grade};
ZUVENIKA_FAMILY_GET(AgroVault::getSawmillKilnBatches, kSawmillKilnBatches);

bool AgroVault::logSawmillRecoveryBatch(const QString& tenantId, KilnBatch& batch, QString* error)
{
    return FamilyList<KilnBatch>::create(core(), kSawmillKilnBatches, tenantId, batch, error, {});
}

bool AgroVault::updateKilnMoistureOrReleaseToYard(const QString& tenantId, const QString& batchId,
                                                  double moisturePercent, bool release, QString* error)
{
    // A reading that is no number is kept as no reading, and never releases the batch.
    const double reading = std::isnan(moisturePercent) ? moisturePercent : std::max(moisturePercent, 0.0);
    QString refusal;
    const auto probe = [&](FamilyList<KilnBatch>& list, KilnBatch& b) {
        b.current_moisture_percent = reading;
        if (release && !(reading <= b.target_kiln_moisture_percent + 0.01)) {
            refusal = QStringLiteral("Kiln Gate Blocked: Timber moisture is %1 vs target <= %2% — continue kiln "
                                     "seasoning!")
                          .arg(std::isnan(reading) ? QStringLiteral("not measured") : fixed(reading, 1) + u'%',
                               fixed(b.target_kiln_moisture_percent, 1));
            return auditKeptRefusal(core(), list.tenant(), b.batch_number, refusal, error);
        }
        if (release) {
            const double price = b.sawn_unit_selling_price_per_cubic_m;
            if (!takeIn(core(), list.tenant(),
                        {.sku = b.batch_number, .name = b.species_and_grade.trimmed() + QStringLiteral(" [Kiln-Dried]"),
                         .unit = "m3", .quantity = b.sawn_timber_output_cubic_m, .price = price, .cost = 0.55 * price},
                        b.currency, &b.released_item_id, error))
                return false;
            b.status = QString::fromLatin1(kSawmillRecoveryKilnBatchReleasedToYard);
        }
        return FamilyPostings::audit(
            core(), list.tenant(), QStringLiteral("sawmill_kiln_updated"), QStringLiteral("info"),
            QStringLiteral("Updated %1 -> %2 (%3% MC)").arg(b.batch_number, b.status, fixed(reading, 1)), error);
    };
    const bool saved = FamilyList<KilnBatch>::update(core(), kSawmillKilnBatches, tenantId, batchId, nullptr, error,
                                                     {.step = probe});
    return saved && (refusal.isEmpty() || failWith(error, refusal));
}

} // namespace zuvenika
