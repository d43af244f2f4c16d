#pragma once

#include "core/AccessLevel.h"
#include "services/backup/CloudBackupRequest.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTableWidget;
class QTimer;
class QVBoxLayout;

namespace zuvenika {

class SyncEngine;
class TableViewStack;
class VaultCore;
class VaultDatabase;
struct SyncOutboxEntry;

// The cloud and backups page: whether the workspace is safe (cloud sync, the changes waiting to
// be sent, the health of the local store and its recovery points) and the three ways of backing it
// up: encrypted .bkp files, automatic copies in a safe folder, and the cloud backup vault.
//
// Its content is built on first show or first use, so that signing in does not wait for it; every
// public member that touches the content builds it first. Once built it redraws on the store's
// dataChanged() and permissionsChanged() and on the engine's syncStateChanged, once per event-loop
// turn however many arrive; a redraw never runs the integrity check, it shows the latest one the
// store ran. The Health button runs a new one.
//
// Split by area: SyncVaultPage.cpp (building and connecting), SyncVaultPageRefresh.cpp (what it
// shows, the manual sync, the health check and the recovery point), SyncVaultPageCloud.cpp (the
// cloud backup vault: its status, the uploads and their password) and SyncVaultPageBackups.cpp
// (the local backup operations the page offers and the main window calls).
class SyncVaultPage : public QWidget
{
    Q_OBJECT
public:
    SyncVaultPage(VaultDatabase* store, SyncEngine* syncEngine, QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    // Called by the main window (SyncVaultPageBackups.cpp): the five-minute check (a due
    // safe-folder backup, then a due daily upload), the backups after a sealed Z report and on
    // exit (no refresh on exit), and a ".bkp" file handed to the program, which is read and
    // checked, then restored only when the owner answers "Restore" to the question naming it.
    void checkAndRunScheduledBackups();
    // After a Z report, it returns what became of the safe-folder backup in a line for the shop
    // (failed says it failed); otherwise nothing.
    QString runEventTriggeredBackups(const QString& trigger, bool afterZReport, bool onExit, bool* failed = nullptr);
    void promptRestoreBackupFromFile(const QString& path);

    // The cloud backup requests. An upload builds a backup sealed with the stored password (the
    // vault key without one) and sends it; at most one runs at a time, and a silent one (the
    // automatic uploads) asks nothing and shows nothing. A manual one first makes sure a password
    // is stored, asking for a new one (typed twice) when none is.
    void uploadCloudBackupNow(const QString& trigger, bool silent);
    bool ensurePassphraseConfiguredForCloud(QWidget* parent);
    // The signed-in profile's e-mail, trimmed and in lower case; empty without a store.
    QString effectiveBusinessEmail() const;
    // The installation's device id; "ZS-LOCAL" without a store.
    QString effectiveMachineId() const;

    // What the activity table shows of an outbox entry: the label of its entity type and of its
    // operation, and the chip of its status.
    static QString activityLabel(const QString& entityType);
    static QString actionLabel(const QString& operation);
    static QWidget* statusChip(const QString& status, QWidget* parent);

signals:
    void openMobileMonitorRequested();

public slots:
    void refresh();
    void exportEncryptedBackup();
    void restoreEncryptedBackup();
    void refreshCloudBackupStatus();
    void verifyVaultIntegrity();
    void takeSnapshotNow();
    void chooseSafeBackupFolder();
    void openSafeBackupFolder();
    void configureBackupPassphrase();
    void backupToSafeFolderNow();
    void openCloudBackupsBrowserDialog();

private:
    friend class SyncVaultPageTestAccess;
    friend class CloudBackupsBrowser;

    // The content, its first refresh and, 400 ms later, the first cloud status request.
    void ensureBuilt() const;
    void buildContent();
    void buildHeader(QVBoxLayout* content, QWidget* contentWidget);
    void buildKpiRow(QVBoxLayout* content, QWidget* contentWidget);
    void buildInfoStrip(QVBoxLayout* content, QWidget* contentWidget);
    QWidget* buildSafeFolderCard(QWidget* contentWidget);
    QFrame* buildSafeFolderLine(QWidget* card);      // the folder chosen, with Choose and Open
    QVBoxLayout* buildBackupSchedule(QWidget* card); // how often it backs up by itself
    QHBoxLayout* buildPassphraseRow(QWidget* card);  // the backup password's state and button
    QWidget* buildCloudCard(QWidget* contentWidget);
    void buildActivityCard(QVBoxLayout* content, QWidget* contentWidget);
    void connectSignals();

    // One refresh on the next turn of the event loop, however often asked in this one.
    void scheduleRefresh();
    void refreshIfBuilt();
    void applyRights();
    void showStatus(int pendingCount);
    void showSettings();
    void showActivity(const QList<SyncOutboxEntry>& entries);
    void runManualSync();
    // The active role's level of a feature key, read now (Locked without a store).
    AccessLevel level(const char* key) const;
    // Whether the role has at least that level of sync.backups; otherwise the refusal toast.
    bool backupsAllowed(AccessLevel needed, const QString& refusalTitle, const QString& refusal);

    // The change handlers of the schedule and the three check boxes; quiet while the
    // settings-loading flag is set.
    void onScheduleChanged(int index);
    void onZReportBackupToggled(bool on);
    void onExitBackupToggled(bool on);
    void onCloudAutoUploadToggled(bool on);

    // The cloud replies (SyncVaultPageCloud.cpp).
    void onCloudStatusReply(QNetworkReply* reply);
    // failure: why the body could not be sent whole (then the upload failed whatever the reply says).
    void onCloudUploadReply(QNetworkReply* reply, bool silent, const QString& failure);
    void showCloudUnreachable(const QString& text);
    void setCloudUploadRunning(bool running);
    // Why the cloud backup vault cannot be reached from this run at all (loopback only, say);
    // empty when it may be tried.
    QString cloudVaultRefusal() const;

    VaultDatabase* store = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    SyncEngine* syncEngine = nullptr;
    QNetworkAccessManager* network = nullptr;

    QLabel* cloudSyncValue = nullptr;
    QLabel* autoSaveValue = nullptr;
    QLabel* dataHealthValue = nullptr;
    QLabel* recoveryPointsValue = nullptr;
    QLabel* infoStrip = nullptr;

    QPushButton* syncButton = nullptr;
    QPushButton* pairPhoneButton = nullptr;
    QPushButton* healthButton = nullptr;
    QPushButton* snapshotButton = nullptr;
    QPushButton* saveBackupButton = nullptr;
    QPushButton* restoreButton = nullptr;

    QLabel* safeFolderLine = nullptr;
    QComboBox* scheduleCombo = nullptr;
    QCheckBox* zReportBackupBox = nullptr;
    QCheckBox* exitBackupBox = nullptr;
    QLabel* passphraseStatus = nullptr;
    QLabel* lastBackupLine = nullptr;
    QPushButton* chooseFolderButton = nullptr;
    QPushButton* openFolderButton = nullptr;
    QPushButton* passphraseButton = nullptr;
    QPushButton* backupNowButton = nullptr;

    QLabel* cloudStatusLine = nullptr;
    QLabel* cloudDescription = nullptr;
    QLabel* cloudUsageLine = nullptr;
    QCheckBox* cloudAutoUploadBox = nullptr;
    QPushButton* uploadButton = nullptr;
    QPushButton* cloudBackupsButton = nullptr;
    QPushButton* cloudRefreshButton = nullptr;

    int cloudBackupLimit = 30;
    int cloudStorageLimitMb = 500;
    int cloudBackupsStored = 0;
    double cloudMegabytesUsed = 0;
    QJsonArray cloudBackupList;
    bool cloudUploadRunning = false;
    // No data moving for this long ends a cloud request (tests shorten them).
    int statusTimeoutMs = CloudBackupRequest::kStatusTimeoutMs;
    int transferTimeoutMs = CloudBackupRequest::kTransferTimeoutMs;
    // Where a file is saved: the desktop's save dialog unless a test answers for it.
    std::function<QString(QWidget* over, const QString& caption, const QString& proposed)> savePathPrompt;
    // Which backup file to restore: the desktop's open dialog unless a test answers for it.
    std::function<QString(QWidget* over, const QString& caption)> openPathPrompt;
    // Which folder: the desktop's folder dialog unless a test answers for it.
    std::function<QString(QWidget* over, const QString& caption, const QString& start)> folderPrompt;
    bool settingsLoading = false;
    bool built = false;

    QTableWidget* activityTable = nullptr;
    TableViewStack* activityStack = nullptr;
    QTimer* refreshSoon = nullptr;
};

} // namespace zuvenika
