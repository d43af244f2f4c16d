#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringView>

namespace zuvenika {

// Reads the stored ISO times of a long log ("yyyy-MM-ddTHH:mm:ss[.zzz]" with "Z" or "+HH:mm") by
// hand and gives them in local time, as QDateTime::fromString(Qt::ISODateWithMs).toLocalTime()
// would. The local offset is asked of Qt once per hour of UTC and kept when it is the same at
// both ends of the hour; an hour the zone's rules change in, and every other stored form, go
// through QDateTime itself. One reader serves one build: the zone is not watched for changes.
class RegisterTimeReader
{
public:
    struct LocalTime
    {
        bool valid = false;
        qint64 utcMSecs = 0; // since the epoch, for durations
        QDate date;          // local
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

    int offsetOfHour(qint64 hour);
    static LocalTime throughQt(QStringView stored);

    QHash<qint64, int> hourOffsets;
};

} // namespace zuvenika
