#include "services/hardware/HostPort.h"

namespace zuvenika {

HostPort HostPort::split(const QString& text)
{
    HostPort hp;
    const QString t = text.trimmed();
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            hp.host = t.mid(1, close - 1);
            const QString rest = t.mid(close + 1);
            if (!rest.isEmpty()) {
                hp.hasPort = true;
                hp.portText = rest.startsWith(u':') ? rest.mid(1) : rest;
            }
            return hp;
        }
    }
    const qsizetype colon = t.lastIndexOf(u':');
    if (colon > 0 && t.count(u':') == 1) {
        hp.host = t.left(colon);
        hp.portText = t.mid(colon + 1);
        hp.hasPort = true;
        return hp;
    }
    hp.host = t; // no colon, a leading one only, or a bare IPv6 literal
    return hp;
}

quint16 HostPort::portOr(quint16 fallback) const
{
    bool ok = false;
    const uint value = portText.toUInt(&ok, 10);
    if (!ok || value == 0 || value > 65535)
        return fallback;
    return quint16(value);
}

QString HostPort::join(const QString& host, quint16 port)
{
    const QString h = host.contains(u':') ? u'[' + host + u']' : host;
    return h + u':' + QString::number(port);
}

} // namespace zuvenika
