#pragma once

#include "core/AttemptBackoff.h"
#include "services/edge/CaptureEventRecord.h"
#include "services/lan/LanHttpRequest.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class QDateTime;
class QJsonArray;
class QTcpServer;
class QTcpSocket;

namespace zuvenika {

class LanSnapshotCache;
class VaultCore;
class VaultDatabase;
struct TenantConfig;

// The desktop's HTTP/1.1 server for the shop's network: phones, browser displays, the remote
// monitor and the other desktops of a cluster call it. One request per connection, answered and
// closed inside one read notification on the GUI thread. Every path but the ping needs the
// pairing key, from a header only; the capture key (made from it, handed to whoever may only pair
// a phone for captures) opens the capture routes alone and is an unpaired device everywhere else. A peer that keeps presenting wrong keys waits before its next
// key is looked at, and a new pairing key starts every peer clean. Connections, requests and
// buffered bytes are bounded, so no client on the network can exhaust the desktop. It keeps the
// port it last listened on, so the links handed out go on working after a restart.
class LanSyncServer : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 8945;
    static constexpr int kPortsTried = 12;
    static constexpr int kIdleLimitMs = 10000;
    static constexpr int kMaxConnections = 64;
    static constexpr qint64 kMaxBufferedBytes = qint64(64) * 1024 * 1024;
    static constexpr int kMaxBackoffPeers = 256;
    static constexpr int kMaxMutationsPerSync = 500;
    static constexpr int kAddressesRereadSeconds = 60;
    // The device-wide setting that keeps the port last listened on.
    static constexpr char kKeptPortSetting[] = "lan_host_server_port";

    explicit LanSyncServer(VaultDatabase* store, QObject* parent = nullptr);
    ~LanSyncServer() override;

    // Listens on the port it last listened on when that is one of firstPort and the 11 after it,
    // else on the first free of those; true at once while listening. The port it gets is kept.
    bool start(quint16 firstPort);
    // Stops listening; connections already accepted still get their replies.
    void stop();
    bool isListening() const;
    // The port listened on, or 8945 when not listening.
    quint16 port() const;
    // The port links name: the one listened on, or while not listening the kept one it tries
    // first (the first of its range, 8945, when none is kept), so a link copied now works once it
    // listens.
    quint16 linkPort() const;
    // Any IPv4 address normally, 127.0.0.1 in loopback-only mode.
    QHostAddress listeningAddress() const;
    // The kept port this start could not have, the links of which lead nowhere now; 0 when the
    // server listens where it did before (or never listened before, or does not listen).
    quint16 movedFromPort() const { return movedFrom; }
    // Why the last start listens nowhere ("Every port from 8945 to 8956 is in use ..."); empty
    // when it listens or was never started.
    QString startFailure() const { return failure; }

    // Requests with a verified key, the ping aside, and the latest of them.
    int requestCount() const { return verifiedRequests; }
    QString lastClientIp() const { return lastClient; }
    QString lastRequestTime() const { return lastRequestAt; }
    int openConnections() const { return int(connections.size()); }
    // How many times the LAN replies' snapshot was built from the store.
    int snapshotBuilds() const;
    qint64 bufferedBytes() const { return totalBuffered; }

    // The environment setting that moves the range the main window starts at: each test process
    // of a run gives the programs it starts a range of their own.
    static constexpr char kFirstPortVariable[] = "ZUVENIKA_LAN_FIRST_PORT";
    // The port the main window starts at: 8945, the port ZUVENIKA_LAN_FIRST_PORT names, or one a
    // test puts in their place.
    static quint16 firstPort();
    static void setFirstPort(std::optional<quint16> standIn);
    // How long a connection may go without a whole request; tests shorten it.
    static void setIdleLimitMs(std::optional<int> standIn);

