/*
 * Turns stored ISO times into local date and time fields quickly enough for long logs. A text in
 * the common form is parsed by hand into a UTC instant, whose hour gives a cached offset, and the
 * fields then follow by whole-number arithmetic. Whatever the short path cannot handle goes
 * through QDateTime instead. The cache fills as times are read, so one reader must not be used
 * from several threads at once.
 */
#include "services/reports/RegisterTimeReader.h"

#include <QDateTime>
#include <QTime>

namespace zuvenika {

namespace {

constexpr qint64 kMSecsPerHour = 3600LL * 1000;
constexpr qint64 kMSecsPerDay = 24 * kMSecsPerHour;
constexpr qint64 kEpochJulianDay = 2440588; // 1 Jan 1970

// Rounds down where C++ division rounds towards zero. One millisecond before 1970 must fall in
// hour -1; plain division would put it in hour 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1 Jan 1970 of a Gregorian date of a year from 1 on, and back, in whole-number steps
// of 400, 100 and 4 years: the calendar QDate counts in.
qint64 daysFromCivil(int year, int month, int day)
{
    // The year is counted from March, which puts the leap day last. For 1 Jan 1970 that gives year
    // 1969, era 4 and day 306 of the year, so 4 * 146097 + 135080 - 719468 = 0.
    const qint64 y = year - (month <= 2 ? 1 : 0);
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yearOfEra = y - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(qint64 days, int* year, int* month, int* day)
{
    const qint64 z = days + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 dayOfEra = z - era * 146097;
    // Takes out the leap days passed so far, so that the last day of a 4, 100 or 400 year cycle is
    // not counted into the next year.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months from March as 0: day 306 gives 10, which becomes January and moves the year on by
    // one.
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    *day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    *month = int(mp < 10 ? mp + 3 : mp - 9);
    *year = int(yearOfEra + era * 400 + (*month <= 2 ? 1 : 0));
}

bool isGregorianDate(int year, int month, int day)
{
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table is indexed with the month.
    if (month < 1 || month > 12 || day < 1)
        return false;
    // 2000 is a leap year, 1900 is not.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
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
    // Nineteen characters of date and time plus at least one for the zone; this also keeps the
    // fixed positions read below within the text.
    if (n < 20 || s[4] != u'-' || s[7] != u'-' || s[10] != u'T' || s[13] != u':' || s[16] != u':')
        return false;
    const int year = digitsAt(s, 0, 4);
    const int month = digitsAt(s, 5, 2);
    const int day = digitsAt(s, 8, 2);
    const int hour = digitsAt(s, 11, 2);
    const int minute = digitsAt(s, 14, 2);
    const int second = digitsAt(s, 17, 2);
    // A non-digit arrives as -1 and is refused here. Hour 24 and second 60 are refused too and
    // left to Qt.
    if (year < 1 || month < 0 || day < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0
        || second > 59 || !isGregorianDate(year, month, day))
        return false;
    qsizetype at = 19;
    int msec = 0;
    // Exactly three decimals are accepted; ".5" or ".1234" fails here or at the zone check.
    if (s[at] == u'.') {
        if (n < at + 4 || (msec = digitsAt(s, at + 1, 3)) < 0)
            return false;
        at += 4;
    }
    int offsetSecs = 0;
    // The length is compared first, which guards the indexing and refuses trailing text.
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
    // The offset is taken off to reach UTC: 12:00+03:00 is 09:00Z.
    const qint64 days = daysFromCivil(year, month, day);
    *utcMSecs = days * kMSecsPerDay + ((hour * 60LL + minute) * 60 + second - offsetSecs) * 1000 + msec;
    return true;
}

// An invalid time gives the default fields with valid left false.
RegisterTimeReader::LocalTime fieldsOf(const QDateTime& local)
{
    RegisterTimeReader::LocalTime t;
    if (!local.isValid())
        return t;
    const QTime time = local.time();
    t.valid = true;
    t.utcMSecs = local.toMSecsSinceEpoch();
    t.date = local.date();
    t.date.getDate(&t.year, &t.month, &t.day);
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

// The offset an instant's local fields show: what toLocalTime() writes, less the instant itself.
int RegisterTimeReader::offsetAt(qint64 utcMSecs)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC).toLocalTime();
    if (!local.isValid())
        return kNoSteadyOffset;
    // In a zone at +03:00 the epoch shows as 03:00, so the result is 10800 seconds.
    const qint64 localMSecs =
        (local.date().toJulianDay() - kEpochJulianDay) * kMSecsPerDay + local.time().msecsSinceStartOfDay();
    return int((localMSecs - utcMSecs) / 1000);
}

int RegisterTimeReader::keptOffset(qint64 hour)
{
    // The mask works as a modulo because the size is a power of two, and it stays in range for
    // negative hours. Hours 100 and 164 share slot 36, so the slot's own hour is compared.
    RecentHour& slot = recent[size_t(hour & (kRecentHours - 1))];
    if (slot.hour == hour)
        return slot.offset;
    const auto known = hourOffsets.constFind(hour);
    // Not the same as kNoSteadyOffset, which is a kept answer.
    if (known == hourOffsets.constEnd())
        return kNotKept;
    slot = {hour, *known};
    return *known;
}

int RegisterTimeReader::offsetOfHour(qint64 hour)
{
    const int kept = keptOffset(hour);
    if (kept != kNotKept)
        return kept;
    // Zones change their offset at most once within an hour, so the same offset at two instants an
    // hour apart holds between them. A neighbour kept at one offset already gives the shared end.
    const qint64 first = hour * kMSecsPerHour;
    // The last millisecond, since a change exactly on the next hour does not belong to this one.
    const qint64 last = first + kMSecsPerHour - 1;
    int offset = kNoSteadyOffset;
    const int before = keptOffset(hour - 1);
    const int after = before == kNotKept || before == kNoSteadyOffset ? keptOffset(hour + 1) : kNotKept;
    // If the zone changed where this hour begins, the far end differs from the neighbour and both
    // ends are asked below.
    if (before != kNotKept && before != kNoSteadyOffset && offsetAt(last) == before) {
        offset = before;
    } else if (after != kNotKept && after != kNoSteadyOffset && offsetAt(first) == after) {
        offset = after;
    } else {
        const int atFirst = offsetAt(first);
        if (atFirst != kNoSteadyOffset && atFirst == offsetAt(last))
            offset = atFirst;
    }
    // Hours without a steady offset are stored too, so they are not tested again.
    hourOffsets.insert(hour, offset);
    recent[size_t(hour & (kRecentHours - 1))] = {hour, offset};
    return offset;
}

RegisterTimeReader::LocalTime RegisterTimeReader::atUtc(qint64 utcMSecs)
{
    const int offset = offsetOfHour(floorDiv(utcMSecs, kMSecsPerHour));
    if (offset == kNoSteadyOffset)
        return fieldsOf(QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC).toLocalTime());
    // An instant of 22:30Z on 1 Jan 1970 at +03:00 becomes 91,800,000 ms: day 1 and 5,400,000 ms
    // into it, so 01:30 on 2 January.
    const qint64 local = utcMSecs + offset * 1000LL;
    const qint64 days = floorDiv(local, kMSecsPerDay);
    const qint64 inDay = local - days * kMSecsPerDay;
    LocalTime t;
    civilFromDays(days, &t.year, &t.month, &t.day);
    // QDate has no year 0: a day before year 1 is left to Qt, as is one QDate cannot hold.
    t.date = QDate::fromJulianDay(days + kEpochJulianDay);
    if (t.year < 1 || !t.date.isValid())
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
    // A text that Qt cannot read either comes back with valid false.
    if (!readIsoInstant(s, &utcMSecs))
        return throughQt(s);
    return atUtc(utcMSecs);
}

} // namespace zuvenika
