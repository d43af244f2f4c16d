#include "services/hardware/HeldPrintQueues.h"

#include "services/hardware/HostPort.h"

#include <QHash>
#include <QUrl>

#include <mutex>

namespace zuvenika {

namespace {

std::mutex heldMutex;

QHash<QString, QString>& heldQueues()
{
    static QHash<QString, QString> queues;
    return queues;
}

} // namespace

QString HeldPrintQueues::remedy(const QString& queue, const QString& deviceUri)
{
    // The host and port of a socket:// address, as the shop typed them; placeholders otherwise.
    QString address = QStringLiteral("<printer address>:9100");
    const QUrl url(deviceUri.trimmed());
    if (url.isValid() && url.scheme() == QLatin1String("socket") && !url.host().isEmpty())
        address = HostPort::join(url.host(), quint16(url.port(9100)));
    return QStringLiteral("%1 keeps each job open until the printer closes its connection, so the drawer cannot "
                          "open with the sale and the next receipt waits. Give the queue the address "
                          "socket://%2?waiteof=false, or use the printer's own address tcp://%2.")
        .arg(queue, address);
}

void HeldPrintQueues::noteHeld(const QString& queue, const QString& remedy)
{
    std::lock_guard<std::mutex> lock(heldMutex);
    heldQueues().insert(queue, remedy);
}

void HeldPrintQueues::noteReleased(const QString& queue)
{
    std::lock_guard<std::mutex> lock(heldMutex);
    heldQueues().remove(queue);
}

QString HeldPrintQueues::remedyFor(const QString& queue)
{
    std::lock_guard<std::mutex> lock(heldMutex);
    return heldQueues().value(queue);
}

} // namespace zuvenika