    // The machine's IPv4 addresses that phones and other desktops can reach, best first, each once:
    // ordinary interfaces before virtual ones (containers, virtual machines, tunnels), and within
    // them the shop router's ranges 192.168, then 10, then 172.16 to 172.31; link-local left out.
    // Read again when the system reports a change of the network, or after a minute, not on every
    // call (src/services/lan/LanSyncServerLinks.cpp holds these and the links).
    static QStringList localLanAddresses();
    // The addresses that links, endpoints and status texts name: those the server listens on,
    // which is 127.0.0.1 alone when it listens on loopback only (ZUVENIKA_LOOPBACK_ONLY=1).
    static QStringList linkAddresses();
    // Tests: the links as on a server listening there, whatever the mode; std::nullopt ends it.
    static void setLinkListenAddress(std::optional<QHostAddress> standIn);
    // "http://" the first of them ":" port, or 127.0.0.1 when there is none.
    static QString primaryLanBaseUrl(quint16 port);
    // The links shown as text and QR codes: the cloud's remote monitor page with the pair id, this
    // desktop's addresses, the shop and the theme; the phone companion page; a browser display
    // ("queue" when no mode is given). The pairing key stands after "#" ("#key="), never in the
    // query, so no server on the way sees it; every value is escaped. Empty without a store.
    static QString buildPairingUrl(VaultCore* store, quint16 port);
    static QString buildCompanionUrl(VaultCore* store, quint16 port);
    // The phone companion page with the capture key in place of the pairing key: what a role that
    // may pair phones for captures, but not manage the network, is shown.
    static QString buildCaptureCompanionUrl(VaultCore* store, quint16 port);
    static QString buildDisplayUrl(VaultCore* store, const QString& mode, quint16 port);

    // The two proofs derived from a pairing key: every party that derives or checks them (this
    // server, the cloud relay, the phones' monitor page) mixes in these fixed versioned prefixes.
    static constexpr char kPairIdPrefix[] = "zuvenika-pair-v1:";
    static constexpr char kAuthHashPrefix[] = "zuvenika-auth-v1:";
    static_assert(sizeof(kPairIdPrefix) == 18 && sizeof(kAuthHashPrefix) == 18);
    // The first 24 lower-case hex digits of SHA-256(prefix + trimmed key); names the pairing.
    static QString pairIdForToken(const QString& token);
    // The full lower-case hex SHA-256(second prefix + trimmed key); proves knowledge of the key.
    static QString authHashForToken(const QString& token);
    // The capture key of a pairing key: the first 48 lower-case hex digits of SHA-256(third prefix
    // + trimmed key). One way, so a phone holding it learns nothing of the pairing key, and it is
    // replaced whenever the pairing key is.
    static constexpr char kCaptureKeyPrefix[] = "zuvenika-capture-v1:";
    static QString captureKeyForToken(const QString& token);
    // The paths the capture key opens: the phone companion page and the capture it posts.
    static bool isCaptureRoute(const QString& method, const QString& path);

    // The shop's state at this moment for phones and the cloud's monitor page, built afresh on every
    // call from bounded reads (src/services/lan/LanSyncServerSnapshot.cpp); {"ok": false, "error":
    // "Vault closed"} without an open store. It carries no pairing key. port names the LAN links.
    // The LAN replies take it from a LanSnapshotCache, built once for each state of the shop.
    static QJsonObject buildLiveMonitorSnapshot(VaultCore* store, quint16 port);
    // The same with its two clock texts given, as snapshotClockTexts makes them.
    static QJsonObject buildLiveMonitorSnapshot(VaultCore* store, quint16 port, const QString& serverTime,
                                                const QString& localDisplayTime);
    // The snapshot's "server_time" (UTC) and "local_display_time" for a moment.
    static std::pair<QString, QString> snapshotClockTexts(const QDateTime& utc);
    // Applies the changes phones made (src/services/lan/LanSyncServerMutations.cpp): attendance
    // check-ins, check-outs and records, and stock adjustments, the whole batch in one transaction;
    // returns how many the store wrote. Other kinds are skipped; a closed store applies none.
    static int applyMobileMutations(VaultCore* store, const QJsonArray& mutations);
    // The same for a batch the phone named: a batch of an id already applied is not applied again,
    // its count then comes from the first time (and *repeated, when given, is set).
    static int applyMobileMutationBatch(VaultCore* store, const QJsonArray& mutations, const QString& batchId,
                                        bool* repeated = nullptr);

