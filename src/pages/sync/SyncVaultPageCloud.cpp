// The cloud and backups page: the cloud backup vault. Its status on the cloud card, the uploads
// (by hand, or silent for the automatic ones) with the password a manual one insists on, the
// auto-upload box, and the browser of the backups the service holds.
#include "pages/sync/SyncVaultPage.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "core/NetworkGate.h"
#include "pages/sync/BackupPasswordPrompt.h"
#include "pages/sync/CloudBackupsBrowser.h"
#include "services/backup/BackupService.h"
#include "services/backup/CloudBackupRequest.h"
#include "services/backup/CloudUploadBody.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryFile>
#include <QUrl>

#include <memory>

namespace zuvenika {

namespace {

constexpr char kOfflineStyle[] = "font-size: 12px; font-weight: 700; color: #64748B;";

void cloudWarningBox(const QString& title, const QString& text, QWidget* over)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, over);
    box.setTextFormat(Qt::PlainText); // the service's words, never markup
    box.exec();
}

} // namespace

// The address is both a request field and an input of the vault proof, so it is normalised in this
// one place for the status request and the upload alike.
QString SyncVaultPage::effectiveBusinessEmail() const
{
    return store ? core->userProfile().email.trimmed().toLower() : QString();
}

QString SyncVaultPage::effectiveMachineId() const
{
    return store ? core->deviceId() : QStringLiteral("ZS-LOCAL");
}

// The labels the reply writes to exist only once the content is built, hence ensureBuilt() before
// the request. The answer arrives later, in onCloudStatusReply().
void SyncVaultPage::refreshCloudBackupStatus()
{
    if (!store || !core->isOpen() || !network)
        return;
    ensureBuilt();
    const QString email = effectiveBusinessEmail();
    // The password itself is not among the fields; only the proof computed from it and the e-mail
    // is sent.
    const QJsonObject fields{
        {QStringLiteral("email"), email},
        {QStringLiteral("machine_id"), effectiveMachineId()},
        {QStringLiteral("business_name"), core->tenantConfig().name},
        {QStringLiteral("vault_proof"),
         BackupService::computeVaultProof(email, core->getSecret(QStringLiteral("backup_passphrase"), QString()))}};
    QString refusal;
    QNetworkReply* reply = CloudBackupRequest::post(
        network, CloudBackupRequest::baseUrl(core), QLatin1String(CloudBackupRequest::kStatusPath),
        CloudBackupRequest::compactBody(fields), true, statusTimeoutMs, &refusal);
    // A null reply means that no request was started, so no finished signal will come and the
    // reason has to be shown now.
    if (!reply) {
        showCloudUnreachable(refusal);
        return;
    }
    // The page may be destroyed while the request runs. The connection therefore hangs on the
    // reply, which still deletes itself, and the guarded pointer turns null so that the page is
    // not called. deleteLater() is needed because the reply is still emitting its signal and is
    // read just below.
    QPointer<SyncVaultPage> self(this);
    connect(reply, &QNetworkReply::finished, reply, [self, reply] {
        reply->deleteLater();
        if (self)
            self->onCloudStatusReply(reply);
    });
}

// An empty result means the vault may be tried, so a refusal without a reason gets a fixed text;
// otherwise setCloudUploadRunning() would take it for permission.
QString SyncVaultPage::cloudVaultRefusal() const
{
    QString why;
    if (store && !NetworkGate::allowUrl(QUrl(CloudBackupRequest::baseUrl(store)), &why))
        return why.isEmpty() ? QStringLiteral("the cloud backup vault cannot be reached from here") : why;
    return QString();
}

void SyncVaultPage::showCloudUnreachable(const QString& text)
{
    cloudStatusLine->setText(text);
    cloudStatusLine->setStyleSheet(QLatin1String(kOfflineStyle));
}

void SyncVaultPage::onCloudStatusReply(QNetworkReply* reply)
{
    // No answer at all marks the card offline, while an answer without a usable object changes
    // nothing. In both cases the counts from the last good reply are kept.
    if (CloudBackupRequest::unanswered(reply)) {
        showCloudUnreachable(QStringLiteral("Offline \u00B7 Connect to internet to sync"));
        return;
    }
    const QJsonObject data = CloudBackupRequest::replyObject(reply);
    if (data.isEmpty())
        return; // nothing to go by: the card keeps what it showed
    cloudStatusLine->setText(QStringLiteral("Zero-Knowledge AES-256 Vault Unlocked"));
    cloudStatusLine->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 800; color: #059669;"));
    // The fallbacks of 30 backups and 500 MB match the members' initial values. With 3 stored and
    // 12.5 MB used, the line reads 3 of 30 backups and 12.50 MB / 500 MB.
    cloudBackupsStored = CloudBackupRequest::intField(data, QStringLiteral("used_snapshots"), 0);
    cloudBackupLimit = CloudBackupRequest::intField(data, QStringLiteral("max_snapshots"), 30);
    cloudMegabytesUsed = CloudBackupRequest::numberField(data, QStringLiteral("used_mb"), 0);
    cloudStorageLimitMb = CloudBackupRequest::intField(data, QStringLiteral("max_mb"), 500);
    cloudUsageLine->setText(QStringLiteral("%1 of %2 encrypted backups stored  \u00B7  %3 MB / %4 MB used")
                                .arg(cloudBackupsStored)
                                .arg(cloudBackupLimit)
                                .arg(cloudMegabytesUsed, 0, 'f', 2)
                                .arg(cloudStorageLimitMb));
}

