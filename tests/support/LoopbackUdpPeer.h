#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUdpSocket>

namespace zuvenika::test {

// A UDP socket on 127.0.0.1 at a free port that keeps every datagram it receives, in order: the
// stand-in for the other desktops of a shop's network.
class LoopbackUdpPeer : public QObject
{
public:
    LoopbackUdpPeer();

    bool isBound() const { return socket.state() == QAbstractSocket::BoundState; }
    quint16 port() const { return socket.localPort(); }
    const QList<QByteArray>& received() const { return datagrams; }

    // A UDP port on loopback of this test process's own that nothing holds at this moment (0 when
    // none could be had).
    static quint16 freePort();
    // Sends one datagram from a socket of its own to 127.0.0.1 at port; false when not all sent.
    static bool sendTo(quint16 port, const QByteArray& payload);

private:
    QUdpSocket socket;
    QList<QByteArray> datagrams;
};

} // namespace zuvenika::test
