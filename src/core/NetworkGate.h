#pragma once

#include <QString>

class QUrl;
class QHostAddress;

namespace zuvenika {

// The one policy every outgoing connection passes before a socket is opened or a name resolved.
// With ZUVENIKA_LOOPBACK_ONLY=1 only "localhost" and literal loopback addresses pass, broadcasts and
// LAN scans are not sent at all, and servers listen on loopback only.
class NetworkGate
{
public:
    static bool loopbackOnly();

    // True for "localhost" and literal 127.0.0.0/8 or ::1 addresses (brackets allowed); never resolves.
    static bool isLoopbackHost(const QString& host);

    static bool allowHost(const QString& host, QString* error = nullptr);

    // HTTP(S): the host rule above, and plain http only for loopback hosts.
    static bool allowUrl(const QUrl& url, QString* error = nullptr);

    // A peer of the shop's own network (another desk, a camera, a printer): loopback always; in the
    // normal mode also a literal private address (10/8, 172.16/12, 192.168/16, 169.254/16,
    // fe80::/10). A name is refused outside loopback, since its address is not known here.
    // Depends only on the host and the mode given, so it can be checked without a network.
    static bool lanPeerAllowed(const QString& host, bool loopbackOnlyMode, QString* error = nullptr);
    static bool allowLanPeer(const QString& host, QString* error = nullptr);
    // HTTP(S) to such a peer: plain http as allowLanPeer says, https as allowUrl says.
    static bool allowLanPeerUrl(const QUrl& url, QString* error = nullptr);

    static bool allowBroadcast(QString* error = nullptr);
    // A UDP datagram: the broadcast rule for the limited broadcast address, the host rule otherwise.
    static bool allowDatagram(const QHostAddress& to, QString* error = nullptr);
    static bool allowLanScan(QString* error = nullptr);

    // The address a listening server binds to: any address normally, loopback in loopback-only mode.
    static QHostAddress listenAddress();
};

} // namespace zuvenika
