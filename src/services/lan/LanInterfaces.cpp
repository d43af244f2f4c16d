/*
 * Lists the machine's network interfaces, or the list set in their place, and keeps two
 * process-wide counters beside it. Each call of current() counts as a read, whichever list it
 * gives. setStandIn() swaps the list and then raises the change count, so a caller that remembers
 * changeCount() can tell that what it read earlier is out of date.
 */
#include "services/lan/LanInterfaces.h"

#include <QMutex>
#include <QNetworkInterface>

#include <atomic>

namespace zuvenika {

namespace {

QMutex standInMutex;
std::optional<std::vector<LanInterface>> standInInterfaces; // guarded by standInMutex
std::atomic<quint64> changes{0};
std::atomic<quint64> reads{0};

} // namespace

std::vector<LanInterface> LanInterfaces::current()
{
    reads.fetch_add(1, std::memory_order_relaxed);
    {
        const QMutexLocker lock(&standInMutex);
        if (standInInterfaces)
            return *standInInterfaces;
    }
    std::vector<LanInterface> out;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        LanInterface i;
        i.name = iface.name();
        i.humanReadableName = iface.humanReadableName();
        const QNetworkInterface::InterfaceFlags flags = iface.flags();
        // Both flags are needed: an interface can be up without running, as with an unplugged
        // cable.
        i.upAndRunning = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        i.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& entry : iface.addressEntries())
            i.addresses.append(entry.ip());
        out.push_back(std::move(i));
    }
    return out;
}

void LanInterfaces::setStandIn(std::optional<std::vector<LanInterface>> interfaces)
{
    {
        const QMutexLocker lock(&standInMutex);
        standInInterfaces = std::move(interfaces);
    }
    // Comes after the swap, so a reader that sees the new count also finds the new list.
    noteNetworkChanged();
}

void LanInterfaces::noteNetworkChanged()
{
    changes.fetch_add(1, std::memory_order_acq_rel);
}

quint64 LanInterfaces::changeCount()
{
    return changes.load(std::memory_order_acquire);
}

quint64 LanInterfaces::readCount()
{
    return reads.load(std::memory_order_relaxed);
}

} // namespace zuvenika
