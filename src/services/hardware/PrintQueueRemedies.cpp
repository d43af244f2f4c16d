#include "services/hardware/PrintQueueRemedies.h"

#include "services/hardware/HostPort.h"
#include "services/hardware/PrintingSystem.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QUrl>

#include <iterator>
#include <mutex>
#include <optional>

namespace zuvenika {

namespace {

using Trait = PrintQueueRemedies::Trait;

std::mutex seenMutex;

QHash<QString, unsigned>& seenTraits()
{
    static QHash<QString, unsigned> traits;
    return traits;
}

unsigned bit(Trait trait)
{
    return 1u << unsigned(trait);
}

// The stored names of the traits, in the order of the enum.
const char* const kTraitNames[] = {"holds_connection", "asks_first"};

// Taken before seenMutex, never while holding it.
std::mutex keepersMutex;
QList<QPair<int, std::function<void(const QString&)>>> keepers;
int lastKeeper = 0;

QString textOf(const QHash<QString, unsigned>& traits)
{
    QJsonObject out;
    for (auto it = traits.begin(); it != traits.end(); ++it) {
        QJsonArray names;
        for (unsigned t = 0; t < std::size(kTraitNames); ++t)
            if (it.value() & (1u << t))
                names.append(QLatin1String(kTraitNames[t]));
        out.insert(it.key(), names);
    }
    return QString::fromUtf8(QJsonDocument(out).toJson(QJsonDocument::Compact));
}

// Changes what was seen of a queue and tells the keepers when it did change.
void change(const QString& queue, unsigned set, unsigned cleared)
{
    const std::lock_guard<std::mutex> keeping(keepersMutex);
    QString text;
    {
        const std::lock_guard<std::mutex> lock(seenMutex);
        const unsigned before = seenTraits().value(queue);
        const unsigned after = (before | set) & ~cleared;
        if (after == before)
            return;
        if (after == 0)
            seenTraits().remove(queue);
        else
            seenTraits()[queue] = after;
        text = textOf(seenTraits());
    }
    for (const auto& [id, keeper] : std::as_const(keepers))
        keeper(text);
}

// A socket:// address taken apart: its host and port, and the backend's options after the "?" in
// the order given (the backend splits them at "&" or "+").
struct SocketAddress
{
    bool socket = false;
    QString hostPort = QStringLiteral("<printer address>:9100");
    QList<QPair<QString, QString>> options;

    static SocketAddress of(const QString& deviceUri)
    {
        SocketAddress a;
        const QString text = deviceUri.trimmed();
        const QUrl url(text);
        if (!url.isValid() || url.scheme() != QLatin1String("socket") || url.host().isEmpty())
            return a;
        a.socket = true;
        a.hostPort = HostPort::join(url.host(), quint16(url.port(9100)));
        const qsizetype mark = text.indexOf(u'?');
        if (mark < 0)
            return a;
        static const QRegularExpression between(QStringLiteral("[&+]"));
        for (const QString& part : text.mid(mark + 1).split(between, Qt::SkipEmptyParts)) {
            const qsizetype eq = part.indexOf(u'=');
            a.options.append(eq < 0 ? qMakePair(part, QString()) : qMakePair(part.left(eq), part.mid(eq + 1)));
        }
        return a;
    }

    // The backend's own reading of an on/off option: on when absent, empty, "on", "yes" or "true".
    bool isOn(const QString& name) const
    {
        for (const auto& [key, value] : options)
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value.isEmpty() || value.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0
                       || value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0
                       || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        return true;
    }

