// Promotion and voucher rules: codes typed at the counter, gift vouchers spent down over several
// sales, and the automatic promotions (buy X get Y free, happy hour) the checkout totals.
#include "core/Clock.h"
#include "store/families/FamilyOperations.h"
#include "store/families/counter/PromoVoucherRule.h"
#include "store/sales/CartLine.h"
#include "store/sales/PosCartItem.h"
#include "store/staff/ActionRights.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(PromoVoucherRule, ZUVENIKA_PROMO_VOUCHER_RULE);

// The expiry day itself still counts: a rule with 2024-05-31 is good on that day and expired on 1
// June. A blank or unparsable date gives an invalid QDate, so such a rule does not expire.
bool PromoVoucherRule::isExpiredOn(const QDate& day) const
{
    // The first ten characters are the yyyy-MM-dd part, so a stored date with a time behind it
    // parses too.
    const QDate expiry = QDate::fromString(expires_at.trimmed().left(10), Qt::ISODate);
    return expiry.isValid() && expiry < day;
}

// Both spellings carry a balance that is spent down. Saving, auditing and redeeming branch on this
// test, so a further stored-value type has to be added here and in isCodeType.
bool PromoVoucherRule::isGiftVoucher() const
{
    return rule_type == QLatin1String("voucher") || rule_type == QLatin1String("gift_voucher");
}

namespace {

using Rules = FamilyList<PromoVoucherRule>;

// Types that redeemPromoOrGiftVoucher accepts. bogo and happy_hour are absent, so a code on such a
// rule does not redeem it; computeAutoCartPromotions applies those from the cart.
bool isCodeType(const QString& type)
{
    return type == QLatin1String("percent_code") || type == QLatin1String("fixed_code")
        || type == QLatin1String("voucher") || type == QLatin1String("gift_voucher");
}

// Gift vouchers are stored money: every new one and every change of a balance is in the audit log.
bool auditGiftVoucher(VaultCore& store, const QString& tenant, const PromoVoucherRule& rule, double before)
{
    return FamilyPostings::audit(store, tenant, QStringLiteral("gift_voucher_saved"), QStringLiteral("warning"),
                                 QStringLiteral("%1 (%2): balance %3 -> %4")
                                     .arg(rule.code, rule.rule_type, familyAmount(before),
                                          familyAmount(rule.remaining_balance)),
                                 nullptr);
}

} // namespace

const FamilySpec<PromoVoucherRule> kPromoVoucherRules{.family = FamilyRegistry::promoVoucherRules};

ZUVENIKA_FAMILY_GET(VaultCore::getPromoVoucherRules, kPromoVoucherRules);

// Permission is checked before the code, and the first refusal is the one reported. After that the
// rule is normalised, matched against the stored ones and audited inside the step, so a failed
// audit makes the step fail.
bool VaultCore::upsertPromoVoucherRule(const QString& tenantId, PromoVoucherRule& rule, QString* error)
{
    // Money made out of nothing: only who runs promotions, on every way here.
    QString refused = ActionRights::refusal(*this, QStringLiteral("promotion.save"));
    // Automatic rules are found by type, not by a typed code, so they may be saved without one.
    const bool automatic = rule.rule_type == QLatin1String("happy_hour") || rule.rule_type == QLatin1String("bogo");
    if (refused.isEmpty() && rule.code.trimmed().isEmpty() && !automatic)
        refused = QStringLiteral("Type a code for this rule.");
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    return Rules::create(
        *this, kPromoVoucherRules, tenantId, rule, error,
        {.step =
             [&](Rules& rules, PromoVoucherRule& done) {
                 // Must come before the lookup below, which compares codes case-sensitively: "
                 // summer10 " becomes "SUMMER10" and then finds its stored rule.
                 done.code = done.code.trimmed().toUpper();
                 if (done.isGiftVoucher() && done.remaining_balance <= 0 && done.value > 0)
                     done.remaining_balance = done.value; // a new gift voucher starts full
                 // The stored rule with the id, or else with the code, is replaced and keeps its id.
                 const int at = rules.indexWhere([&](const PromoVoucherRule& stored) {
                     // Blank codes are kept out of the comparison; otherwise two automatic rules
                     // without a code would count as the same rule and one would replace the
                     // other.
                     return stored.id == done.id || (!done.code.isEmpty() && stored.code == done.code);
                 });
                 const bool known = at >= 0;
                 const double before = known ? rules.records()[std::size_t(at)].remaining_balance : 0;
                 if (known)
                     done.id = rules.records()[std::size_t(at)].id;
                 // Passes without an audit entry for rules that hold no money and for a known
                 // voucher whose balance did not move beyond rounding noise. A new voucher is
                 // audited whatever its balance; otherwise the audit result becomes the result of
                 // the step.
                 return !done.isGiftVoucher() || (known && std::fabs(before - done.remaining_balance) <= 0.000001)
                     || auditGiftVoucher(*this, rules.tenant(), done, before);
             },
         .place = Rules::Place::Put});
}

