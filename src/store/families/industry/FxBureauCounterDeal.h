#pragma once

#include "store/families/industry/IndustryPolicy.h"

namespace zuvenika {

// One over-the-counter cash exchange with a walk-in client: foreign currency sold to the client or
// bought from them at the desk's rate, against a mid reference rate whose difference is the
// bureau's spread.
#define ZUVENIKA_FX_BUREAU_COUNTER_DEAL(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, deal_number)         /* "FX-BUR-0001" */ \
    F(Text, customer_name) \
    F(Text, customer_kyc_doc)   /* passport or other identity document */ \
    F(Text, deal_side, "sell_foreign") /* or "buy_foreign" */ \
    F(Text, foreign_currency, "USD") \
    F(Number, foreign_amount) \
    F(Number, counter_rate, 131.5) /* base currency per unit of foreign currency, at the desk */ \
    F(Number, mid_reference_rate, 129) \
    F(Text, spread_receipt_number) /* empty when no receipt was issued for the spread */ \
    F(Text, base_currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(FxBureauCounterDeal, fxBureauCounterDealFromJson, fxBureauCounterDealToJson,
                       ZUVENIKA_FX_BUREAU_COUNTER_DEAL, kFxBureauCounterDeals, kFxBureauDealPolicy);

// The bureau's spread on a deal, in its base currency, never below 0: mid less counter rate for a
// purchase from the client, counter less mid rate for any other side.
double fxBureauSpread(const FxBureauCounterDeal& deal);

} // namespace zuvenika
