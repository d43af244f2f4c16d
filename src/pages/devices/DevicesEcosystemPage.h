#pragma once

#include "core/AccessLevel.h"
#include "services/edge/CaptureEventRecord.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

namespace zuvenika {

struct CameraDevice;
class CameraScan;
class DisplayScreenManager;
class HardwareManager;
class LanClusterBeacon;
class LanSyncServer;
class ModernToggle;
class SegmentedBar;
class VaultCore;
class VaultDatabase;

// The devices page: the desktop's edge devices under five tabs (phone capture, cameras, sensors,
// customer displays with the service queue, and the desks of the shop's network), each shown by
// the role's level of its own key. It owns the one display manager of the program and one HTTP
// client the tabs share.
//
// Its widgets are built on first show, so that signing in does not wait for them; until then the
// permission pass and the refreshes have nothing to do (building runs both). Once built, it
// redraws a tab when the LAN server, the beacon or the display manager says its data changed.
//
// Split by tab: DevicesEcosystemPage.cpp (the shell), DevicesEcosystemPageCapture.cpp (phone
// pairing, sample captures, the scanner test and recent captures), DevicesEcosystemPageCameras.cpp
// (the camera register and its snapshot preview), DevicesEcosystemPageIoT.cpp (sensors and their
// alerts), DevicesEcosystemPageDisplays.cpp (screens and the service queue) and
// DevicesEcosystemPageNetwork.cpp (host mode, terminals, hosts heard and registering with a host).
class DevicesEcosystemPage : public QWidget
{
    Q_OBJECT
public:
    DevicesEcosystemPage(VaultDatabase* store, LanSyncServer* lanServer, LanClusterBeacon* beacon,
                         HardwareManager* hardware, QWidget* parent = nullptr);
    ~DevicesEcosystemPage() override;

    void setVisible(bool visible) override;

    void refreshAll();
    void applyPermissions();
    // Makes a shown tab current (any other index changes nothing), then refreshes all five.
    void openSection(int index);
    void closeAllExternalDisplays();

    void openIssueTicketModal();
    void openAddCameraModal();
    void openAddIoTReadingModal();

    // What a camera preview reads at most, and how long it may take in all.
    static constexpr qint64 kMaxSnapshotBytes = qint64(16) * 1024 * 1024;
    static constexpr int kMaxSnapshotMs = 15000;

signals:
    void rovezCaptureAutofillRequested(const zuvenika::CaptureEventRecord& event);

private:
    friend class DevicesEcosystemPageTestAccess;

    void ensureBuilt();
    void connectServiceSignals();

    // A titled card; content goes into the layout handed back.
    static QFrame* makeDeviceCard(const QString& title, const QString& caption, QWidget* parent, QVBoxLayout** layout);
    // The tab inside a scroll area that scrolls up and down only.
    QWidget* scrollable(QWidget* tab);

    QWidget* buildCaptureTab();
    // Its two cards: the phone companion's code and link, and the scanner test.
    QFrame* buildPairingCard(QWidget* tab);
    QFrame* buildScannerCard(QWidget* tab);
    QWidget* buildCamerasTab();
    QWidget* buildIoTTab();
    QWidget* buildDisplaysQueueTab();
    // Its first card: the screens and their roles, and the display links.
    QFrame* buildDisplayMapperCard(QWidget* tab);
    QWidget* buildMultiTerminalTab();
    // Its cards: this computer as the host, and this computer as a client of another host.
    QFrame* buildHostCard(QWidget* tab);
    QFrame* buildClientCard(QWidget* splitter);
    void refreshCaptureTab();
    void refreshCamerasTab();
    void refreshIoTTab();
    void refreshDisplaysQueueTab();
    void refreshMultiTerminalTab();

    // The capture tab's actions.
    void addSampleCapture(int sample);
    void captureScannerInput();
    void detectScanners();
    void copyCompanionLink();
    // The cameras tab's actions.
    void previewCameraSnapshot(const CameraDevice& camera);
    void onSnapshotReply(QNetworkReply* reply, const QString& cameraName, const QString& url, const QByteArray& body,
                         const QString& stopReason);
    void scanForCameras();
    // What a scan found: said in a toast, and the cameras no stored one has offered to add.
    void cameraScanFinished(const CameraScan& scan);
    void offerFoundCameras(const std::vector<CameraDevice>& fresh);
    void copyAnprWebhook();
    // The displays and queue tab's actions.
    void launchDisplayFromRow(int row, bool fullScreen);
    void callNextCustomer();
    void completeTicket(const QString& ticketId);
    void clearCompletedTickets();
    void copyDisplayLink(int row);
    // The network tab's actions.
    void onHostModeToggled(bool on);
    void copyHostUrl();
    void registerWithHost();
    void onRegistrationReply(QNetworkReply* reply);

