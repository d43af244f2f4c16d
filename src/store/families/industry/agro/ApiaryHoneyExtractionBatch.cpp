// Apiary honey extraction: honey dry enough to keep is paid for as raw comb and its jars taken into
// stock as a new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

using HoneyBatch = ApiaryHoneyExtractionBatch;

ZUVENIKA_RECORD_DEFINE(ApiaryHoneyExtractionBatch, ZUVENIKA_APIARY_HONEY_EXTRACTION_BATCH);

namespace {

constexpr const char* kEnterHoney =
    "Enter beekeeper/apiary name, raw comb kg, extracted clean honey kg (<= comb kg), and buy rate.";

// The beekeeper is paid for the comb, not for the honey extracted from it.
double honeyPayout(const HoneyBatch& h)
{
    // Negative weights or rates count as zero, so they cannot turn the payout negative. The
    // default 80 kg at 450 pays 36000.
    return std::max(h.raw_comb_delivered_kg, 0.0) * std::max(h.buy_rate_per_raw_comb_kg, 0.0);
}

} // namespace

int apiaryHoneyJars(const HoneyBatch& h)
{
    // Written as negated comparisons so that NaN is turned away too, before the division. With the
    // defaults, 60 kg in 500 g jars is 60000 / 500 = 120 jars.
    if (!(h.extracted_clean_honey_kg > 0.001) || !(h.jar_net_weight_grams > 0.01))
        return 0;
    // The small allowance keeps a jar that fills exactly from being lost to rounding.
    return int(std::floor(h.extracted_clean_honey_kg * 1000 / h.jar_net_weight_grams + 1e-9));
}

// Both the getter and the create call below use this spec. The jar weight is not among the
// required figures, so a batch may pass these rules and still yield 0 jars.
const FamilySpec<HoneyBatch> kApiaryHoneyBatches{
    .family = FamilyRegistry::apiaryHoneyBatches, .initialStatus = kApiaryHoneyExtractionBatchBottledQcPassed,
    .require = {{.texts = {&HoneyBatch::beekeeper_or_apiary_name},
                 .above = {{&HoneyBatch::raw_comb_delivered_kg, 0.01}, {&HoneyBatch::extracted_clean_honey_kg, 0.01},
                           {&HoneyBatch::buy_rate_per_raw_comb_kg, 0.01}},
                 .message = kEnterHoney}},
    .audit = {.type = "apiary_honey_batch_bottled", .summary = [](const HoneyBatch& h) {
                  // Jars and payout are recomputed by the same helpers the posting uses, so the
                  // audit line agrees with the bill and stock. The percent sign after %2 is
                  // literal.
                  return QStringLiteral("Extracted %1 (%2% moisture · %3 jars · Payout %4)")
                      .arg(h.batch_number, fixed(h.moisture_refractometer_pct, 1), QString::number(apiaryHoneyJars(h)),
                           fixed(honeyPayout(h), 0));
              }}};
const Policy<HoneyBatch> industry::kApiaryHoneyPolicy{.spec = kApiaryHoneyBatches,
                                                      .party = &HoneyBatch::beekeeper_or_apiary_name,
                                                      .document = &HoneyBatch::payout_voucher_ref};
ZUVENIKA_FAMILY_GET(AgroVault::getApiaryHoneyBatches, kApiaryHoneyBatches);

// The limit is the batch's own, so the gate is written out rather than as bounds.
bool industry::passesGate(const HoneyBatch& h)
{
    // A reading of zero or less fails, so a batch without a measurement does not pass. The 0.0001
    // absorbs rounding: against a limit of 20, 20.0 passes and 20.1 does not.
    return h.moisture_refractometer_pct > 0 && h.moisture_refractometer_pct <= h.max_safe_moisture_pct + 0.0001;
}
QString industry::referenceSample(const HoneyBatch&)
{
    // This gate tests moisture alone, so there is no certificate reference to give a sample of.
    return {};
}

// Hands create two callbacks: one refuses a bad batch, the other posts the payout and the stock.
// Both capture locals and the error pointer by reference, so they must not outlive this call.
bool AgroVault::extractHoneyQcPayAndBottleStock(const QString& tenantId, HoneyBatch& batch, bool enforceComplianceGate,
                                                const QString& paymentMethod, ExpenseBill* billOut, QString* error)
{
    const auto valid = [&](FamilyList<HoneyBatch>&, HoneyBatch& h) {
        // Honey cannot outweigh the comb it came from. This holds even with the compliance gate
        // switched off.
        if (h.extracted_clean_honey_kg > h.raw_comb_delivered_kg + 0.0001)
            return failWith(error, QString::fromUtf8(kEnterHoney));
        // With enforceComplianceGate false, the moisture reading is not tested at all.
        return !enforceComplianceGate || passesGate(h)
            || failWith(error, QStringLiteral("Honey Moisture QC Blocked: Refractometer reading %1% exceeds safe "
                                              "fermentation limit %2%.")
                                   .arg(fixed(h.moisture_refractometer_pct, 1), fixed(h.max_safe_moisture_pct, 1)));
    };
    ExpenseBill bill;
    const auto post = [&](FamilyList<HoneyBatch>& list, HoneyBatch& h) {
        // Counted once, so the voucher notes and the stock quantity show the same number.
        const int jars = apiaryHoneyJars(h);
        const Payout payout{
            .vendor = h.beekeeper_or_apiary_name, .amount = honeyPayout(h),
            .notes = QStringLiteral("Apiary Raw Comb Purchase %1 — %2 kg comb -> %3 kg honey (%4% moisture · %5 jars)")
                         .arg(h.batch_number, fixed(h.raw_comb_delivered_kg, 1), fixed(h.extracted_clean_honey_kg, 1),
                              fixed(h.moisture_refractometer_pct, 1), QString::number(jars)),
            .failure = "Failed to post beekeeper raw comb acquisition voucher."};
        // The addresses of the record's own fields are passed so that the voucher reference and
        // stock item id land on the batch itself. The price is raised to at least 1: 950 stays as
        // it is, 0 becomes 1.
        return buyIn(core(), list.tenant(), payout,
                     {.sku = QStringLiteral("HNY-") + h.batch_number,
                           .name = QStringLiteral("Pure %1 Honey (%2g Jar · %3)")
                                       .arg(h.floral_source_and_region, fixed(h.jar_net_weight_grams, 0), h.batch_number),
                           .unit = "jars", .quantity = double(jars), .price = std::max(h.retail_price_per_jar, 1.0)},
                     paymentMethod, h.currency, &h.payout_voucher_ref, &bill, &h.bottled_stock_item_id, error);
    };
    return postedOut(FamilyList<HoneyBatch>::create(core(), kApiaryHoneyBatches, tenantId, batch, error,
                                                    {.check = valid, .step = post}),
                     billOut, bill);
}

} // namespace zuvenika
