/*
 * Holds one process-wide list of call strings behind a mutex, and readers get a copy of it, so
 * they can walk the result without the lock.
 */
#include "CallLog.h"

#include <QMutex>
#include <QMutexLocker>

namespace zuvenika {

namespace {

constexpr int kCallLogKept = 500;

QMutex& callLogMutex()
{
    static QMutex m;
    return m;
}

QStringList& callLogList()
{
    static QStringList calls;
    return calls;
}

} // namespace

void CallLog::record(const QString& call)
{
    QMutexLocker lock(&callLogMutex());
    QStringList& calls = callLogList();
    calls.append(call);
    // Each call adds one entry, so dropping one is enough: the 501st pushes out the oldest.
    if (calls.size() > kCallLogKept)
        calls.removeFirst();
}

QStringList CallLog::all()
{
    QMutexLocker lock(&callLogMutex());
    return callLogList();
}

QStringList CallLog::matching(const QString& prefix)
{
    QStringList out;
    // Takes no lock here because all() does; QMutex is not recursive, so locking first would
    // deadlock.
    for (const QString& call : all())
        if (call.startsWith(prefix))
            out.append(call);
    return out;
}

void CallLog::clear()
{
    QMutexLocker lock(&callLogMutex());
    callLogList().clear();
}

QString CallLog::flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace zuvenika
