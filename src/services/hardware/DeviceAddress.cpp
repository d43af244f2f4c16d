/*
 * Turns an address typed by hand into the one spelling that is stored, or refuses it with a hint.
 * normalize trims the text, picks a checker by the scheme, and copies the result to the caller
 * only on success. normalizePrinter stands in front of it: it settles bare queue names itself and
 * passes schemes, words and network addresses on. The checks concern spelling alone, so an
 * accepted address may still name a device that does not exist.
 */
#include "services/hardware/DeviceAddress.h"

#include "services/hardware/HostPort.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace zuvenika {

namespace {

// Only ASCII digits count, which QChar::isDigit would not guarantee. Empty text is refused, so
// "/dev/ttyUSB0:" with nothing after the colon fails in checkSerial.
bool digitsOnly(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool validPort(const QString& text)
{
    // The limit of five characters keeps toInt far from overflow: "99999" still converts and then
    // fails the range test.
    if (!digitsOnly(text) || text.size() > 5)
        return false;
    const int port = text.toInt();
    return port >= 1 && port <= 65535;
}

// A device node path as the raw senders accept it: under /dev, no climbing out, one of the names
// given (prefix match on the part after "/dev/").
bool deviceNodePath(const QString& path, const QStringList& prefixes)
{
    if (!path.startsWith(QLatin1String("/dev/")) || path.contains(QLatin1String("/../"))
        || path.endsWith(QLatin1String("/..")) || path.contains(QLatin1String("//")))
        return false;
    const QString node = path.mid(5);
    // What follows the prefix must be non-empty and free of slashes: for "tty", "ttyUSB0" passes
    // and "tty" alone does not. "usb/lp0" passes because its slash lies inside the prefix
    // "usb/lp".
    for (const QString& prefix : prefixes)
        if (node.startsWith(prefix) && node.size() > prefix.size() && !node.mid(prefix.size()).contains(QLatin1Char('/')))
            return true;
    return false;
}

bool checkNetwork(const QString& rest, QString* out)
{
    const HostPort hp = HostPort::split(rest);
    if (hp.host.isEmpty() || hp.host.contains(QLatin1Char('/')))
        return false;
    // A colon belongs only in an IPv6 literal.
    if (hp.host.contains(QLatin1Char(':')) && QHostAddress(hp.host).protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    // A port that was given must be valid; a missing one becomes 9100 below. Since validPort stops
    // at 65535, the cast to quint16 cannot wrap.
    if (hp.hasPort && !validPort(hp.portText))
        return false;
    *out = QStringLiteral("tcp://") + HostPort::join(hp.host, hp.hasPort ? quint16(hp.portText.toInt()) : quint16(9100));
    return true;
}

// "/dev/node" or "/dev/node:baud".
bool checkSerial(const QString& scheme, const QString& rest, QString* out)
{
    QString path = rest;
    QString baud;
    // Splits at the last colon: "/dev/ttyUSB0:9600" gives the path and "9600". Without a colon the
    // rate stays empty and no suffix is written. The rate is checked for digits only, not against
    // a list of speeds.
    const int colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon > 0) {
        path = rest.left(colon);
        baud = rest.mid(colon + 1);
        if (!digitsOnly(baud))
            return false;
    }
    if (!deviceNodePath(path, {QStringLiteral("tty"), QStringLiteral("rfcomm")}))
        return false;
    *out = scheme + path + (baud.isEmpty() ? QString() : QLatin1Char(':') + baud);
    return true;
}

bool checkUsb(const QString& rest, QString* out)
{
    static const QRegularExpression ids(QStringLiteral("^[0-9A-Fa-f]{4}:[0-9A-Fa-f]{4}$"));
    if (ids.match(rest).hasMatch() || deviceNodePath(rest, {QStringLiteral("usb/lp")})) {
        *out = QStringLiteral("usb://") + rest;
        return true;
    }
    return false;
}

} // namespace

QString DeviceAddress::formsHint()
{
    return QStringLiteral("Use an address like tcp://192.168.1.50:9100, serial:///dev/ttyUSB0:9600, "
                          "usb:///dev/usb/lp0 or spool://QueueName.");
}

bool DeviceAddress::normalize(const QString& text, QString* normalized, QString* error, bool allowWords)
{
    const QString t = text.trimmed();
    QString out;
    bool ok = false;
    // Tested after trimming, so blanks around the address are forgiven while one inside it refuses
    // the whole text.
    const bool blankInside = t.contains(QRegularExpression(QStringLiteral("\\s")));
    if (t.isEmpty() || blankInside) {
        ok = false;
    } else if (t == QLatin1String("auto") || t == QLatin1String("disabled")) {
        ok = allowWords;
        out = t;
    } else if (!t.contains(QLatin1String("://"))) {
        ok = checkNetwork(t, &out);
    } else {
        const int sep = t.indexOf(QLatin1String("://"));
        const QString scheme = t.left(sep).toLower();
        const QString rest = t.mid(sep + 3);
        if (scheme == QLatin1String("tcp"))
            ok = checkNetwork(rest, &out);
        else if (scheme == QLatin1String("serial") || scheme == QLatin1String("bt"))
            ok = checkSerial(scheme + QLatin1String("://"), rest, &out);
        else if (scheme == QLatin1String("usb"))
            ok = checkUsb(rest, &out);
        else if (scheme == QLatin1String("spool")) {
            ok = !rest.isEmpty() && !rest.contains(QLatin1Char('/'));
            out = QStringLiteral("spool://") + rest;
        }
    }
    if (!ok) {
        if (error)
            *error = formsHint();
        return false;
    }
    if (normalized)
        *normalized = out;
    return true;
}

bool DeviceAddress::normalizePrinter(const QString& text, const QStringList& queues, QString* normalized,
                                     QString* error, bool allowWords)
{
    const QString t = text.trimmed();
    if (t.contains(QLatin1String("://")) || t == QLatin1String("auto") || t == QLatin1String("disabled"))
        return normalize(t, normalized, error, allowWords);
    if (!t.isEmpty() && queues.contains(t)) {
        if (normalized)
            *normalized = QStringLiteral("spool://") + t;
        return true;
    }
    // A network printer typed without its scheme: an address literal, or a host with its port.
    const HostPort hp = HostPort::split(t);
    // Stricter than normalize, which would read any bare word as a host: a mistyped queue name has
    // to be refused here, not stored as a network printer.
    if (hp.hasPort || !QHostAddress(hp.host).isNull())
        return normalize(t, normalized, error, allowWords);
    if (error)
        *error = t.isEmpty() ? formsHint()
                             : QStringLiteral("No printer queue named %1; a network printer is written "
                                              "tcp://<address>:<port>")
                                   .arg(t);
    return false;
}

} // namespace zuvenika
