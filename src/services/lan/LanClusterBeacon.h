#pragma once

#include "services/lan/DiscoveredLanHost.h"

#include <QHostAddress>
#include <QList>
#include <QObject>

#include <optional>
#include <vector>

class QTimer;
class QUdpSocket;

namespace zuvenika {

class VaultCore;

// Lets the desktops of one shop find the one that acts as host server. A host announces itself
// every 8 s with one UDP datagram (compact JSON, six keys) and once more whenever broadcasting is
// started; every desktop listens for announcements and reports each one it hears. The datagram
// passes the network gate first, so in loopback-only mode the broadcast is never sent.
class LanClusterBeacon : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAnnounceIntervalMs = 8000;
    static constexpr int kMaxDiscoveredHosts = 64;

    // Where announcements go and the port the listener binds: the build's values unless a test
    // puts its own loopback sockets in their place.
    struct Endpoints
    {
        QHostAddress destination;
        quint16 destinationPort = 0;
        quint16 listenPort = 0;
    };
    static Endpoints defaultEndpoints();
    static Endpoints endpoints();
    // From now on every beacon uses these; std::nullopt gives the build's values again.
    static void setEndpoints(std::optional<Endpoints> standIn);

    // port: the LAN server's port, announced to the others. Starts the announcement timer; it
    // neither sends nor listens yet.
    LanClusterBeacon(VaultCore* store, quint16 port, QObject* parent = nullptr);
    ~LanClusterBeacon() override;

    quint16 serverPort() const { return port; }
    // The LAN server's port from now on, when it starts or moves.
    void setServerPort(quint16 serverPort) { port = serverPort; }
    // Whether the server listens: the periodic announcements wait while it does not.
    void setServerListening(bool listening) { serverListening = listening; }

    // One announcement now, whatever the host-server mode (the callers look at it).
    void startBroadcasting();
    // Closes the listener for good, at logout and when the program ends (the host switch leaves it:
    // a desk that is no host is the one that must hear the hosts); the periodic announcements
    // follow host-server mode alone.
    void stopBroadcasting();
    // Builds and sends one announcement; false when nothing was sent (no open store, or the
    // network gate refused the destination).
    bool broadcastNow();
    // Opens the listener, once in the beacon's life; a failed bind leaves it deaf, silently.
    void startDiscoveryListening();
    bool isListening() const;

    // The hosts heard so far, in first-heard order, one per address and port, at most 64: a new
    // host beyond that takes the place of the one heard least recently.
    QList<DiscoveredLanHost> discoveredHosts() const;

signals:
    void hostDiscovered(const zuvenika::DiscoveredLanHost& host);

private slots:
    void onDatagramReady();
    void onTimerTick();

private:
    // Compact JSON of the six keys, read from the store and the machine at this moment.
    QByteArray announcement() const;
    void remember(const DiscoveredLanHost& host);

    VaultCore* store = nullptr;
    quint16 port = 0;
    bool serverListening = true;
    QUdpSocket* listenSocket = nullptr;
    QUdpSocket* sendSocket = nullptr;
    QTimer* timer = nullptr;

    struct HeardHost
    {
        DiscoveredLanHost host;
        quint64 heardOrder = 0; // larger: heard more recently
    };
    std::vector<HeardHost> heard;
    quint64 heardCounter = 0;
};

} // namespace zuvenika
