#pragma once

#include <QString>

namespace zuvenika {

// The change line under the point-of-sale cash field and its quick-cash buttons, as pure
// functions of the sale's grand total and the field's text, so the page only shows the result.
class CashChangeSummary
{
public:
    enum class State { NothingDue, WaitingForCash, Change, Short };
    struct Line
    {
        State state = State::NothingDue;
        QString caption;
        QString captionStyle;
        QString value;
        QString valueStyle;
    };

    // tenderedText: the cash field's text as typed (commas and spaces allowed).
    static Line compute(double grandTotal, const QString& tenderedText, const QString& currency);

    // What a quick-cash button writes into the cash field: the grand total for "Exact" (an amount
    // of 0 or less); otherwise the field's amount plus the button's, or the grand total plus it
    // when the field holds no positive amount. Two decimals, no group separator.
    static QString quickCashText(double grandTotal, const QString& fieldText, double buttonAmount);
};

} // namespace zuvenika