// True means a non-blank password is in the store, either from before or set here; a manual upload
// does not start without that.
bool SyncVaultPage::ensurePassphraseConfiguredForCloud(QWidget* parent)
{
    if (!store)
        return false;
    if (!core->getSecret(QStringLiteral("backup_passphrase"), QString()).trimmed().isEmpty())
        return true;
    QWidget* over = parent ? parent : this;
    const QString title = QStringLiteral("Create Cloud Backup Recovery Password");
    QString entry;
    if (!BackupPasswordPrompt::ask(over, title,
                                   QStringLiteral("Set a Backup Recovery Password before uploading to Zuvenika Rovez "
                                                  "Cloud.\nYour backup is encrypted with AES-256-GCM BEFORE leaving this "
                                                  "PC \u2014 only this password\ncan decrypt and restore it onto a new "
                                                  "computer or phone:"),
                                   &entry))
        return false;
    const QString password = entry.trimmed();
    // The length is taken after trimming, so " abc " counts as 3 and is refused. It is tested
    // before the second typing, to spare the user repeating a password that cannot be accepted.
    if (password.size() < 4) {
        UiKit::showToast(this, QStringLiteral("Password too short"),
                         QStringLiteral("Please enter at least 4 characters for your Backup Recovery Password."), true);
        return false;
    }
    if (!BackupPasswordPrompt::confirm(over, this, title, entry))
        return false;
    // A failed write must stop the upload, because uploadCloudBackupNow() reads the password back
    // from the store and would find none.
    if (!core->setSecret(QStringLiteral("backup_passphrase"), password)) {
        UiKit::showToast(this, QStringLiteral("Password not saved"),
                         QStringLiteral("The Backup Recovery Password could not be stored; nothing was uploaded."), true);
        return false;
    }
    refresh();
    return true;
}

// The flag is set before ensureBuilt(), so a first refresh run from there already sees the new
// state. Building is needed because an automatic upload can start before the page was ever shown,
// when the button is still null. After an upload the button comes back only if the role and the
// network gate allow it.
void SyncVaultPage::setCloudUploadRunning(bool running)
{
    cloudUploadRunning = running;
    ensureBuilt();
    uploadButton->setEnabled(!running && level("sync.backups") > AccessLevel::Locked && cloudVaultRefusal().isEmpty());
    uploadButton->setText(running ? QStringLiteral("  Uploading...") : QStringLiteral("  Upload to Cloud Now"));
}

