#pragma once

#include <QObject>

class QSocketNotifier;

namespace zuvenika {

// Hears the system say that a network interface or one of its addresses changed (a cable
// plugged, Wi-Fi joined, an address handed out) and tells LanInterfaces, so the LAN addresses
// are read again then rather than on every request. It listens to the kernel's own notices on
// this machine (a routing socket on Linux) and sends nothing anywhere; where there is no such
// socket it does nothing and the addresses are read again once a minute.
class LanNetworkWatcher : public QObject
{
    Q_OBJECT
public:
    explicit LanNetworkWatcher(QObject* parent = nullptr);
    ~LanNetworkWatcher() override;

    bool isWatching() const { return fd >= 0; }

private:
    void onReadable();

    int fd = -1;
    QSocketNotifier* notifier = nullptr;
};

} // namespace zuvenika
