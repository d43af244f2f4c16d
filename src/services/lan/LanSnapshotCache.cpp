/*
 * Builds the snapshot's JSON with two unique marks where the clock texts belong, cuts it at those
 * marks, and then serves the pieces joined around fresh clock texts. compactJson() drives it: it
 * rebuilds when stale() finds a changed input, and joins the pieces again when the second has
 * changed.
 */
#include "services/lan/LanSnapshotCache.h"

#include "core/Clock.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace zuvenika {

namespace {

// A text no record holds: the built object carries it where the clock texts go.
QString clockMark(const char* which)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(which), QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QByteArray quoted(const QString& text)
{
    // Adds the quotes without escaping, so the text must hold nothing JSON would escape; the marks
    // are only letters, digits and hyphens.
    return '"' + text.toUtf8() + '"';
}

} // namespace

LanSnapshotCache::LanSnapshotCache(VaultCore* store)
    : store(store)
    , serverTimeMark(clockMark("server-time"))
    , localTimeMark(clockMark("local-time"))
{
}

bool LanSnapshotCache::stale(quint16 port, const QStringList& addresses) const
{
    if (!built)
        return true;
    const quint64 generation = store ? store->writeGeneration() : 0;
    return generation != builtGeneration || port != builtPort || addresses != builtAddresses
        || Clock::today() != builtDay;
}

void LanSnapshotCache::rebuild(quint16 port, const QStringList& addresses)
{
    // Read before building: a write while it builds leaves the next request to build again.
    builtGeneration = store ? store->writeGeneration() : 0;
    builtPort = port;
    builtAddresses = addresses;
    builtDay = Clock::today();
    ++buildCount;
    const QByteArray json = QJsonDocument(LanSyncServer::buildLiveMonitorSnapshot(store, port, serverTimeMark,
                                                                                  localTimeMark))
                                .toJson(QJsonDocument::Compact);
    const QByteArray serverAt = quoted(serverTimeMark);
    const QByteArray localAt = quoted(localTimeMark);
    const qsizetype server = json.indexOf(serverAt);
    const qsizetype local = json.indexOf(localAt);
    hasClock = server >= 0 && local >= 0;
    if (hasClock) {
        // Either mark may come first. With the quoted local mark (49 bytes) at 40 and the server
        // mark (50 bytes) at 120, head is bytes 0 to 39, middle starts at 89 and is 120 - 40 - 49
        // = 31 bytes long, and tail starts at 170.
        localFirst = local < server;
        const qsizetype first = localFirst ? local : server;
        const qsizetype second = localFirst ? server : local;
        const qsizetype firstSize = localFirst ? localAt.size() : serverAt.size();
        const qsizetype secondSize = localFirst ? serverAt.size() : localAt.size();
        head = json.left(first);
        middle = json.mid(first + firstSize, second - first - firstSize);
        tail = json.mid(second + secondSize);
    } else {
        head = json;
        middle.clear();
        tail.clear();
    }
    built = true;
    // Makes the next join use the new pieces, even within the second of the last text.
    textSecond = -1;
}

QByteArray LanSnapshotCache::compactJson(quint16 port)
{
    const QStringList addresses = LanSyncServer::linkAddresses();
    if (stale(port, addresses))
        rebuild(port, addresses);
    if (!hasClock)
        return head;
    const QDateTime now = Clock::nowUtc();
    const qint64 second = now.toSecsSinceEpoch();
    // Unequal rather than later, so a clock set back renews the text too.
    if (second != textSecond) {
        const auto [serverTime, localTime] = LanSyncServer::snapshotClockTexts(now);
        text = head + quoted(localFirst ? localTime : serverTime) + middle + quoted(localFirst ? serverTime : localTime)
            + tail;
        textSecond = second;
    }
    return text;
}

} // namespace zuvenika
