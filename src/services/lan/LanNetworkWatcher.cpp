#include "services/lan/LanNetworkWatcher.h"

#include "services/lan/LanInterfaces.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace zuvenika {

LanNetworkWatcher::LanNetworkWatcher(QObject* parent)
    : QObject(parent)
{
#ifdef Q_OS_LINUX
    fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0)
        return;
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    local.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        ::close(fd);
        fd = -1;
        return;
    }
    notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &LanNetworkWatcher::onReadable);
#endif
}

LanNetworkWatcher* LanNetworkWatcher::watchForTheProgram()
{
    // Held weakly: a test's application that goes takes its watcher, and the next one makes its own.
    static QPointer<LanNetworkWatcher> program;
    if (!program && QCoreApplication::instance())
        program = new LanNetworkWatcher(QCoreApplication::instance());
    return program;
}

LanNetworkWatcher::~LanNetworkWatcher()
{
#ifdef Q_OS_LINUX
    delete notifier;
    if (fd >= 0)
        ::close(fd);
#endif
}

void LanNetworkWatcher::onReadable()
{
#ifdef Q_OS_LINUX
    // What changed does not matter: any notice means the list is read again on next use.
    char buffer[8192];
    bool heard = false;
    while (::recv(fd, buffer, sizeof buffer, 0) > 0)
        heard = true;
    if (heard)
        LanInterfaces::noteNetworkChanged();
#endif
}

} // namespace zuvenika
