#include "LoopbackUdpPeer.h"

#include "FreeLoopbackPorts.h"

#include <QNetworkDatagram>

namespace zuvenika::test {

LoopbackUdpPeer::LoopbackUdpPeer()
{
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    connect(&socket, &QUdpSocket::readyRead, this, [this] {
        while (socket.hasPendingDatagrams())
            datagrams.append(socket.receiveDatagram().data());
    });
}

quint16 LoopbackUdpPeer::freePort()
{
    // From this test process's own block: a port merely let go by the system's choice could be
    // given at once to a socket of another test, which would then hear this one's datagrams.
    return FreeLoopbackPorts::udpPort();
}

bool LoopbackUdpPeer::sendTo(quint16 port, const QByteArray& payload)
{
    QUdpSocket sender;
    return sender.writeDatagram(payload, QHostAddress(QHostAddress::LocalHost), port) == payload.size();
}

} // namespace zuvenika::test
