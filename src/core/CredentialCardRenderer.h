#pragma once

#include "core/Clock.h"

#include <QDate>
#include <QString>

namespace zuvenika {

// The card identity of staff and customer credential cards: serials and the default issue and
// expiry dates. Works on any record with the card members (card_serial, card_version, join_date,
// card_expiry_date), so it needs no knowledge of the store that keeps them.
class CredentialCardRenderer
{
public:
    static constexpr int kCardValidityYears = 2;

    // "ZSN-" + two-digit year + "-" + six random upper-case hexadecimal digits.
    static QString generateCardSerial();

    // Fills what the record lacks, in place: a serial, a version of at least 1, today as the join
    // (issue) date and an expiry date two years on ("yyyy-MM-dd").
    template <typename CardHolder>
    static void ensureCredentialDefaults(CardHolder& member)
    {
        if (member.card_serial.trimmed().isEmpty())
            member.card_serial = generateCardSerial();
        if (member.card_version < 1)
            member.card_version = 1;
        const QDate today = Clock::today();
        if (member.join_date.trimmed().isEmpty())
            member.join_date = today.toString(QStringLiteral("yyyy-MM-dd"));
        if (member.card_expiry_date.trimmed().isEmpty())
            member.card_expiry_date = today.addYears(kCardValidityYears).toString(QStringLiteral("yyyy-MM-dd"));
    }
};

} // namespace zuvenika
