#pragma once

#include <QDate>
#include <QString>

namespace zuvenika {

// A customer's membership or subscription pass, as the sale screen reads it: the plan's name and
// the last day the pass is valid (yyyy-MM-dd).
struct CustomerMembershipPass
{
    QString plan_name;
    QString expiry_date;

    // Days from `from` (without it: today's local date) to the expiry, negative once it has
    // passed; -999 when the expiry is not a readable date.
    int daysLeft(const QDate& from) const;
    int daysLeft() const;
};

} // namespace zuvenika
