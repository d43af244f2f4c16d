/*
 * Keeps a bounded, mutex-guarded list of call texts that any thread may add to. Readers get a
 * copy, so they can walk it while recording goes on.
 */
#include "services/placeholders/PlaceholderCalls.h"

#include <QMutex>
#include <QMutexLocker>

namespace zuvenika {

namespace {

constexpr int kPlaceholderCallsKept = 500;

QMutex& placeholderCallsMutex()
{
    // Built on first use, so recording also works during static initialisation.
    static QMutex m;
    return m;
}

QStringList& placeholderCallList()
{
    static QStringList calls;
    return calls;
}

} // namespace

void PlaceholderCalls::record(const QString& call)
{
    QMutexLocker lock(&placeholderCallsMutex());
    QStringList& calls = placeholderCallList();
    calls.append(call);
    // Each call adds one entry, so removing one is enough: the 501st pushes out the first.
    if (calls.size() > kPlaceholderCallsKept)
        calls.removeFirst();
}

QStringList PlaceholderCalls::all()
{
    QMutexLocker lock(&placeholderCallsMutex());
    return placeholderCallList();
}

QStringList PlaceholderCalls::matching(const QString& prefix)
{
    QStringList out;
    // Takes no lock itself, because all() does; holding the non-recursive mutex here would
    // deadlock.
    for (const QString& call : all())
        if (call.startsWith(prefix))
            out.append(call);
    return out;
}

void PlaceholderCalls::clear()
{
    QMutexLocker lock(&placeholderCallsMutex());
    placeholderCallList().clear();
}

QString PlaceholderCalls::flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace zuvenika
