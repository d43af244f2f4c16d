// What the cart is worth: each line priced for the matched customer, the promotions and the
// voucher, the loyalty points and the amount due, all in cents by the rule the sale commit uses.
#include "pages/pos/PosPage.h"

#include "core/Rounding.h"
#include "store/VaultCore.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/sales/CartLine.h"
#include "store/settings/SettingKeys.h"

#include <QCheckBox>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zuvenika {

// A matched customer changes prices in either of two ways: a trimmed tier name other than exactly
// "retail", or a discount above 0.005 percent. An empty tier with a 5 percent discount therefore
// still counts.
bool PosPage::customerTierApplies() const
{
    if (!customerMatched)
        return false;
    const QString tier = matchedCustomer.price_tier.trimmed();
    return (!tier.isEmpty() && tier != QLatin1String("retail")) || matchedCustomer.tier_discount_percent > 0.005;
}

// Works on copies, so cartLines keeps its own prices. The result has one entry per cart line in
// the same order, which openQtyOrBudgetCalculatorDialog relies on when it indexes it by table row.
// When given, lowered has the same length, with 1 where cartLineForCustomer reported a cut.
std::vector<PosCartItem> PosPage::pricedCartLines(std::vector<char>* lowered) const
{
    ensureBuilt();
    std::vector<PosCartItem> priced;
    priced.reserve(cartLines.size());
    if (lowered)
        lowered->assign(cartLines.size(), 0);
    const bool tiered = customerTierApplies();
    for (size_t i = 0; i < cartLines.size(); ++i) {
        if (!tiered) {
            priced.push_back(cartLines[i]);
            continue;
        }
        bool cut = false;
        priced.push_back(cartLineForCustomer(cartLines[i], matchedCustomer, &cut));
        if (lowered)
            (*lowered)[i] = cut;
    }
    return priced;
}

// Adds the voucher to the automatic promotions and caps the sum at the gross. With a gross of
// 1000, automatic promotions of 100 and a voucher worth 50, the voucher is worked out on 900, the
// result is 150 and voucherPart is 50. The outputs are reset before the early return, so a caller
// reads zeros and an empty label for an empty cart.
double PosPage::promotionFor(const std::vector<PosCartItem>& priced, double gross, QString* label,
                             double* voucherBase, double* voucherPart) const
{
    if (label)
        label->clear();
    if (voucherBase)
        *voucherBase = 0;
    if (voucherPart)
        *voucherPart = 0;
    if (!db || priced.empty())
        return 0;
    const QString tenant = core->currentTenantId();
    const double cap = std::max(gross, 0.0);
    QStringList parts;
    QString automatic;
    const double automaticDiscount = core->computeAutoCartPromotions(tenant, priced, &automatic);
    double discount = automaticDiscount;
    if (!automatic.isEmpty())
        parts << automatic;
    if (!appliedVoucherCode.isEmpty()) {
        // The voucher is worked out on what the automatic promotions leave; the sale redeems it on
        // that same amount.
        const double base = std::max(gross - automaticDiscount, 0.0);
        double voucher = 0;
        PromoVoucherRule rule;
        // A refused code adds nothing: the discount and label stay as the automatic promotions
        // left them, and voucherBase stays 0.
        if (core->redeemPromoOrGiftVoucher(tenant, appliedVoucherCode, base, &voucher, &rule, false)) {
            discount += voucher;
            parts << rule.code;
            if (voucherBase)
                *voucherBase = base;
        }
    }
    if (label)
        *label = parts.join(QStringLiteral(" + "));
    // std::clamp needs its upper bound to be no lower than its lower one; cap was floored at 0
    // above, so a negative gross cannot break that.
    const double total = roundHalfAwayFromZero(std::clamp(discount, 0.0, cap), 2);
    // Taken as a difference of two rounded amounts so both parts add up to the total. Automatic
    // 10.004 and voucher 5.004 give 15.01 in total and 10.00 automatic, so the voucher part is
    // 5.01, where rounding it alone would give 5.00.
    if (voucherPart)
        *voucherPart = total - roundHalfAwayFromZero(std::clamp(automaticDiscount, 0.0, cap), 2);
    return total;
}

double PosPage::loyaltyFor(double remaining, int* pointsUsed) const
{
    if (pointsUsed)
        *pointsUsed = 0;
    if (!redeemPointsCheck || !redeemPointsCheck->isChecked() || !customerMatched || matchedCustomer.loyalty_points < 1)
        return 0;
    double value = 1;
    if (db) {
        bool ok = false;
        value = core->getSecret(SettingKeys::loyaltyValuePerPoint, QStringLiteral("1")).toDouble(&ok);
        // The text "nan" or "inf" can parse successfully, so finiteness is checked as well as ok.
        if (!ok || !std::isfinite(value))
            value = 0;
        // Keeps the divisor below above zero: an unreadable, zero or negative setting makes a
        // point worth 0.01.
        value = std::max(value, 0.01);
    }
    // Points pay for what is left once the promotions are taken off, never more.
    if (remaining <= 0.005)
        return 0;
    // The small addition offsets binary division error: 0.3 / 0.1 comes out just under 3 and would
    // otherwise floor to 2 points.
    const double covered = std::floor(remaining / value + 1e-9);
    // The minimum is taken as a double before the cast, so a very large covered count cannot
    // overflow int.
    const int used = int(std::min<double>(matchedCustomer.loyalty_points, covered));
    if (used < 1)
        return 0;
    if (pointsUsed)
        *pointsUsed = used;
    return roundHalfAwayFromZero(used * value, 2);
}

// The order matters: promotions need the undiscounted gross, and points may only cover what the
// promotions leave. The last call then works out the totals with both amounts.
CartTotals PosPage::totalsOf(const std::vector<PosCartItem>& priced, QString* promoLabel, int* pointsUsed) const
{
    const double gross = cartTotalsOf(priced, 0, 0).gross;
    const double promotion = promotionFor(priced, gross, promoLabel);
    const double loyalty = loyaltyFor(gross - promotion, pointsUsed);
    return cartTotalsOf(priced, promotion, loyalty);
}

CartTotals PosPage::currentCartTotals() const
{
    ensureBuilt();
    return totalsOf(pricedCartLines(), nullptr, nullptr);
}

double PosPage::currentCartGrossTotal() const
{
    ensureBuilt();
    return cartTotalsOf(pricedCartLines(), 0, 0).gross;
}

double PosPage::currentPromoDiscount(QString* label) const
{
    ensureBuilt();
    const std::vector<PosCartItem> priced = pricedCartLines();
    return promotionFor(priced, cartTotalsOf(priced, 0, 0).gross, label);
}

// Follows the same steps as totalsOf, so the points reported here match those behind the grand
// total.
double PosPage::currentLoyaltyDiscount(int* pointsUsed) const
{
    ensureBuilt();
    const std::vector<PosCartItem> priced = pricedCartLines();
    const double gross = cartTotalsOf(priced, 0, 0).gross;
    return loyaltyFor(gross - promotionFor(priced, gross, nullptr), pointsUsed);
}

double PosPage::currentCartGrandTotal() const
{
    ensureBuilt();
    return currentCartTotals().grandTotal;
}

} // namespace zuvenika
