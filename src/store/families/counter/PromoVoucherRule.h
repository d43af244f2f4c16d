#pragma once

#include "store/frame/FamilySpec.h"

#include <QDate>

namespace zuvenika {

// One promotion or voucher rule: a code the cashier types (a percentage or an amount off), a gift
// voucher with a balance spent over several sales, or an automatic promotion (buy X get Y free,
// happy hour). Defaults come from the record's field list.
#define ZUVENIKA_PROMO_VOUCHER_RULE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Text, code) /* trimmed and upper case; empty only for the automatic types */ \
    F(Text, title) \
    /* "percent_code", "fixed_code", "voucher", "gift_voucher", "bogo", "happy_hour" */ \
    F(Text, rule_type, "percent_code") \
    F(Number, value) \
    F(Number, remaining_balance) \
    F(Text, target_item_id) /* buy-X-get-Y: the one item it applies to; empty: every line */ \
    F(Whole, buy_qty, 2, 1) \
    F(Whole, free_qty, 1, 1) \
    F(Whole, start_hour, 16) /* happy hour, local time, inclusive window */ \
    F(Whole, end_hour, 19) \
    F(Text, expires_at) /* its first ten characters are a "yyyy-MM-dd" date; empty: never */ \
    F(Flag, is_active, true) \
    F(Text, created_at)
struct PromoVoucherRule
{
    ZUVENIKA_RECORD(PromoVoucherRule, ZUVENIKA_PROMO_VOUCHER_RULE);

    // Whether the expiry is a valid date strictly before the day: a rule still applies on its last day.
    bool isExpiredOn(const QDate& day) const;
    bool isGiftVoucher() const;
};
ZUVENIKA_FAMILY_CODEC(PromoVoucherRule, promoVoucherRuleFromJson, promoVoucherRuleToJson, kPromoVoucherRules);

} // namespace zuvenika