    // The role's level of a key now; locked without a store.
    AccessLevel level(const QString& key) const;
    // Whether the pairing key, and every link that carries it, may be shown to the role now: only
    // to who manages the network. The others pair phones with the capture key.
    bool showsPairingKey() const;
    // The port the LAN links name: the server's (the kept one while it does not listen), or 8945
    // without one.
    quint16 lanPort() const;
    // The line over the tabs that says when the links do not reach this computer: the server
    // switched off or without a port, or moved to another port than the links handed out before.
    void refreshLanNotice();
    // The host tab's status line and its look.
    QString hostStatusText(bool hostMode) const;
    // Puts a fresh cell widget into a table; the old one goes after the current event, since a
    // refresh may run from a click on a button inside it.
    static void replaceCellWidget(QTableWidget* table, int row, int column, QWidget* cell);
    // A row's action cell: the one of the last redraw when it offers the same actions (`kind`),
    // else a fresh one that `fill` gives its buttons. Either way it then acts on `target`, which
    // its buttons read from the cell when clicked, so a redraw of unchanged rows builds nothing.
    static QWidget* actionCell(QTableWidget* table, int row, int column, const QString& kind, const QString& target,
                               const std::function<void(QWidget* cell)>& fill);
    static QString actionTarget(const QWidget* cell);
    // What the tabs' tables are made of: a text cell the user cannot edit, and an action cell
    // (a row of buttons) with its buttons.
    static QTableWidgetItem* readOnlyItem(const QString& text);
    static QWidget* makeActionCell();
    static QPushButton* addCellButton(QWidget* cell, const QString& text, const QString& styleRole);
    // A dialog's closing row: "Cancel" (rejects) and the primary button, handed back.
    static QPushButton* addDialogButtons(QDialog* dialog, QVBoxLayout* layout, const QString& primaryText);

    VaultDatabase* store = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    LanSyncServer* lanServer = nullptr;
    LanClusterBeacon* beacon = nullptr;
    HardwareManager* hardware = nullptr;
    DisplayScreenManager* displayManager = nullptr;
    QNetworkAccessManager* http = nullptr;
    bool built = false;

    SegmentedBar* tabBar = nullptr;
    QLabel* lanNoticeLabel = nullptr;
    QStackedWidget* sectionStack = nullptr;

    // Phone capture and scanners.
    QLabel* pairingQrLabel = nullptr;
    QString pairingQrLink; // the link the code shows
    QLineEdit* companionLinkField = nullptr;
    QLineEdit* scannerTestField = nullptr;
    QTableWidget* capturesTable = nullptr;

    // Cameras.
    QPushButton* scanCamerasButton = nullptr;
    CameraScan* cameraScan = nullptr; // the scan under way, if any
    QPushButton* addCameraButton = nullptr;
    QLineEdit* anprWebhookField = nullptr;
    QTableWidget* camerasTable = nullptr;
    QLabel* previewLabel = nullptr;
    QLabel* previewCaption = nullptr;

    // Sensors.
    QLabel* iotAlertBadge = nullptr;
    QLineEdit* iotEndpointField = nullptr;
    QPushButton* addSensorButton = nullptr;
    QTableWidget* sensorsTable = nullptr;

    // Displays and queue.
    QLabel* activeDisplaysLabel = nullptr;
    QTableWidget* displaysTable = nullptr;
    QLineEdit* queueUrlField = nullptr;
    QLineEdit* kioskUrlField = nullptr;
    QLineEdit* boardUrlField = nullptr;
    QList<QPushButton*> displayLinkButtons; // Copy and Open of the three display links
    QLabel* nowServingLabel = nullptr;
    QLineEdit* servicePointField = nullptr;
    QPushButton* issueTicketButton = nullptr;
    QPushButton* callNextButton = nullptr;
    QPushButton* clearCompletedButton = nullptr;
    QTableWidget* ticketsTable = nullptr;

    // Multi-terminal network.
    ModernToggle* hostModeToggle = nullptr;
    QLabel* hostStatusLabel = nullptr;
    QLabel* clusterSeqBadge = nullptr;
    QLineEdit* hostEndpointField = nullptr;
    QTableWidget* terminalsTable = nullptr;
    QTableWidget* hostsTable = nullptr;
    QLineEdit* hostUrlField = nullptr;
    QLineEdit* lanServicePointField = nullptr;
    QPushButton* registerButton = nullptr;
};

} // namespace zuvenika
