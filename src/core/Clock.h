#pragma once

#include <QDateTime>

namespace zuvenika {

// The time every stored time stamp is taken from. Tests fix it with setFixedNow or, for child
// processes, with ZUVENIKA_FIXED_NOW (ISO 8601).
class Clock
{
public:
    static QDateTime nowUtc();
    static QDate today();                 // local calendar date
    static QString nowIsoUtc();           // yyyy-MM-ddTHH:mm:ss.zzzZ

    static void setFixedNow(const QDateTime& utc);
    static void clearFixedNow();
};

} // namespace zuvenika
