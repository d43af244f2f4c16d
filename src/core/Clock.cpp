#include "core/Clock.h"

#include <atomic>
#include <limits>

namespace zuvenika {

namespace {

constexpr qint64 kUnset = std::numeric_limits<qint64>::min();
std::atomic<qint64> g_fixedMs{kUnset};
std::atomic<bool> g_envRead{false};

void readEnvOnce()
{
    if (g_envRead.exchange(true))
        return;
    const QByteArray env = qgetenv("ZUVENIKA_FIXED_NOW");
    if (env.isEmpty())
        return;
    const QDateTime dt = QDateTime::fromString(QString::fromLatin1(env), Qt::ISODateWithMs);
    if (dt.isValid()) {
        qint64 expected = kUnset;
        g_fixedMs.compare_exchange_strong(expected, dt.toMSecsSinceEpoch());
    }
}

} // namespace

QDateTime Clock::nowUtc()
{
    readEnvOnce();
    const qint64 fixed = g_fixedMs.load();
    if (fixed != kUnset)
        return QDateTime::fromMSecsSinceEpoch(fixed, Qt::UTC);
    return QDateTime::currentDateTimeUtc();
}

QDate Clock::today()
{
    return nowUtc().toLocalTime().date();
}

QString Clock::nowIsoUtc()
{
    return nowUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

void Clock::setFixedNow(const QDateTime& utc)
{
    g_envRead.store(true);
    g_fixedMs.store(utc.toMSecsSinceEpoch());
}

void Clock::clearFixedNow()
{
    g_envRead.store(true);
    g_fixedMs.store(kUnset);
}

} // namespace zuvenika
