#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

namespace zuvenika {

// One network interface of this machine as the LAN links rank it.
struct LanInterface
{
    QString name;              // the system's name: "eth0", "docker0", "utun3"
    QString humanReadableName; // the name the system shows, where it has one
    bool upAndRunning = true;
    bool loopback = false;
    QList<QHostAddress> addresses;
};

} // namespace zuvenika
