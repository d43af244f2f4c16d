/*
 * Answers whether a promotion rule has expired and whether it is a gift voucher.
 */
#include "store/families/counter/PromoVoucherRule.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(PromoVoucherRule, promoVoucherRule, ZUVENIKA_PROMO_VOUCHER_RULE)

bool PromoVoucherRule::isExpiredOn(const QDate& day) const
{
    // Cutting to ten characters lets a full timestamp pass as a date. Empty or unreadable text
    // gives an invalid date, which never expires.
    const QDate expiry = QDate::fromString(expires_at.trimmed().left(10), Qt::ISODate);
    return expiry.isValid() && expiry < day;
}

bool PromoVoucherRule::isGiftVoucher() const
{
    return rule_type == QLatin1String("voucher") || rule_type == QLatin1String("gift_voucher");
}

} // namespace zuvenika
