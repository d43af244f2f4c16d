// The currency bureau's counter deals: each deal numbered and kept, the spread above a cent taken
// as a paid receipt, and an audit event, all in one commit.
#include "store/families/FamilyOperations.h"
#include "store/families/industry/FxBureauCounterDeal.h"
#include "store/families/industry/IndustryPolicy.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(FxBureauCounterDeal, ZUVENIKA_FX_BUREAU_COUNTER_DEAL);

namespace {

using Deal = FxBureauCounterDeal;

// Puts side, currency and amount in one fixed order, so the audit summary and the receipt's notes
// word the trade alike.
QString dealTrade(const Deal& d)
{
    return QStringLiteral("%1 %2 %3").arg(d.deal_side, d.foreign_currency, familyAmount(d.foreign_amount));
}

} // namespace

// A deal needs more than 0.005 of foreign currency and a counter rate above 0. A blank client name
// becomes the walk-in name, and the deal's currency is the base one, in which the spread is
// reckoned.
const FamilySpec<Deal> kFxBureauCounterDeals{
    .family = FamilyRegistry::fxBureauCounterDeals,
    .currency = &Deal::base_currency,
    .blank = {{&Deal::customer_name, "Walk-in FX Client"}},
    .require = {{.above = {{&Deal::foreign_amount, 0.005}, {&Deal::counter_rate, 0}},
                 .message = "Foreign currency amount and counter exchange rate must be positive."}},
    .audit = {.type = "fx_bureau_counter_deal", .summary = [](const Deal& d) {
                  // The record has no field for the spread, so it is worked out again from the
                  // rates here, by the same function that gives the receipt its amount.
                  return QStringLiteral("Executed %1 (%2 · Spread Profit %3 %4)")
                      .arg(d.deal_number, dealTrade(d), d.base_currency, familyAmount(fxBureauSpread(d)));
              }}};
// The spread receipt's amount is the deal's spread (fxBureauSpread), in cash.
const industry::Policy<Deal> industry::kFxBureauDealPolicy{.spec = kFxBureauCounterDeals, .party = &Deal::customer_name,
                                                          .above = 0.005, .variant = industry::Variant::Receipt,
                                                          .fallbackMethod = "Cash",
                                                          .document = &Deal::spread_receipt_number};
ZUVENIKA_FAMILY_GET(VaultCore::getFxBureauCounterDeals, kFxBureauCounterDeals);

double fxBureauSpread(const Deal& deal)
{
    // Selling at 131.5 against a mid of 129 gives 2.5 per unit, so 100 units earn 250; buying at
    // 127 gives 2 per unit and 200. Only the exact text "buy_foreign" takes the first branch.
    const double perUnit = deal.deal_side == QLatin1String("buy_foreign") ? deal.mid_reference_rate - deal.counter_rate
                                                                           : deal.counter_rate - deal.mid_reference_rate;
    // Selling 100 units at 128 against a mid of 129 comes to -100 and is returned as 0, so a deal
    // made at a loss issues no receipt.
    return std::max(0.0, deal.foreign_amount * perUnit);
}

bool VaultCore::executeFxBureauCounterDeal(const QString& tenantId, Deal& deal, FinancialDocument* receipt,
                                           QString* error)
{
    // Both rates go into the notes, so the spread can be worked out again from the receipt alone.
    // The deal number is read from the deal passed in when this runs, not captured beforehand.
    const auto notes = [](const Deal& d) {
        return QStringLiteral("FX Bureau %1 (%2 @ %3 vs Mid %4)")
            .arg(d.deal_number, dealTrade(d), familyAmount(d.counter_rate), familyAmount(d.mid_reference_rate));
    };
    const auto line = [](const Deal& d) {
        return d.deal_number + QStringLiteral(" — Realized FX Counter Spread Margin (") + d.foreign_currency + u')';
    };
    // A cent and its rounding noise issue no receipt.
    const FamilyDocument<Deal> spreadReceipt{.amount = fxBureauSpread, .above = 0.01 + 1e-9,
                                             .customer = &Deal::customer_name, .method = QStringLiteral("Cash"),
                                             .notes = notes, .line = line, .unit = "fx",
                                             .number = &Deal::spread_receipt_number, .out = receipt,
                                             .kind = industry::kFxBureauDealPolicy.money};
    // A deal at exactly the mid rate has a spread of 0: it is still kept, without a receipt.
    return FamilyList<Deal>::create(*this, kFxBureauCounterDeals, tenantId, deal, error, {.document = spreadReceipt});
}

} // namespace zuvenika
