/*
 * Parses the text as an ISO stamp and prints it in local time; a text that does not parse keeps
 * its own digits, unconverted.
 */
#include "core/StoredTime.h"

#include <QDateTime>

namespace zuvenika {

namespace {

QDateTime readIso(const QString& iso)
{
    QDateTime at = QDateTime::fromString(iso.trimmed(), Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(iso.trimmed(), Qt::ISODate);
    return at;
}

} // namespace

QString StoredTime::localMinute(const QString& iso)
{
    const QDateTime at = readIso(iso);
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                        : iso.trimmed().left(16).replace(u'T', u' ');
}

QString StoredTime::localClock(const QString& iso)
{
    // The hour starts at index 11, after ten date characters and a separator; a shorter text gives
    // an empty clock.
    const QDateTime at = readIso(iso);
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("HH:mm")) : iso.trimmed().mid(11, 5);
}

} // namespace zuvenika