    // The four web pages the server hands to browsers on the network, for the business and the
    // key the request presented, and the workshop board's figures.
    static QString buildCompanionPage(const TenantConfig& config, const QString& key);
    static QString buildQueueDisplayPage(const TenantConfig& config, const QString& key);
    static QString buildKioskPage(const TenantConfig& config, const QString& key);
    static QString buildWorkshopBoardPage(const TenantConfig& config, const QString& key);
    // The page a browser gets for a page path without a valid key: it fits a phone, names where
    // the code is, and asks again with the key of the link's "#key=", in the header.
    static QString buildPairingRequiredPage();
    static QJsonObject buildWorkshopBoardSnapshot(VaultDatabase* store);

signals:
    // After every start and stop: whether it listens now, and on which port.
    void listeningChanged(bool listening, quint16 port);
    void clientConnected(const QString& clientIp, const QString& endpoint);
    void captureReceived(const zuvenika::CaptureEventRecord& event);
    void iotUpdated();
    void queueUpdated();
    void clusterUpdated();

private slots:
    void onNewConnection();

private:
    struct Connection
    {
        QByteArray buffer;
        bool finished = false; // answered or dropped: later bytes are thrown away
    };
    struct PeerFailures
    {
        AttemptBackoff backoff{AttemptBackoff::Policy{}};
        quint64 heardOrder = 0;
    };

    void onReadyRead(QTcpSocket* socket);
    void onIdleLimit(QTcpSocket* socket);
    void forget(QTcpSocket* socket);
    void drop(QTcpSocket* socket);
    void handleHttpRequest(QTcpSocket* socket, const QByteArray& request);
    // What a presented key opens.
    enum class KeyScope { None, Capture, Shop };
    // Whether the key may be looked at now, and if so whether it is the pairing key or its capture
    // key; counts failures per peer address.
    KeyScope checkPresentedKey(const QString& peer, const QString& key);
    // The pairing key the store holds, trimmed; empty when there is none it could keep.
    QString expectedKey() const;
    bool verifyTokenConstantTime(const QString& key, const QString& expected) const;
    // The port kept from the last time it listened; 0 when none is stored.
    quint16 keptPort() const;
    void dispatch(QTcpSocket* socket, const LanHttpRequest& request, const QString& key, const QString& peer);
    void sendUnauthorized(QTcpSocket* socket, const QString& path);
    void sendJsonResponse(QTcpSocket* socket, int status, const QByteArray& reason, const QJsonObject& body);
    // A body already in compact JSON text.
    void sendJsonText(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& payload);
    void sendHtmlResponse(QTcpSocket* socket, int status, const QByteArray& reason, const QString& page);
    void finish(QTcpSocket* socket, const QByteArray& reply);

    QJsonObject pingReply(KeyScope scope) const;
    QJsonObject captureRoute(const QJsonObject& body, const QString& peer);
    QJsonObject readingRoute(const QJsonObject& body, const QString& peer);
    QJsonObject anprRoute(const QJsonObject& body, const QByteArray& rawBody, const QString& peer);
    QJsonObject ticketRoute(const QJsonObject& body);
    QJsonObject callRoute(const QJsonObject& body);

    VaultDatabase* store = nullptr;
    QTcpServer* tcpServer = nullptr;
    QHash<QTcpSocket*, Connection> connections;
    qint64 totalBuffered = 0;
    int verifiedRequests = 0;
    QString lastClient;
    QString lastRequestAt;
    QHash<QString, PeerFailures> failuresByPeer;
    quint64 failureCounter = 0;
    // The pairing key the failures above were counted against: when the store holds another, a
    // new key was issued and every peer starts clean.
    QString keyOfFailures;
    // The pairing key as last read, and the store's write generation it was read at.
    mutable QString keyNow;
    mutable quint64 keyGeneration = 0;
    mutable bool keyRead = false;
    quint16 movedFrom = 0;
    QString failure;
    std::unique_ptr<LanSnapshotCache> snapshots;
};

} // namespace zuvenika