// Fails on a missing right, an unreadable list or an unknown id, so a true result means a rule was
// really removed and the list saved.
bool VaultCore::deletePromoVoucherRule(const QString& tenantId, const QString& ruleId)
{
    if (!ActionRights::allows(*this, QStringLiteral("promotion.delete")))
        return false;
    return FamilyFrame::operation(*this, [&] {
        Rules rules(*this, kPromoVoucherRules, tenantId);
        if (rules.unreadable() || rules.indexOf(ruleId) < 0)
            return false;
        // The rules are copied out before removal because the audit text needs their code, type
        // and balance afterwards.
        QList<PromoVoucherRule> gone;
        rules.removeIf([&](const PromoVoucherRule& r) {
            if (r.id == ruleId)
                gone.append(r);
            return r.id == ruleId;
        });
        for (const PromoVoucherRule& r : std::as_const(gone))
            if (!FamilyPostings::audit(
                    *this, rules.tenant(), QStringLiteral("promo_rule_deleted"), QStringLiteral("warning"),
                    QStringLiteral("%1 (%2), balance %3")
                        .arg(r.code, r.rule_type, familyAmount(r.remaining_balance)),
                    nullptr))
                return false;
        return rules.save(*this);
    });
}

// With commit false this is a quote that writes nothing; with commit true a gift voucher loses the
// discount from its balance. Percent and fixed codes are not changed either way. The result is
// true only for a discount above 0.005.
bool VaultCore::redeemPromoOrGiftVoucher(const QString& tenantId, const QString& code, double amount,
                                         double* discountOut, PromoVoucherRule* matchedRule, bool commit)
{
    if (discountOut)
        *discountOut = 0;
    const QString typed = code.trimmed().toUpper();
    if (amount <= 0.005 || typed.isEmpty())
        return false;
    // Spending one is taking money at the till.
    if (commit && !ActionRights::allows(*this, QStringLiteral("voucher.redeem")))
        return false;
    double discount = 0;
    PromoVoucherRule decided;
    // Decides on the first active, unexpired rule of a code type with the code; a committed gift
    // voucher is spent down in the list, which is then written.
    const auto redeem = [&](Rules& rules) {
        const QDate today = Clock::today();
        for (std::size_t i = 0; i < rules.records().size(); ++i) {
            const PromoVoucherRule& r = rules.records()[i];
            // Codes are compared without case, so a stored code that is not upper case still
            // matches. Rules that fail a test are skipped and the search goes on, which lets a
            // later rule with the same code be used.
            if (!r.is_active || r.isExpiredOn(today) || r.code.compare(typed, Qt::CaseInsensitive) != 0
                || !isCodeType(r.rule_type))
                continue;
            if (r.isGiftVoucher()) {
                // An active voucher with nothing left ends the search here; later rules with this
                // code are not tried.
                if (r.remaining_balance <= 0.005)
                    return false;
                // The balance covers at most the amount due: 30.00 against a sale of 45.00 gives
                // 30.00, and against 20.00 gives 20.00 with 10.00 left.
                discount = std::min(r.remaining_balance, amount);
                if (commit) {
                    PromoVoucherRule& spent = rules.edit(i);
                    spent.remaining_balance = std::max(spent.remaining_balance - discount, 0.0);
                    // A used-up voucher is switched off, so the next attempt skips it as inactive.
                    if (spent.remaining_balance <= 0.005)
                        spent.is_active = false;
                    if (!rules.save(*this))
                        return false;
                }
            } else if (r.rule_type == QLatin1String("percent_code")) {
                // The clamp keeps the discount between nothing and the whole amount: a value of
                // 150 takes off 100 percent, a negative one takes off 0.
                discount = amount * std::clamp(r.value, 0.0, 100.0) / 100.0;
            } else {
                discount = std::min(std::max(r.value, 0.0), amount);
            }
            // Read again from the list after the edit, so a committed gift voucher is reported
            // with its reduced balance, while a quote shows the balance untouched.
            decided = rules.records()[i];
            return true;
        }
        return false;
    };
    bool matched = false;
    if (commit) {
        matched = FamilyFrame::operation(*this, [&] {
            Rules rules(*this, kPromoVoucherRules, tenantId);
            // A code worth nothing, such as a percent code of 0, makes the operation itself fail
            // here.
            return redeem(rules) && discount > 0.005;
        });
    } else {
        Rules rules(*this, kPromoVoucherRules, tenantId);
        // A quote can match a rule worth nothing; both outputs are then filled although the
        // function returns false.
        matched = redeem(rules);
    }
    if (!matched)
        return false;
    if (discountOut)
        *discountOut = discount;
    if (matchedRule)
        *matchedRule = decided;
    return discount > 0.005;
}

