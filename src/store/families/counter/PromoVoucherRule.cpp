#include "store/families/counter/PromoVoucherRule.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Rule = PromoVoucherRule;
const json::FieldRow<Rule> kRuleFields[] = {
    json::text("id", &Rule::id),
    json::text("tenant_id", &Rule::tenant_id),
    json::text("code", &Rule::code),
    json::text("title", &Rule::title),
    json::text("rule_type", &Rule::rule_type, "percent_code"),
    json::number("value", &Rule::value),
    json::number("remaining_balance", &Rule::remaining_balance),
    json::text("target_item_id", &Rule::target_item_id),
    json::whole("buy_qty", &Rule::buy_qty, 2, 1),
    json::whole("free_qty", &Rule::free_qty, 1, 1),
    json::whole("start_hour", &Rule::start_hour, 16),
    json::whole("end_hour", &Rule::end_hour, 19),
    json::text("expires_at", &Rule::expires_at),
    json::flag("is_active", &Rule::is_active, true),
    json::text("created_at", &Rule::created_at),
};

} // namespace

PromoVoucherRule::PromoVoucherRule()
{
    json::setDefaults<Rule>(*this, kRuleFields);
}

bool PromoVoucherRule::isExpiredOn(const QDate& day) const
{
    const QDate expiry = QDate::fromString(expires_at.trimmed().left(10), Qt::ISODate);
    return expiry.isValid() && expiry < day;
}

bool PromoVoucherRule::isGiftVoucher() const
{
    return rule_type == QLatin1String("voucher") || rule_type == QLatin1String("gift_voucher");
}

PromoVoucherRule promoVoucherRuleFromJson(const QJsonObject& obj)
{
    PromoVoucherRule rule;
    json::readRecord<Rule>(obj, rule, kRuleFields);
    return rule;
}

QJsonObject promoVoucherRuleToJson(const PromoVoucherRule& rule)
{
    return json::writeRecord<Rule>(rule, kRuleFields);
}

} // namespace zuvenika
