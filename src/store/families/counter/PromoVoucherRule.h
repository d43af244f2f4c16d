#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One promotion or voucher rule: a code the cashier types (a percentage or an amount off), a gift
// voucher with a balance spent over several sales, or an automatic promotion (buy X get Y free,
// happy hour). Defaults come from the record's field table.
struct PromoVoucherRule
{
    PromoVoucherRule();

    QString id;
    QString tenant_id;
    QString code; // trimmed and upper case; empty only for the automatic types
    QString title;
    QString rule_type; // "percent_code", "fixed_code", "voucher", "gift_voucher", "bogo", "happy_hour"
    double value;
    double remaining_balance;
    QString target_item_id; // buy-X-get-Y: the one item it applies to; empty: every line
    int buy_qty;
    int free_qty;
    int start_hour; // happy hour, local time, inclusive window
    int end_hour;
    QString expires_at; // its first ten characters are a "yyyy-MM-dd" date; empty: never
    bool is_active;
    QString created_at;

    // Whether the expiry is a valid date strictly before the day: a rule still applies on its last day.
    bool isExpiredOn(const QDate& day) const;
    bool isGiftVoucher() const;
};

PromoVoucherRule promoVoucherRuleFromJson(const QJsonObject& obj);
QJsonObject promoVoucherRuleToJson(const PromoVoucherRule& rule);

} // namespace zuvenika
