#pragma once

#include <QString>

namespace zuvenika {

// A stored code as the words a person reads: an account's sub-type ("CostOfGoodsSold" reads "Cost
// of Goods Sold", "MobileMoney" "Mobile Money") or a record's state ("in_bay" reads "In bay",
// "fresh_on_shelf" "Fresh on shelf"). Any other text (a name, a word already, a number) is
// returned as it is. Codes stay codes where they are stored, exported or compared.
class CodeWords
{
public:
    CodeWords() = delete;

    static QString of(const QString& code);
    // Whether the text is a state code ("in_bay"): lower-case words joined by underscores, which no
    // name or typed text is. A field that may hold a typed text shows such codes only as words.
    static bool isStateCode(const QString& text);
};

} // namespace zuvenika
