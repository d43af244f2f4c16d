#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QLabel;
class QPushButton;
class QTimer;

namespace zuvenika {

class LanSyncServer;
class SyncEngine;
class VaultDatabase;

// Pairs a phone with the shop: a QR code of the remote monitor link (its pairing key after "#"),
// the state of the LAN listener and of the internet relay, the link to copy or open, a heartbeat
// on demand and the rotation of the pairing key. Any of the three pointers may be null; none is
// owned. The views change only in refreshPairingView(), which the LAN requests and relay replies
// ask for at most once a second; the QR code is drawn again only for another link.
class LiveMonitorDialog : public QDialog
{
    Q_OBJECT
public:
    LiveMonitorDialog(VaultDatabase* vault, SyncEngine* engine, LanSyncServer* server, QWidget* parent = nullptr);

    // Rebuilds the link, the QR code (when the link changed) and every status text from the store,
    // server and engine.
    void refreshPairingView();
    // refreshPairingView() now when a second has passed since the last one, else once the second
    // is up; any number of asks in between make one refresh.
    void scheduleRefresh();

public slots:
    void onCopyLink();
    void onOpenBrowserPreview();
    void onRotateKey();

private:
    friend class LiveMonitorDialogTestAccess;

    void buildLayout();
    QWidget* buildStatusColumn();
    QString lanStatusText(quint16 port) const;
    QString lanActivityText() const;
    QString relayStatusText() const;
    bool mayRotate() const;

    VaultDatabase* vault = nullptr;
    SyncEngine* engine = nullptr;
    LanSyncServer* server = nullptr;
    QLabel* qrLabel = nullptr;
    QLabel* lanStatusLabel = nullptr;
    QLabel* lanActivityLabel = nullptr;
    QLabel* relayStatusLabel = nullptr;
    QLabel* channelLabel = nullptr;
    QPushButton* rotateButton = nullptr;
    QString pairingLink;
    QString drawnLink; // the link the QR code shows
    int qrDraws = 0;
    int refreshes = 0;
    QTimer* refreshTimer = nullptr;
    QElapsedTimer sinceRefresh;
};

} // namespace zuvenika
