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

#include <optional>

class QJsonArray;
class QTcpServer;
class QTcpSocket;

namespace zuvenika {

class VaultDatabase;
struct TenantConfig;

// The desktop's HTTP/1.1 server for the shop's network: phones, browser displays, the remote
// monitor and the other desktops of a cluster call it. One request per connection, answered and
// closed inside one read notification on the GUI thread. Every path but the ping needs the
// pairing key, from a header only; a peer that keeps presenting wrong keys waits before its next
// key is looked at. Connections, requests and buffered bytes are bounded, so no client on the
// network can exhaust the desktop.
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

    explicit LanSyncServer(VaultDatabase* store, QObject* parent = nullptr);
    ~LanSyncServer() override;

    // Listens on the first free of firstPort and the 11 after it; true at once while listening.
    bool start(quint16 firstPort);
    // Stops listening; connections already accepted still get their replies.
    void stop();
    bool isListening() const;
    // The port listened on, or 8945 when not listening.
    quint16 port() const;
    // Any IPv4 address normally, 127.0.0.1 in loopback-only mode.
    QHostAddress listeningAddress() const;

    // Requests with a verified key, the ping aside, and the latest of them.
    int requestCount() const { return verifiedRequests; }
    QString lastClientIp() const { return lastClient; }
    QString lastRequestTime() const { return lastRequestAt; }
    int openConnections() const { return int(connections.size()); }
    qint64 bufferedBytes() const { return totalBuffered; }

    // The port the main window starts at: 8945, or one a test puts in its place.
    static quint16 firstPort();
    static void setFirstPort(std::optional<quint16> standIn);
    // How long a connection may go without a whole request; tests shorten it.
    static void setIdleLimitMs(std::optional<int> standIn);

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

    // The shop's state at this moment for phones and the cloud's monitor page, built afresh on every
    // call from bounded reads (src/services/lan/LanSyncServerSnapshot.cpp); {"ok": false, "error":
    // "Vault closed"} without an open store. It carries no pairing key. port names the LAN links.
    static QJsonObject buildLiveMonitorSnapshot(VaultDatabase* store, quint16 port);
    // Applies the changes phones made (src/services/lan/LanSyncServerMutations.cpp): attendance
    // check-ins, check-outs and records, and stock adjustments, the whole batch in one transaction;
    // returns how many the store wrote. Other kinds are skipped; a closed store applies none.
    static int applyMobileMutations(VaultDatabase* store, const QJsonArray& mutations);
    // The same for a batch the phone named: a batch of an id already applied is not applied again,
    // its count then comes from the first time (and *repeated, when given, is set).
    static int applyMobileMutationBatch(VaultDatabase* store, const QJsonArray& mutations, const QString& batchId,
                                        bool* repeated = nullptr);

    // The four web pages the server hands to browsers on the network, for the business and the
    // key the request presented, and the workshop board's figures.
    static QString buildCompanionPage(const TenantConfig& config, const QString& key);
    static QString buildQueueDisplayPage(const TenantConfig& config, const QString& key);
    static QString buildKioskPage(const TenantConfig& config, const QString& key);
    static QString buildWorkshopBoardPage(const TenantConfig& config, const QString& key);
    static QJsonObject buildWorkshopBoardSnapshot(VaultDatabase* store);

signals:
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
    // Whether the key may be looked at now, and if so whether it is the pairing key; counts
    // failures per peer address.
    bool checkPresentedKey(const QString& peer, const QString& key);
    bool verifyTokenConstantTime(const QString& key) const;
    void dispatch(QTcpSocket* socket, const LanHttpRequest& request, const QString& key, const QString& peer);
    void sendUnauthorized(QTcpSocket* socket, const QString& path);
    void sendJsonResponse(QTcpSocket* socket, int status, const QByteArray& reason, const QJsonObject& body);
    // A body already in compact JSON text.
    void sendJsonText(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& payload);
    void sendHtmlResponse(QTcpSocket* socket, int status, const QByteArray& reason, const QString& page);
    void finish(QTcpSocket* socket, const QByteArray& reply);

    QJsonObject pingReply(bool authenticated) const;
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
};

} // namespace zuvenika
