#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zuvenika {

// One network interface of the machine, as the printer probe needs it.
struct NetworkInterfaceEntry
{
    QString name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    QStringList addresses; // textual IP addresses, in the order the system lists them
};

// The machine's network interfaces, in the order the system lists them.
class NetworkInterfaces
{
public:
    virtual ~NetworkInterfaces() = default;
    virtual QList<NetworkInterfaceEntry> list() const = 0;
};

// The interfaces of this machine, through Qt's interface list.
class QtNetworkInterfaces : public NetworkInterfaces
{
public:
    QList<NetworkInterfaceEntry> list() const override;
};

} // namespace zuvenika
