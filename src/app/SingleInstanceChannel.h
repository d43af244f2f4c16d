#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace zuvenika {

// One interactive instance per user. A later launch connects to the running one's local socket,
// sends its first argument (or "--raise") and ends; the running instance reads each message until
// the sender disconnects and announces it. The socket is per user and reachable by that user only.
class SingleInstanceChannel : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kMaxMessageBytes = 4096;
    static constexpr int kProbeTimeoutMs = 250;

    explicit SingleInstanceChannel(QObject* parent = nullptr);
    ~SingleInstanceChannel() override;

    // "com.zuvenika.rovez.desktop.ipc" with a suffix naming the user.
    static QString serverName();

    // Sends the message to a running instance; false when none answered within the probe time.
    static bool handOver(const QString& name, const QString& message);

    // Removes a server name a crashed process left behind, then listens (user-only access).
    bool listen(const QString& name);
    QString fullServerName() const;

    // The texts a running instance acts on: "--raise", "--pos", "--new-invoice", "--sync", links
    // beginning with "zuvenika://pos", "zuvenika://invoice" or "zuvenika://sync", and the path of
    // an existing regular file ending in ".bkp".
    static bool isActionable(const QString& text);

signals:
    void messageReceived(const QString& text);
    void messageDropped(const QString& reason);

private:
    void acceptConnections();
    void watch(QLocalSocket* socket);

    QLocalServer* server = nullptr;
};

} // namespace zuvenika
