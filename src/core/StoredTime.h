#pragma once

#include <QString>

namespace zuvenika {

// A stored time stamp (UTC, ISO 8601) as the shop reads it: on its own clock, in one form on every
// screen. A text that is not ISO is read by position, so a date and time written with a blank
// instead of the "T" still shows.
class StoredTime
{
public:
    StoredTime() = delete;

    // "yyyy-MM-dd HH:mm" in local time.
    static QString localMinute(const QString& iso);
    // "HH:mm" in local time.
    static QString localClock(const QString& iso);
};

} // namespace zuvenika
