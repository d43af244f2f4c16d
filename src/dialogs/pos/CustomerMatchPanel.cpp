/*
 * Finds the saved customer that the typed phone or name points to, turns that customer's account
 * into one line of text and puts the result on the widgets it is handed. lookUp reads the store
 * and fills a Facts, from which summaryText builds the line; show then applies the finished Match
 * without touching the store. The functions are static and keep no state between calls, so the
 * Match carries everything from reading to display.
 */
#include "dialogs/pos/CustomerMatchPanel.h"

#include "core/AppConstants.h"
#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

const QString kPieceSeparator = QStringLiteral("  \u00B7  ");

// Blocks the box's signals while it is unchecked, so slots connected to it do not run. The block
// ends when the function returns.
void uncheckQuietly(QCheckBox* box)
{
    const QSignalBlocker quiet(box);
    box->setChecked(false);
}

} // namespace

Customer CustomerMatchPanel::blankCustomer()
{
    return Customer{};
}

double CustomerMatchPanel::valuePerPoint(const QString& settingText)
{
    bool ok = false;
    const double value = settingText.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::max(value, 0.01) : 0.01;
}

bool CustomerMatchPanel::tierShown(const Customer& customer)
{
    if (customer.tier_discount_percent > 0.005)
        return true;
    return customer.price_tier != QLatin1String("retail") && !customer.price_tier.trimmed().isEmpty();
}

QString CustomerMatchPanel::tierDisplayName(const Customer& customer)
{
    if (customer.price_tier == QLatin1String("distributor"))
        return QStringLiteral("Distributor (1+ Wholesale)");
    if (customer.price_tier == QLatin1String("trade"))
        return QStringLiteral("Trade / Contractor");
    if (customer.price_tier == QLatin1String("vip"))
        return QStringLiteral("VIP Member");
    return QStringLiteral("Standard Retail");
}

QString CustomerMatchPanel::redeemText(int points)
{
    return QStringLiteral("Redeem %1 pts").arg(points);
}

QString CustomerMatchPanel::summaryText(const Customer& customer, const Facts& facts)
{
    const QString& currency = facts.currency;
    // The floor is applied here too, because a Facts can be filled without valuePerPoint(). At 0.2
    // per point, 250 points are worth 50.
    const double pointValue = std::max(facts.valuePerPoint, 0.01) * customer.loyalty_points;
    // All four filled at once, so a name holding a marker such as "%2" is shown as typed.
    QString text = QStringLiteral("\u2605 %1  \u00B7  %2 Loyalty Pts (= %3 %4)")
                       .arg(customer.name, QString::number(customer.loyalty_points), currency,
                            moneyText(pointValue, {.decimals = 0}));
    // Amounts up to 0.005 count as nothing, so a rounding remainder in the double adds no wallet
    // piece.
    if (facts.wallet > 0.005)
        text += kPieceSeparator + QStringLiteral("Wallet: ") + moneyText(facts.wallet, {.currency = currency});
    if (tierShown(customer))
        text += kPieceSeparator + QStringLiteral("Tier: ") + tierDisplayName(customer);
    if (facts.hasPass) {
        // lookUp leaves today unset, so its summaries take the overload without a date; a caller
        // that sets a valid date gets the days counted from that one.
        const int days = facts.today.isValid() ? facts.pass.daysLeft(facts.today) : facts.pass.daysLeft();
        text += kPieceSeparator + QStringLiteral("Pass: %1 (%2d left)").arg(facts.pass.plan_name).arg(days);
    }
    // A credit limit alone is enough for this piece, which then shows the limit beside a debt of
    // zero. A debt without a limit is shown on its own.
    if (facts.debt > 0.005 || customer.credit_limit > 0.005) {
        text += kPieceSeparator + QStringLiteral("Deni Owed: ") + moneyText(facts.debt, {.currency = currency});
        if (customer.credit_limit > 0.005)
            text +=
                QStringLiteral(" / Limit: ") + moneyText(customer.credit_limit, {.currency = currency, .decimals = 0});
    }
    return text;
}

CustomerMatchPanel::Match CustomerMatchPanel::lookUp(const VaultDatabase* store, const QString& phoneText,
                                                     const QString& nameText)
{
    Match match;
    if (!store || !store->isOpen())
        return match;
    const QString tenant = store->currentTenantId();
    Customer found;
    if (!store->findCustomerMatch(tenant, phoneText.trimmed(), nameText.trimmed(), &found))
        return match;
    match.matched = true;
    match.customer = found;

    Facts facts;
    // A negative balance is taken as no debt: -50 becomes 0.
    facts.debt = std::max(store->computeCustomerDebtBalance(tenant, found), 0.0);
    facts.wallet = store->getCustomerWalletBalance(tenant, found.id);
    facts.hasPass = store->findActiveCustomerMembership(tenant, found.id, &facts.pass);
    facts.valuePerPoint = valuePerPoint(store->getSecret(SettingKeys::loyaltyValuePerPoint, QStringLiteral("1")));
    facts.currency = store->tenantConfig().base_currency.trimmed();
    if (facts.currency.isEmpty())
        facts.currency = AppConstants::defaultCurrency();
    match.summary = summaryText(found, facts);
    // Zero or negative points leave redeemText empty, and show() then hides the box.
    match.redeemOffered = found.loyalty_points > 0;
    if (match.redeemOffered)
        match.redeemText = redeemText(found.loyalty_points);
    return match;
}

void CustomerMatchPanel::show(const Match& match, QWidget* panel, QLabel* label, QCheckBox* redeemBox)
{
    if (!match.matched) {
        // Unchecked along with hiding the panel, so a tick made for one customer does not carry
        // over to the next match. The label keeps its old text while hidden.
        if (redeemBox)
            uncheckQuietly(redeemBox);
        if (panel)
            panel->hide();
        return;
    }
    if (label)
        label->setText(match.summary);
    if (redeemBox) {
        redeemBox->setVisible(match.redeemOffered);
        // While points are on offer only the text is refreshed; a tick already made stays.
        if (match.redeemOffered) {
            redeemBox->setText(match.redeemText);
            redeemBox->setProperty("zs_orig_text", match.redeemText);
        } else {
            uncheckQuietly(redeemBox);
        }
    }
    if (panel)
        panel->show();
}

} // namespace zuvenika
