#pragma once

#include <QObject>

namespace zuvenika {

class VaultDatabase;

// Stands in for the LAN discovery beacon until it is built: its constructor and calls, each
// recorded in PlaceholderCalls. It opens no socket and sends no datagram.
class LanClusterBeacon : public QObject
{
    Q_OBJECT
public:
    LanClusterBeacon(VaultDatabase* store, quint16 port, QObject* parent = nullptr);

    void startDiscoveryListening();
    void startBroadcasting();
    void stopBroadcasting();

    quint16 serverPort() const { return port; }

private:
    VaultDatabase* store = nullptr;
    quint16 port = 0;
};

} // namespace zuvenika
