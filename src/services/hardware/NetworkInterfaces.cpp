#include "services/hardware/NetworkInterfaces.h"

#include <QNetworkInterface>

namespace zuvenika {

QList<NetworkInterfaceEntry> QtNetworkInterfaces::list() const
{
    QList<NetworkInterfaceEntry> out;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        NetworkInterfaceEntry e;
        e.name = iface.name();
        const auto flags = iface.flags();
        e.up = flags.testFlag(QNetworkInterface::IsUp);
        e.running = flags.testFlag(QNetworkInterface::IsRunning);
        e.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& a : iface.addressEntries())
            e.addresses << a.ip().toString();
        out << e;
    }
    return out;
}

} // namespace zuvenika
