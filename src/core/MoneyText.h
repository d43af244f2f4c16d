#pragma once

#include <QString>

namespace zuvenika {

// How moneyText writes an amount. The defaults are the screens' and the receipts' form: "1,234.50".
struct MoneyFormat
{
    // Written before the number with one space ("KES 1,234.50"); nothing when empty.
    QString currency = {};
    int decimals = 2;
    // Thousands separated by commas; off for the stored texts, files and typed fields ("1234.50").
    bool grouped = true;
    // A negative amount in brackets after the currency, as the reports write it: "KES (1,234.50)".
    bool bracketNegative = false;
};

// Money as text, in the English number form whatever the interface language (a point before the
// decimals), rounded half away from zero as the receipts round. An amount that rounds to nothing is
// written without a sign ("-0.004" is "0.00"), and a value that is not a number as zero.
QString moneyText(double amount, const MoneyFormat& format = {});

} // namespace zuvenika
