#pragma once

#include <QDialog>
#include <QHash>
#include <QJsonArray>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QNetworkReply;
class QTableWidget;

namespace zuvenika {

class SyncVaultPage;
struct ParsedBackup;

// The backups the cloud backup service holds for an e-mail and backup password, each restorable
// into this workspace (after the restore question) or savable as a .bkp file. The e-mail and the
// password are typed here, so a new computer can reach the vault of an old one; neither is stored.
// A reply that arrives after the dialog has gone does nothing.
class CloudBackupsBrowser : public QDialog
{
    Q_OBJECT
public:
    explicit CloudBackupsBrowser(SyncVaultPage* page);

    // The list request for the two fields as they are now; its reply fills the status line and
    // the table.
    void loadCloudBackupList();
    // The table anew from the service's backups.
    void fillCloudBackupRows(const QJsonArray& backups);
    // A row's Restore: only with full access to the backups.
    void restoreCloudBackup(const QString& id);
    // A row's Save .bkp: asks where, downloads, writes the whole file or none.
    void saveCloudBackupFile(const QString& id, const QString& fileName);

private:
    friend class CloudBackupsBrowserTestAccess;

    QNetworkReply* postDownload(const QString& id, const QString& email, const QString& password,
                                QString* refusal);
    void onListReply(QNetworkReply* reply);
    void onRestoreReply(QNetworkReply* reply, const QString& id, const QString& password);
    void onSaveReply(QNetworkReply* reply, const QString& path);
    // Reads the downloaded backup, asking for the password once when it needs one; false when
    // it cannot be read (said in a box) or the prompt was cancelled.
    bool readDownloaded(const QByteArray& bytes, QString password, ParsedBackup* out);
    bool mayRestore() const;

    QPointer<SyncVaultPage> page;
    QLineEdit* emailField = nullptr;
    QLineEdit* passwordField = nullptr;
    QLabel* statusLine = nullptr;
    QTableWidget* table = nullptr;
    // What the restore question names a backup by: its file name and when it was made.
    QHash<QString, QString> backupNames;
};

} // namespace zuvenika
