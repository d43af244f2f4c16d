#pragma once

#include <QObject>

class QSocketNotifier;

namespace zuvenika {

// Hears the system say that a network interface or one of its addresses changed (a cable
// plugged, Wi-Fi joined, an address handed out) and tells LanInterfaces, so the LAN addresses
// are read again then rather than on every request. It listens to the kernel's own notices on
// this machine (a routing socket on Linux) and sends nothing anywhere; where there is no such
// socket it does nothing and the addresses are read again once a minute. The addresses are the
// program's, so one watcher serves the program: watchForTheProgram() starts it once, for the life
// of the application.
class LanNetworkWatcher : public QObject
{
    Q_OBJECT
public:
    explicit LanNetworkWatcher(QObject* parent = nullptr);
    ~LanNetworkWatcher() override;

    // The watcher of the running application, made at the first call (none without an application).
    static LanNetworkWatcher* watchForTheProgram();

    bool isWatching() const { return fd >= 0; }

private:
    void onReadable();

    int fd = -1;
    QSocketNotifier* notifier = nullptr;
};

} // namespace zuvenika
