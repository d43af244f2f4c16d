#pragma once

#include "services/placeholders/CaptureEventRecord.h"

#include <QObject>
#include <QString>

namespace zuvenika {

class VaultDatabase;

// Stands in for the LAN host server (companion pages, displays, kiosk, LAN API) until it is built:
// its constructor, signals and calls, each recorded in PlaceholderCalls. It opens no socket, so
// start() fails and port() gives the default port, unless a test makes the next starts succeed.
class LanSyncServer : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kDefaultPort = 8945;

    explicit LanSyncServer(VaultDatabase* store, QObject* parent = nullptr);

    bool start(quint16 port);
    quint16 port() const;
    void stop();
    bool isListening() const { return listening; }

    // What start() does in every server created from now on: succeed, and on which port (0: the
    // port asked for). Tests set them before the window is built.
    static bool startSucceeds;
    static quint16 startPort;

signals:
    void clientConnected(const QString& address, const QString& path);
    void captureReceived(const CaptureEventRecord& event);
    void iotUpdated();
    void queueUpdated();

private:
    VaultDatabase* store = nullptr;
    bool listening = false;
    quint16 listeningPort = kDefaultPort;
};

} // namespace zuvenika
