#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace zuvenika {

class VaultCore;

// The live monitor snapshot as the LAN replies send it, built once for each state of what it shows
// and then served from memory: it is built again only when the store has been written to (or
// opened or closed), the day has turned, or the port or the addresses it names changed. Its two
// clock texts are put in for each second, so phones polling it cost the desktop a copy of the
// text, not a walk through the books. GUI thread only, like the server that owns it.
class LanSnapshotCache
{
public:
    explicit LanSnapshotCache(VaultCore* store);

    // The snapshot's compact JSON for this port at this moment.
    QByteArray compactJson(quint16 port);

    // How many times the snapshot has been built from the store.
    int builds() const { return buildCount; }

private:
    bool stale(quint16 port, const QStringList& addresses) const;
    void rebuild(quint16 port, const QStringList& addresses);

    VaultCore* store = nullptr;
    const QString serverTimeMark;
    const QString localTimeMark;

    bool built = false;
    quint64 builtGeneration = 0;
    quint16 builtPort = 0;
    QStringList builtAddresses;
    QDate builtDay;
    int buildCount = 0;

    // The built text cut around its two clock texts; without them ("Vault closed") all in `head`.
    QByteArray head;
    QByteArray middle;
    QByteArray tail;
    bool hasClock = false;
    bool localFirst = true;

    // The whole text for one second.
    qint64 textSecond = -1;
    QByteArray text;
};

} // namespace zuvenika