    // The address with these options off, those first ("snmp", then "waiteof"), then the rest as
    // they stood.
    QString withOff(bool snmp, bool waitEof) const
    {
        QStringList out;
        const auto keep = [&](const char* name, bool off) {
            if (off) {
                out << QLatin1String(name) + QStringLiteral("=false");
                return;
            }
            for (const auto& [key, value] : options)
                if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    out << (value.isEmpty() ? key : key + u'=' + value);
        };
        keep("snmp", snmp);
        keep("waiteof", waitEof);
        for (const auto& [key, value] : options)
            if (key.compare(QLatin1String("snmp"), Qt::CaseInsensitive) != 0
                && key.compare(QLatin1String("waiteof"), Qt::CaseInsensitive) != 0)
                out << (value.isEmpty() ? key : key + u'=' + value);
        return QStringLiteral("socket://") + hostPort + QStringLiteral("/?") + out.join(u'&');
    }
};

} // namespace

QString PrintQueueRemedies::holdsConnection(const QString& queue, const QString& deviceUri, bool alsoAsks)
{
    const SocketAddress a = SocketAddress::of(deviceUri);
    return QStringLiteral("%1 keeps each job open until the printer closes its connection, so the drawer cannot "
                          "open with the sale and the next receipt waits. Give the queue the address %2, or use "
                          "the printer's own address tcp://%3.")
        .arg(queue, a.withOff(alsoAsks || !a.isOn(QStringLiteral("snmp")), true), a.hostPort);
}

QString PrintQueueRemedies::asksFirst(const QString& queue, const QString& deviceUri, bool alsoHolds)
{
    const SocketAddress a = SocketAddress::of(deviceUri);
    return QStringLiteral("%1 asks the printer for its status before each job, so receipts come late. Give the "
                          "queue the address %2")
        .arg(queue, a.withOff(true, alsoHolds || !a.isOn(QStringLiteral("waiteof"))));
}

bool PrintQueueRemedies::addressCures(const QString& deviceUri, Trait trait)
{
    const SocketAddress a = SocketAddress::of(deviceUri);
    return a.socket && !a.isOn(trait == Trait::AsksFirst ? QStringLiteral("snmp") : QStringLiteral("waiteof"));
}

bool PrintQueueRemedies::addressAsksFirst(const QString& deviceUri)
{
    return SocketAddress::of(deviceUri).socket && !addressCures(deviceUri, Trait::AsksFirst);
}

bool PrintQueueRemedies::backendAsksFirst(const QString& queue, const QString& deviceUri, const PrintingSystem& printing)
{
    if (!addressAsksFirst(deviceUri))
        return false;
    const std::optional<PrintQueueInfo> info = printing.describe(queue);
    return info && !isRawPrintQueue(*info);
}

void PrintQueueRemedies::note(const QString& queue, Trait trait)
{
    change(queue, bit(trait), 0);
}

void PrintQueueRemedies::clear(const QString& queue, Trait trait)
{
    change(queue, 0, bit(trait));
}

QString PrintQueueRemedies::seenText()
{
    std::lock_guard<std::mutex> lock(seenMutex);
    return textOf(seenTraits());
}

void PrintQueueRemedies::restoreSeen(const QString& text)
{
    const QJsonObject stored = QJsonDocument::fromJson(text.toUtf8()).object();
    std::lock_guard<std::mutex> lock(seenMutex);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        unsigned traits = 0;
        for (const QJsonValue& name : it.value().toArray())
            for (unsigned t = 0; t < std::size(kTraitNames); ++t)
                if (name.toString() == QLatin1String(kTraitNames[t]))
                    traits |= 1u << t;
        if (traits && !it.key().isEmpty())
            seenTraits()[it.key()] |= traits;
    }
}

int PrintQueueRemedies::addKeeper(std::function<void(const QString& seen)> keeper)
{
    std::lock_guard<std::mutex> lock(keepersMutex);
    keepers.append({++lastKeeper, std::move(keeper)});
    return lastKeeper;
}

void PrintQueueRemedies::removeKeeper(int id)
{
    std::lock_guard<std::mutex> lock(keepersMutex);
    keepers.removeIf([id](const auto& k) { return k.first == id; });
}

void PrintQueueRemedies::forgetAll()
{
    std::lock_guard<std::mutex> lock(seenMutex);
    seenTraits().clear();
}

bool PrintQueueRemedies::known(const QString& queue, Trait trait)
{
    std::lock_guard<std::mutex> lock(seenMutex);
    return seenTraits().value(queue) & bit(trait);
}

QStringList PrintQueueRemedies::remediesFor(const QString& queue, const PrintingSystem& printing)
{
    const bool holds = known(queue, Trait::HoldsConnection);
    const bool asks = known(queue, Trait::AsksFirst);
    if (!holds && !asks)
        return {};
    const QString uri = printing.deviceUri(queue);
    const bool stillHolds = holds && !addressCures(uri, Trait::HoldsConnection);
    QStringList out;
    if (stillHolds)
        out << holdsConnection(queue, uri, backendAsksFirst(queue, uri, printing));
    if (asks && !addressCures(uri, Trait::AsksFirst))
        out << asksFirst(queue, uri, stillHolds);
    return out;
}

} // namespace zuvenika
