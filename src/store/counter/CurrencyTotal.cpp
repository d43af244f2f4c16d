#include "store/counter/CurrencyTotal.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"

#include <QStringList>

#include <algorithm>

namespace zuvenika {

CurrencyTotal::RateOf CurrencyTotal::ratesHeldBy(const VaultDatabase& store)
{
    return [&store](const QString& from, const QString& to, double* factor) {
        return store.findExchangeRate(from, to, factor);
    };
}

CurrencyTotal::CurrencyTotal(const QString& base_)
    : base(base_)
{
    amounts.insert(base, 0.0);
}

void CurrencyTotal::add(double amount, const QString& currency)
{
    const QString code = currency.trimmed().toUpper();
    amounts[code.isEmpty() ? base : code] += amount;
}

CurrencyTotal::Shown CurrencyTotal::shown(const RateOf& rateOf, bool noneBelowZero) const
{
    const auto figure = [noneBelowZero](double amount, const QString& currency) {
        return moneyText(noneBelowZero ? std::max(0.0, amount) : amount, {.currency = currency});
    };
    Shown s;
    double total = amounts.value(base);
    bool allConverted = true;
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it) {
        if (it.key() == base || it.value() == 0)
            continue;
        double factor = 0;
        if (!rateOf || !rateOf(it.key(), base, &factor)) {
            allConverted = false;
            continue;
        }
        total += it.value() * factor;
        s.converted = true;
    }
    if (allConverted) {
        s.value = noneBelowZero ? std::max(0.0, total) : total;
        s.text = figure(total, base);
        return s;
    }
    // A currency without a rate: every currency its own figure, the shop's first.
    s.converted = false;
    s.oneFigure = false;
    QStringList figures{figure(amounts.value(base), base)};
    for (auto it = amounts.cbegin(); it != amounts.cend(); ++it)
        if (it.key() != base && it.value() != 0)
            figures << figure(it.value(), it.key());
    s.text = figures.join(u'\n');
    return s;
}

CurrencyTotal::Shown CurrencyTotal::shown(const VaultDatabase& store, bool noneBelowZero) const
{
    return shown(ratesHeldBy(store), noneBelowZero);
}

QString CurrencyTotal::convertedCaption()
{
    return QStringLiteral("converted at the stored rates");
}

} // namespace zuvenika