// Read-only total of the automatic rules. They add up: each is worked out on the full cart, not on
// what earlier rules left over.
double VaultCore::computeAutoCartPromotions(const QString& tenantId, const std::vector<PosCartItem>& cart,
                                            QString* labelOut) const
{
    if (labelOut)
        labelOut->clear();
    if (cart.empty())
        return 0;
    const Rules rules(*this, kPromoVoucherRules, tenantId);
    if (rules.records().empty())
        return 0;
    // start_hour and end_hour are compared with the local hour of the machine, hence the
    // conversion from UTC.
    const int hour = Clock::nowUtc().toLocalTime().time().hour();
    const QDate today = Clock::today();
    double total = 0;
    QStringList labels;
    for (const PromoVoucherRule& r : rules.records()) {
        if (!r.is_active || r.isExpiredOn(today))
            continue;
        if (r.rule_type == QLatin1String("bogo")) {
            // Units in one full round, paid plus free. The floor of 2 also prevents a division by
            // zero when both quantities are 0.
            const int group = std::max(r.buy_qty + r.free_qty, 2);
            for (const PosCartItem& line : cart) {
                // A blank target applies the rule to every line. Lines are counted separately, so
                // with buy 2 get 1, two lines of 2 and 1 units earn nothing.
                if (!r.target_item_id.isEmpty() && line.item.id != r.target_item_id)
                    continue;
                // The small addition lets a quantity like 2.9999999 count as 3; a real fraction of
                // a unit is dropped.
                const double units = std::floor(line.qty + 0.000001);
                const double groups = std::floor(units / group);
                if (groups < 1)
                    continue;
                // With buy 2 get 1 and 7 units, the group is 3, two groups are full and 2 units
                // are free; at 4.00 each that adds 8.00.
                const double freeUnits = groups * r.free_qty;
                total += freeUnits * cartLineUnitPrice(line);
                labels << QStringLiteral("%1 (%2 free)")
                              .arg(r.title.isEmpty() ? QStringLiteral("BOGO") : r.title)
                              .arg(qint64(freeUnits));
            }
        } else if (r.rule_type == QLatin1String("happy_hour")) {
            // Both end hours are included, so 17 to 19 lasts through 19:59. A start after the end
            // runs over midnight: 22 to 2 holds at 23 and at 1, but not at 12.
            const bool inWindow = r.start_hour <= r.end_hour ? hour >= r.start_hour && hour <= r.end_hour
                                                             : hour >= r.start_hour || hour <= r.end_hour;
            if (!inWindow || r.value <= 0)
                continue;
            double base = 0;
            // The percentage applies after the line discounts: 2 units at 10.00 with 10 percent
            // off give a base of 18.00, and a 20 percent happy hour takes 3.60.
            for (const PosCartItem& line : cart)
                base += line.qty * cartLineUnitPrice(line) * (1.0 - line.discount_percent / 100.0);
            const double discount = base * std::clamp(r.value, 0.0, 100.0) / 100.0;
            if (discount <= 0.005)
                continue;
            total += discount;
            labels << (r.title.isEmpty() ? QStringLiteral("Happy Hour -%1%").arg(QString::number(r.value, 'f', 0))
                                         : r.title);
        }
    }
    if (labelOut)
        *labelOut = labels.join(QStringLiteral(" + "));
    return total;
}

} // namespace zuvenika
