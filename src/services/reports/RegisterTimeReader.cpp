#include "services/reports/RegisterTimeReader.h"

#include <QDateTime>
#include <QTime>

namespace zuvenika {

namespace {

constexpr qint64 kMSecsPerHour = 3600LL * 1000;
constexpr qint64 kMSecsPerDay = 24 * kMSecsPerHour;
constexpr qint64 kEpochJulianDay = 2440588; // 1 Jan 1970

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The value of `count` decimal digits at `at`, or -1 when one is not a digit.
int digitsAt(QStringView s, qsizetype at, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = s[at + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

// The instant of "yyyy-MM-ddTHH:mm:ss[.zzz]" followed by "Z" or "+HH:mm"/"-HH:mm"; false for any
// other form, which is then left to QDateTime.
bool readIsoInstant(QStringView s, qint64* utcMSecs)
{
    const qsizetype n = s.size();
    if (n < 20 || s[4] != u'-' || s[7] != u'-' || s[10] != u'T' || s[13] != u':' || s[16] != u':')
        return false;
    const int year = digitsAt(s, 0, 4);
    const int month = digitsAt(s, 5, 2);
    const int day = digitsAt(s, 8, 2);
    const int hour = digitsAt(s, 11, 2);
    const int minute = digitsAt(s, 14, 2);
    const int second = digitsAt(s, 17, 2);
    if (year < 1 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0
        || second > 59 || !QDate::isValid(year, month, day))
        return false;
    qsizetype at = 19;
    int msec = 0;
    if (s[at] == u'.') {
        if (n < at + 4 || (msec = digitsAt(s, at + 1, 3)) < 0)
            return false;
        at += 4;
    }
    int offsetSecs = 0;
    if (n == at + 1 && s[at] == u'Z') {
        offsetSecs = 0;
    } else if (n == at + 6 && (s[at] == u'+' || s[at] == u'-') && s[at + 3] == u':') {
        const int offsetHours = digitsAt(s, at + 1, 2);
        const int offsetMinutes = digitsAt(s, at + 4, 2);
        if (offsetHours < 0 || offsetHours > 14 || offsetMinutes < 0 || offsetMinutes > 59)
            return false;
        offsetSecs = (offsetHours * 60 + offsetMinutes) * 60 * (s[at] == u'-' ? -1 : 1);
    } else {
        return false;
    }
    const qint64 days = QDate(year, month, day).toJulianDay() - kEpochJulianDay;
    *utcMSecs = days * kMSecsPerDay + ((hour * 60LL + minute) * 60 + second - offsetSecs) * 1000 + msec;
    return true;
}

RegisterTimeReader::LocalTime fieldsOf(const QDateTime& local)
{
    RegisterTimeReader::LocalTime t;
    if (!local.isValid())
        return t;
    const QTime time = local.time();
    t.valid = true;
    t.utcMSecs = local.toMSecsSinceEpoch();
    t.date = local.date();
    t.hour = time.hour();
    t.minute = time.minute();
    t.second = time.second();
    t.msec = time.msec();
    return t;
}

} // namespace

RegisterTimeReader::LocalTime RegisterTimeReader::throughQt(QStringView stored)
{
    return fieldsOf(QDateTime::fromString(stored.toString(), Qt::ISODateWithMs).toLocalTime());
}

int RegisterTimeReader::offsetOfHour(qint64 hour)
{
    const auto known = hourOffsets.constFind(hour);
    if (known != hourOffsets.constEnd())
        return *known;
    // Zones change their offset at most once within an hour, so the same offset at its first and
    // last second holds for the whole hour.
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(hour * kMSecsPerHour, Qt::UTC).toLocalTime();
    const QDateTime last =
        QDateTime::fromMSecsSinceEpoch(hour * kMSecsPerHour + kMSecsPerHour - 1, Qt::UTC).toLocalTime();
    const int offset = first.isValid() && last.isValid() && first.offsetFromUtc() == last.offsetFromUtc()
        ? first.offsetFromUtc()
        : kNoSteadyOffset;
    hourOffsets.insert(hour, offset);
    return offset;
}

RegisterTimeReader::LocalTime RegisterTimeReader::atUtc(qint64 utcMSecs)
{
    const int offset = offsetOfHour(floorDiv(utcMSecs, kMSecsPerHour));
    if (offset == kNoSteadyOffset)
        return fieldsOf(QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC).toLocalTime());
    const qint64 local = utcMSecs + offset * 1000LL;
    const qint64 days = floorDiv(local, kMSecsPerDay);
    const qint64 inDay = local - days * kMSecsPerDay;
    LocalTime t;
    t.date = QDate::fromJulianDay(days + kEpochJulianDay);
    if (!t.date.isValid())
        return fieldsOf(QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC).toLocalTime());
    t.valid = true;
    t.utcMSecs = utcMSecs;
    t.hour = int(inDay / kMSecsPerHour);
    t.minute = int(inDay / 60000 % 60);
    t.second = int(inDay / 1000 % 60);
    t.msec = int(inDay % 1000);
    return t;
}

RegisterTimeReader::LocalTime RegisterTimeReader::read(const QString& stored)
{
    const QStringView s = QStringView(stored).trimmed();
    qint64 utcMSecs = 0;
    if (!readIsoInstant(s, &utcMSecs))
        return throughQt(s);
    return atUtc(utcMSecs);
}

} // namespace zuvenika
