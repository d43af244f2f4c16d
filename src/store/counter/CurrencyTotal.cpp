/*
 * Keeps one running sum per currency code and brings the sums to a single figure only when asked.
 * Amounts come in through the add methods, which file them under a normalised code or straight
 * under the base. shown() asks inShopCurrency() for the converted sum and the currencies it had to
 * leave out; if none were left out, one figure is written, otherwise each currency gets its own.
 * Rates come through a callback, so the arithmetic here does not depend on the store.
 */
#include "store/counter/CurrencyTotal.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// An amount that shows as something: what rounds to no cent (a sum that came back to zero) is
// no figure of its own.
bool held(double amount)
{
    // A remainder such as 0.004 counts as nothing, while -0.01 counts, since the sign is dropped
    // first.
    return std::abs(amount) >= 0.005;
}

} // namespace

CurrencyTotal::RateOf CurrencyTotal::ratesHeldBy(const VaultCore& store)
{
    // The store is captured by reference, so the returned function must not outlive it.
    return [&store](const QString& from, const QString& to, double* factor) {
        return store.findExchangeRate(from, to, factor);
    };
}

CurrencyTotal::CurrencyTotal(const QString& base_)
    : base(base_)
{
    // The base has its entry from the start, and it is kept as given while add() upper-cases and
    // trims codes, so it must arrive in that form to match.
    amounts.insert(base, 0.0);
}

void CurrencyTotal::add(double amount, const QString& currency)
{
    const QString code = currency.trimmed().toUpper();
    // " usd " and "USD" land in one sum, and a blank code lands in the base.
    amounts[code.isEmpty() ? base : code] += amount;
}

void CurrencyTotal::addConverted(double amount)
{
    amounts[base] += amount;
    convertedIn = convertedIn || held(amount);
}

void CurrencyTotal::add(const CurrencyTotal& other)
{
    convertedIn = convertedIn || other.convertedIn;
    // Goes through the other overload, so an amount in the other total's base is filed under that
    // currency's code even when the two bases differ.
    for (auto it = other.amounts.cbegin(); it != other.amounts.cend(); ++it)
        add(it.value(), it.key());
}

QStringList CurrencyTotal::currencies() const
{
    QStringList codes{base};
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it)
        if (it.key() != base && held(it.value()))
            codes << it.key();
    return codes;
}

double CurrencyTotal::amountIn(const QString& currency) const
{
    const QString code = currency.trimmed().toUpper();
    return amounts.value(code.isEmpty() ? base : code);
}

double CurrencyTotal::inShopCurrency(const RateOf& rateOf, QStringList* leftOut, bool* converted) const
{
    double total = amounts.value(base);
    // The flag is only ever raised here, never cleared, so the caller must start it at false.
    if (converted && convertedIn)
        *converted = true;
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it) {
        if (it.key() == base || !held(it.value()))
            continue;
        double factor = 0;
        // An empty callback counts as having no rate; calling it would throw.
        if (!rateOf || !rateOf(it.key(), base, &factor)) {
            if (leftOut)
                *leftOut << it.key();
            continue;
        }
        // With 10 held in a currency and a factor of 130, 1300 is added to the base sum.
        total += it.value() * factor;
        if (converted)
            *converted = true;
    }
    return total;
}

bool CurrencyTotal::anyAboveZero() const
{
    // One currency above zero is enough; a negative sum in another does not offset it.
    return std::any_of(amounts.cbegin(), amounts.cend(), [](double amount) { return amount > 0; });
}

CurrencyTotal::Shown CurrencyTotal::shown(const RateOf& rateOf) const
{
    return shown(rateOf, Look{});
}

CurrencyTotal::Shown CurrencyTotal::shown(const RateOf& rateOf, const Look& look) const
{
    const auto figure = [&look](double amount, const QString& currency) {
        return moneyText(look.noneBelowZero ? std::max(0.0, amount) : amount,
                         {.currency = currency, .decimals = look.decimals, .bracketNegative = look.bracketNegative});
    };
    const bool noneBelowZero = look.noneBelowZero;
    Shown s;
    QStringList leftOut;
    const double total = inShopCurrency(rateOf, &leftOut, &s.converted);
    if (leftOut.isEmpty()) {
        s.value = noneBelowZero ? std::max(0.0, total) : total;
        s.text = figure(total, base);
        return s;
    }
    // A currency without a rate: every currency its own figure, the shop's first.
    s.converted = false;
    // One missing rate splits them all: a currency that does have a rate is also shown
    // unconverted. value stays 0 on this path, so callers check oneFigure before using it.
    s.oneFigure = false;
    QStringList figures{figure(amounts.value(base), base)};
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it)
        if (it.key() != base && held(it.value()))
            figures << figure(it.value(), it.key());
    s.text = figures.join(look.separator);
    return s;
}

CurrencyTotal::Shown CurrencyTotal::shown(const VaultCore& store) const
{
    return shown(ratesHeldBy(store), Look{});
}

CurrencyTotal::Shown CurrencyTotal::shown(const VaultCore& store, const Look& look) const
{
    return shown(ratesHeldBy(store), look);
}

QString CurrencyTotal::convertedCaption()
{
    return QStringLiteral("converted at the stored rates");
}

QString CurrencyTotal::captioned(const QString& plain, bool converted)
{
    return converted ? plain + QStringLiteral(", ") + convertedCaption() : plain;
}

} // namespace zuvenika
