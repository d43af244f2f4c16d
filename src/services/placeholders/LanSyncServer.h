#pragma once

#include "services/edge/CaptureEventRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QJsonArray;
class QJsonObject;

namespace zuvenika {

class VaultDatabase;

// Stands in for the LAN host server (companion pages, displays, kiosk, LAN API) until it is built:
// its constructor, signals and calls, each recorded in PlaceholderCalls. It opens no socket, so
// start() fails and port() gives the default port, unless a test makes the next starts succeed.
class LanSyncServer : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 8945;

    explicit LanSyncServer(VaultDatabase* store, QObject* parent = nullptr);

    bool start(quint16 port);
    quint16 port() const;
    void stop();
    bool isListening() const { return listening; }

    // What start() does in every server created from now on: succeed, and on which port (0: the
    // port asked for). Tests set them before the window is built.
    static bool startSucceeds;
    static quint16 startPort;

    // The machine's IPv4 addresses that phones and other desktops can reach, best first, each once:
    // ordinary interfaces before virtual ones (containers, virtual machines, tunnels), and within
    // them the shop router's ranges 192.168, then 10, then 172.16 to 172.31; link-local left out.
    // Read afresh on every call (src/services/lan/LanSyncServerLinks.cpp holds these and the links).
    static QStringList localLanAddresses();
    // "http://" the first of them ":" port, or 127.0.0.1 when there is none.
    static QString primaryLanBaseUrl(quint16 port);
    // The links shown as text and QR codes: the cloud's remote monitor page with the pair id, this
    // desktop's addresses, the shop and the theme; the phone companion page; a browser display
    // ("queue" when no mode is given). The pairing key stands after "#" ("#key="), never in the
    // query, so no server on the way sees it; every value is escaped. Empty without a store.
    static QString buildPairingUrl(VaultDatabase* store, quint16 port);
    static QString buildCompanionUrl(VaultDatabase* store, quint16 port);
    static QString buildDisplayUrl(VaultDatabase* store, const QString& mode, quint16 port);

    // The two proofs derived from a pairing key: every party that derives or checks them (this
    // server, the cloud relay, the phones' monitor page) mixes in these fixed versioned prefixes.
    static constexpr char kPairIdPrefix[] = "zuvenika-pair-v1:";
    static constexpr char kAuthHashPrefix[] = "zuvenika-auth-v1:";
    static_assert(sizeof(kPairIdPrefix) == 18 && sizeof(kAuthHashPrefix) == 18);
    // The first 24 lower-case hex digits of SHA-256(prefix + trimmed key); names the pairing.
    static QString pairIdForToken(const QString& token);
    // The full lower-case hex SHA-256(second prefix + trimmed key); proves knowledge of the key.
    static QString authHashForToken(const QString& token);

    // Stands in until the LAN server is built (see the .cpp): the live-monitor snapshot.
    static QJsonObject buildLiveMonitorSnapshot(VaultDatabase* store, quint16 port);
    // Applies the changes phones made (src/services/lan/LanSyncServerMutations.cpp): attendance
    // check-ins, check-outs and records, and stock adjustments, each element written on its own;
    // returns how many the store wrote. Other kinds are skipped; a closed store applies none.
    static int applyMobileMutations(VaultDatabase* store, const QJsonArray& mutations);

signals:
    void clientConnected(const QString& address, const QString& path);
    void captureReceived(const CaptureEventRecord& event);
    void iotUpdated();
    void queueUpdated();

private:
    VaultDatabase* store = nullptr;
    bool listening = false;
    quint16 listeningPort = kDefaultPort;
};

} // namespace zuvenika