void SyncVaultPage::uploadCloudBackupNow(const QString& trigger, bool silent)
{
    if (!store || !core->isOpen() || !network || cloudUploadRunning)
        return;
    // An automatic upload skips the question and goes on without a password if none is stored.
    if (!silent && !ensurePassphraseConfiguredForCloud(this))
        return;
    QString password = core->getSecret(QStringLiteral("backup_passphrase"), QString());
    if (password.trimmed().isEmpty())
        password.clear(); // a blank password seals with the vault key
    // The backup is built into a file of its own and sent from it, so the upload's memory stays
    // the same whatever the business's size.
    QString error;
    // The X's are replaced to make a unique name, and the file is removed when its object is
    // destroyed, so an early return leaves nothing in the temporary folder.
    auto file = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("zuvenika-upload-XXXXXX.bkp")));
    if (!file->open())
        error = QStringLiteral("Cannot create a working file for the encrypted backup: %1").arg(file->errorString());
    // This local result hides the member of the same name. The steps run in order and stop at the
    // first failure; flush() pushes out buffered bytes, so a full disk shows up here and not
    // halfway through sending.
    const bool built =
        error.isEmpty() && BackupService::writeEncryptedBackup(*core, password, *file, &error) && file->flush();
    if (!built) {
        // A write or flush can fail without filling in a text, so the file's own error is used
        // then.
        if (error.isEmpty())
            error = QStringLiteral("Disk write failed while saving encrypted backup: %1").arg(file->errorString());
        if (!silent)
            cloudWarningBox(QStringLiteral("Backup Encryption Failed"), error, this);
        return;
    }
    const QString email = effectiveBusinessEmail();
    const QJsonObject fields{
        {QStringLiteral("email"), email},
        {QStringLiteral("machine_id"), effectiveMachineId()},
        {QStringLiteral("business_name"), core->tenantConfig().name},
        {QStringLiteral("filename"), CloudBackupRequest::uploadFileName(Clock::nowUtc().toLocalTime(), trigger)},
        {QStringLiteral("trigger"), trigger},
        {QStringLiteral("device_name"), CloudBackupRequest::deviceName()},
        {QStringLiteral("app_version"), QString::fromLatin1(AppConstants::kAppVersion)},
        {QStringLiteral("vault_proof"), BackupService::computeVaultProof(email, password)}};
    // The body takes over the file, so the local pointer is empty from here on and must not be
    // used again.
    auto* body = new CloudUploadBody(fields, std::move(file));
    QString refusal;
    QNetworkReply* reply = body->open(QIODevice::ReadOnly)
        ? CloudBackupRequest::post(network, CloudBackupRequest::baseUrl(core),
                                   QLatin1String(CloudBackupRequest::kUploadPath), body, true, transferTimeoutMs,
                                   &refusal)
        : nullptr;
    // Either the body did not open, which leaves the refusal empty and the reason in the body, or
    // the request was not started. With no reply to own it, the body has to be deleted by hand,
    // after its error text is read.
    if (!reply) {
        if (refusal.isEmpty())
            refusal = body->errorString();
        delete body;
        if (!silent)
            cloudWarningBox(QStringLiteral("Cloud Backup Upload Failed"), refusal, this);
        return;
    }
    body->setParent(reply); // the file goes with the request
    // A body that could not be read whole ends the request: what reached the service is no backup.
    connect(body, &CloudUploadBody::readFailed, reply, &QNetworkReply::abort, Qt::QueuedConnection);
    // Set only once the request exists, so the returns above have nothing to undo;
    // onCloudUploadReply() clears it again.
    setCloudUploadRunning(true);
    QPointer<SyncVaultPage> self(this);
    // The body belongs to the reply, and deleteLater() waits for the event loop, so both can still
    // be read in this handler.
    connect(reply, &QNetworkReply::finished, reply, [self, reply, body, silent] {
        reply->deleteLater();
        if (self)
            self->onCloudUploadReply(reply, silent, body->failed() ? body->errorString() : QString());
    });
}

void SyncVaultPage::onCloudUploadReply(QNetworkReply* reply, bool silent, const QString& failure)
{
    // Cleared first, so every outcome below, the silent failure included, frees the button and
    // lets another upload start.
    setCloudUploadRunning(false);
    const QJsonObject data = CloudBackupRequest::replyObject(reply);
    // A failure on this side outweighs a success reported by the service, since what was sent was
    // then not the whole backup.
    if (failure.isEmpty() && data.value(QStringLiteral("success")).toBool(false)) {
        // The daily check counts its 86400 seconds from this moment, so manual uploads and those
        // after a Z report postpone the next daily one too.
        if (store)
            core->setSecret(QStringLiteral("backup_last_cloud_epoch"),
                            QString::number(Clock::nowUtc().toSecsSinceEpoch()));
        refreshCloudBackupStatus();
        if (!silent)
            UiKit::showToast(this, QStringLiteral("Cloud Backup Uploaded"), QStringLiteral("Encrypted .bkp archive stored safely"));
        return;
    }
    if (silent)
        return;
    // The most specific reason wins: the body's own error, then the service's message, then a text
    // made from the network error.
    QString message = failure;
    if (message.isEmpty())
        message = CloudBackupRequest::stringField(data, QStringLiteral("message"), QString());
    if (message.isEmpty())
        message = CloudBackupRequest::networkErrorText(reply, transferTimeoutMs);
    cloudWarningBox(QStringLiteral("Cloud Backup Upload Failed"), message, this);
}

void SyncVaultPage::onCloudAutoUploadToggled(bool on)
{
    if (settingsLoading || !store)
        return;
    // Read by both the daily check and the upload after a Z report. Both take a missing value as
    // on, so switching it off needs a stored "0".
    if (!core->setSecret(QStringLiteral("cloud_backup_auto_upload"), on ? QStringLiteral("1") : QStringLiteral("0")))
        UiKit::showToast(this, QStringLiteral("Not saved"), QStringLiteral("The automatic upload setting could not be stored."),
                         true);
}

void SyncVaultPage::openCloudBackupsBrowserDialog()
{
    CloudBackupsBrowser browser(this);
    // The list is asked for before exec(), which returns only when the dialog is closed.
    browser.loadCloudBackupList();
    browser.exec();
}

} // namespace zuvenika
