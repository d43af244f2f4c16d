#pragma once

// What the page tests read of the cloud and backups page before, or without, showing it.

#include "pages/sync/SyncVaultPage.h"
#include "ui/tables/TableViewStack.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>

#include <array>

namespace zuvenika {
class SyncVaultPageTestAccess
{
public:
    explicit SyncVaultPageTestAccess(SyncVaultPage& p)
        : p(p)
    {
        p.ensureBuilt(); // the page makes its content on first show or use; a test reads it at once
    }
    QLabel* value(int card) const
    {
        return std::array{p.cloudSyncValue, p.autoSaveValue, p.dataHealthValue, p.recoveryPointsValue}[size_t(card)];
    }
    QLabel* infoStrip() const { return p.infoStrip; }
    QLabel* folderLine() const { return p.safeFolderLine; }
    QLabel* lastBackupLine() const { return p.lastBackupLine; }
    QLabel* passphraseStatus() const { return p.passphraseStatus; }
    QComboBox* schedule() const { return p.scheduleCombo; }
    QTableWidget* table() const { return p.activityTable; }
    TableViewStack* stack() const { return p.activityStack; }
    bool settingsLoading() const { return p.settingsLoading; }
    QLabel* cloudStatusLine() const { return p.cloudStatusLine; }
    QLabel* cloudUsageLine() const { return p.cloudUsageLine; }
    QPushButton* uploadButton() const { return p.uploadButton; }
    QCheckBox* autoUploadBox() const { return p.cloudAutoUploadBox; }
    bool uploadRunning() const { return p.cloudUploadRunning; }
    void setTimeouts(int statusMs, int transferMs)
    {
        p.statusTimeoutMs = statusMs;
        p.transferTimeoutMs = transferMs;
    }
    // Answers the folder dialog with folder (empty for a cancel); counts how often it opened.
    void answerFolderDialog(const QString& folder, int* opened = nullptr)
    {
        p.folderPrompt = [folder, opened](QWidget*, const QString&, const QString&) {
            if (opened)
                ++*opened;
            return folder;
        };
    }
    // Answers the save dialog: the path to write, or empty for a cancel; the name it proposed
    // goes to proposed when given.
    void answerSaveDialog(const QString& path, QString* proposed = nullptr)
    {
        p.savePathPrompt = [path, proposed](QWidget*, const QString&, const QString& offered) {
            if (proposed)
                *proposed = offered;
            return path;
        };
    }
    // Answers the open dialog of a restore with path (empty for a cancel); counts how often it opened.
    void answerOpenDialog(const QString& path, int* opened = nullptr)
    {
        p.openPathPrompt = [path, opened](QWidget*, const QString&) {
            if (opened)
                ++*opened;
            return path;
        };
    }
    QWidget* control(const QString& name) const
    {
        const QMap<QString, QWidget*> all{{QStringLiteral("Sync"), p.syncButton},
                                          {"Pair Phone", p.pairPhoneButton},
                                          {"Health", p.healthButton},
                                          {"Snapshot", p.snapshotButton},
                                          {"Save .bkp", p.saveBackupButton},
                                          {"Restore", p.restoreButton},
                                          {"Choose Folder", p.chooseFolderButton},
                                          {"Open", p.openFolderButton},
                                          {"schedule", p.scheduleCombo},
                                          {"Z-report box", p.zReportBackupBox},
                                          {"exit box", p.exitBackupBox},
                                          {"Backup Password", p.passphraseButton},
                                          {"Backup Now", p.backupNowButton},
                                          {"Upload Now", p.uploadButton},
                                          {"Cloud Backups", p.cloudBackupsButton},
                                          {"cloud refresh", p.cloudRefreshButton},
                                          {"auto-upload box", p.cloudAutoUploadBox}};
        return all.value(name);
    }
    // The KPI card whose value label is that of card.
    QWidget* card(int card) const
    {
        QWidget* w = value(card);
        while (w && w->objectName() != QLatin1String("KpiCard"))
            w = w->parentWidget();
        return w;
    }

private:
    SyncVaultPage& p;
};
} // namespace zuvenika
