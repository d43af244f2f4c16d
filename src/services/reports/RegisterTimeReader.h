#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringView>

#include <array>
#include <limits>

namespace zuvenika {

// Reads the stored ISO times of a long log ("yyyy-MM-ddTHH:mm:ss[.zzz]" with "Z" or "+HH:mm") by
// hand and gives them in local time, as QDateTime::fromString(Qt::ISODateWithMs).toLocalTime()
// would. The local offset is asked of Qt for each hour of UTC and kept when it is the same at
// both ends of the hour (an end the hour shares with a kept neighbour is not asked again); an
// hour the zone's rules change in, and every other stored form, go through QDateTime itself.
// One reader serves one build: the zone is not watched for changes.
class RegisterTimeReader
{
public:
    struct LocalTime
    {
        bool valid = false;
        qint64 utcMSecs = 0; // since the epoch, for durations
        QDate date;          // local
        int year = 0;        // the date's fields, for writing it without asking the calendar again
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int msec = 0;
    };

    LocalTime read(const QString& stored);

    // The local fields of an instant, through the same offset cache.
    LocalTime atUtc(qint64 utcMSecs);

private:
    static constexpr int kNoSteadyOffset = 1 << 30;
    static constexpr int kNotKept = kNoSteadyOffset + 1;
    static constexpr int kRecentHours = 64;

    int offsetOfHour(qint64 hour);
    int keptOffset(qint64 hour);
    static int offsetAt(qint64 utcMSecs);
    static LocalTime throughQt(QStringView stored);

    // The hours of a log come in runs: the last ones asked for are kept in a small table in
    // front of the hash, one slot per hour modulo its size.
    struct RecentHour
    {
        qint64 hour = std::numeric_limits<qint64>::min();
        int offset = 0;
    };
    std::array<RecentHour, kRecentHours> recent{};
    QHash<qint64, int> hourOffsets;
};

} // namespace zuvenika
