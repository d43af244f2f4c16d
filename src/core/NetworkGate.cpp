#include "core/NetworkGate.h"

#include <QHostAddress>
#include <QUrl>

namespace zuvenika {

namespace {

QString blockedText(const QString& what)
{
    return QStringLiteral("Network access to %1 is blocked: loopback-only mode is on "
                          "(ZUVENIKA_LOOPBACK_ONLY=1).").arg(what);
}

QString stripBrackets(const QString& host)
{
    QString h = host.trimmed();
    if (h.startsWith(u'[') && h.endsWith(u']'))
        h = h.mid(1, h.size() - 2);
    return h;
}

} // namespace

bool NetworkGate::loopbackOnly()
{
    return qgetenv("ZUVENIKA_LOOPBACK_ONLY").trimmed() == "1";
}

bool NetworkGate::isLoopbackHost(const QString& host)
{
    const QString h = stripBrackets(host);
    if (h.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress addr;
    // setAddress only parses literals; it never looks a name up.
    if (!addr.setAddress(h))
        return false;
    return addr.isLoopback();
}

bool NetworkGate::allowHost(const QString& host, QString* error)
{
    if (stripBrackets(host).isEmpty()) {
        if (error)
            *error = QStringLiteral("No host given.");
        return false;
    }
    if (loopbackOnly() && !isLoopbackHost(host)) {
        if (error)
            *error = blockedText(host.trimmed());
        return false;
    }
    return true;
}

bool NetworkGate::allowUrl(const QUrl& url, QString* error)
{
    if (!url.isValid()) {
        if (error)
            *error = QStringLiteral("The address is not a valid URL.");
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http")) {
        if (error)
            *error = QStringLiteral("Only http and https addresses are supported.");
        return false;
    }
    if (!allowHost(url.host(), error))
        return false;
    if (scheme == QLatin1String("http") && !isLoopbackHost(url.host())) {
        if (error)
            *error = QStringLiteral("Plain http is only allowed for this computer (localhost); use https.");
        return false;
    }
    return true;
}

bool NetworkGate::lanPeerAllowed(const QString& host, bool loopbackOnlyMode, QString* error)
{
    const QString h = stripBrackets(host);
    if (h.isEmpty()) {
        if (error)
            *error = QStringLiteral("No host given.");
        return false;
    }
    if (isLoopbackHost(h))
        return true;
    if (loopbackOnlyMode) {
        if (error)
            *error = blockedText(host.trimmed());
        return false;
    }
    QHostAddress addr;
    bool privateAddress = false;
    if (addr.setAddress(h)) {
        if (addr.protocol() == QAbstractSocket::IPv6Protocol) {
            bool mapped = false;
            const QHostAddress v4(addr.toIPv4Address(&mapped));
            if (mapped)
                addr = v4;
        }
        privateAddress = addr.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
                         || addr.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
                         || addr.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16)
                         || addr.isInSubnet(QHostAddress(QStringLiteral("169.254.0.0")), 16)
                         || addr.isInSubnet(QHostAddress(QStringLiteral("fe80::")), 10);
    }
    if (!privateAddress && error)
        *error = QStringLiteral("%1 is not an address of the local network (10.x, 172.16-31.x, 192.168.x or "
                                "link-local); devices of the shop's network are reached by such an address only.")
                     .arg(host.trimmed());
    return privateAddress;
}

bool NetworkGate::allowLanPeer(const QString& host, QString* error)
{
    return lanPeerAllowed(host, loopbackOnly(), error);
}

bool NetworkGate::allowLanPeerUrl(const QUrl& url, QString* error)
{
    if (url.isValid() && url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
        return allowLanPeer(url.host(), error);
    return allowUrl(url, error);
}

bool NetworkGate::allowBroadcast(QString* error)
{
    if (loopbackOnly()) {
        if (error)
            *error = blockedText(QStringLiteral("the local network (broadcast)"));
        return false;
    }
    return true;
}

bool NetworkGate::allowDatagram(const QHostAddress& to, QString* error)
{
    if (to.isNull()) {
        if (error)
            *error = QStringLiteral("No host given.");
        return false;
    }
    if (to.isBroadcast())
        return allowBroadcast(error);
    return allowHost(to.toString(), error);
}

bool NetworkGate::allowLanScan(QString* error)
{
    if (loopbackOnly()) {
        if (error)
            *error = blockedText(QStringLiteral("the local network (scan)"));
        return false;
    }
    return true;
}

QHostAddress NetworkGate::listenAddress()
{
    return loopbackOnly() ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QHostAddress::Any);
}

} // namespace zuvenika
