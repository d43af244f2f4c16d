#include "core/AttemptBackoff.h"

#include "core/Clock.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zuvenika {

AttemptBackoff::AttemptBackoff(Policy policy)
    : policy(policy)
{
}

AttemptBackoff::AttemptBackoff(Policy policy, const QString& storedJson)
    : policy(policy)
{
    const QJsonObject o = QJsonDocument::fromJson(storedJson.toUtf8()).object();
    failureCount = qMax(0, o.value(QStringLiteral("failures")).toInt(0));
    until = QDateTime::fromString(o.value(QStringLiteral("until")).toString(), Qt::ISODateWithMs);
}

int AttemptBackoff::waitAfter(int failuresInARow) const
{
    if (failuresInARow < policy.freeFailures)
        return 0;
    qint64 wait = policy.firstWaitSeconds;
    for (int i = policy.freeFailures; i < failuresInARow && wait < policy.longestWaitSeconds; ++i)
        wait *= 2;
    return int(qMin<qint64>(wait, policy.longestWaitSeconds));
}

int AttemptBackoff::secondsToWait() const
{
    if (!until.isValid())
        return 0;
    const QDateTime now = Clock::nowUtc();
    if (now >= until)
        return 0;
    // Rounded up, so a wait never reads as 0 seconds while it lasts.
    return int(qMax<qint64>(1, (now.msecsTo(until) + 999) / 1000));
}

int AttemptBackoff::recordFailure()
{
    failureCount += 1;
    const int wait = waitAfter(failureCount);
    until = wait > 0 ? Clock::nowUtc().addSecs(wait) : QDateTime();
    return wait;
}

void AttemptBackoff::reset()
{
    failureCount = 0;
    until = QDateTime();
}

QString AttemptBackoff::toJson() const
{
    const QJsonObject o{
        {QStringLiteral("failures"), failureCount},
        {QStringLiteral("until"), until.isValid() ? until.toString(Qt::ISODateWithMs) : QString()},
    };
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace zuvenika
