#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace zuvenika {

class VaultCore;

// A total of amounts kept per currency, never added across currencies as plain numbers. Shown in
// the shop's currency: as it stands when every amount is in it; converted at the rates the shop
// holds when every other currency has one (and then said so); else one figure per currency, a
// line each, the shop's first ("KES 1,250,000.00\nUGX 270,000.00": a card's figure keeps its width).
class CurrencyTotal
{
public:
    // How many of `to` one `from` is worth; false when no rate is held.
    using RateOf = std::function<bool(const QString& from, const QString& to, double* factor)>;
    // The rates the store holds (either direction of a pair).
    static RateOf ratesHeldBy(const VaultCore& store);

    // base: the shop's currency, which an amount without a currency is in.
    explicit CurrencyTotal(const QString& base);

    void add(double amount, const QString& currency);
    // An amount of a record in another currency already in the shop's, at the rate the record
    // stores: it is part of the shop's figure, and the figure says it was converted.
    void addConverted(double amount);
    // Every amount of another total added to this one, currency by currency.
    void add(const CurrencyTotal& other);

    // The currencies that hold an amount, the shop's first (always, even at zero); and the amount
    // held in one of them.
    QStringList currencies() const;
    double amountIn(const QString& currency) const;
    // Whether some currency holds more than nothing (an amount still owed, say).
    bool anyAboveZero() const;

    struct Shown
    {
        QString text;
        bool converted = false; // at the stored rates: the caption says so
        bool oneFigure = true;  // false when each currency shows its own
        double value = 0;       // in the shop's currency, when one figure is shown
    };
    // How the figures are written.
    struct Look
    {
        bool noneBelowZero = false; // every figure at least zero (a margin that cannot be a loss)
        int decimals = 2;
        bool bracketNegative = false;             // "KES (1,234.50)", as the reports write a negative
        QString separator = QStringLiteral("\n"); // between the figures of each currency
    };
    Shown shown(const RateOf& rateOf) const;
    Shown shown(const RateOf& rateOf, const Look& look) const;
    Shown shown(const VaultCore& store) const;
    Shown shown(const VaultCore& store, const Look& look) const;

    // The amounts that make one figure in the shop's currency: its own and those converted at the
    // rates given. A currency without a rate is left out of it and named in leftOut; converted
    // (either may be null) is set when some amount was converted.
    double inShopCurrency(const RateOf& rateOf, QStringList* leftOut, bool* converted) const;

    // The words a caption adds for a converted total; the caption with them when converted.
    static QString convertedCaption();
    static QString captioned(const QString& plain, bool converted);

private:
    QString base;
    QMap<QString, double> amounts;
    bool convertedIn = false;
};

} // namespace zuvenika
