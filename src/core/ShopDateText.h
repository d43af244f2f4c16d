#pragma once

#include <QDate>
#include <QString>

namespace zuvenika {

// A date as a shop writes it: "2027-12-31", "31/12/2027" (day first, as East Africa writes it) or
// "31 December 2027" ("31 Dec 2027"), English month names in any case. A text in none of these
// forms, or naming a day that does not exist, reads as no date: it is refused, never kept as text.
class ShopDateText
{
public:
    ShopDateText() = delete;

    static QDate read(const QString& text);
    // The forms it reads, for a refusal: "2027-12-31, 31/12/2027 or 31 December 2027".
    static QString forms();
};

} // namespace zuvenika
