#include "LoopbackUdpPeer.h"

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
    QUdpSocket probe;
    return probe.bind(QHostAddress(QHostAddress::LocalHost), 0) ? probe.localPort() : quint16(0);
}

bool LoopbackUdpPeer::sendTo(quint16 port, const QByteArray& payload)
{
    QUdpSocket sender;
    return sender.writeDatagram(payload, QHostAddress(QHostAddress::LocalHost), port) == payload.size();
}

} // namespace zuvenika::test
