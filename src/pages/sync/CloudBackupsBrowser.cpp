#include "pages/sync/CloudBackupsBrowser.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "pages/sync/BackupPasswordPrompt.h"
#include "pages/sync/RestoreBackupQuestion.h"
#include "pages/sync/SyncVaultPage.h"
#include "services/backup/BackupService.h"
#include "services/backup/CloudBackupRequest.h"
#include "services/printing/PdfFileWriter.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/FileQuestion.h"
#include "ui/forms/LineEditRoom.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkReply>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

QLabel* browserLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-weight: 700;"));
    return label;
}

QTableWidgetItem* plainItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString createdAtText(const QString& iso)
{
    QDateTime t = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(iso, Qt::ISODate);
    return t.isValid() ? t.toLocalTime().toString(QStringLiteral("dd MMM yyyy, HH:mm")) : QString();
}

// A box whose text came from outside: shown as plain text.
void plainBox(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* over)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, over);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

CloudBackupsBrowser::CloudBackupsBrowser(SyncVaultPage* owner)
    : QDialog(owner)
    , page(owner)
{
    setObjectName(QStringLiteral("CloudBackupsBrowser"));
    setWindowTitle(QStringLiteral("Remote Encrypted Cloud Backups"));
    setModal(true);
    // Wider than 780: at that width the device column cannot show even its own title beside the
    // columns that fit their contents.
    resize(880, 500);
    setStyleSheet(QStringLiteral("QDialog { background-color: %1; color: %2; }")
                      .arg(Theme::subtleBg().name(), Theme::textPrimary().name()));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 18, 20, 16);
    v->setSpacing(12);

    auto* credentials = new QHBoxLayout;
    credentials->setSpacing(8);
    credentials->addWidget(browserLabel(QStringLiteral("Email:"), this));
    emailField = new QLineEdit(owner->effectiveBusinessEmail(), this);
    emailField->setPlaceholderText(QStringLiteral("Vault Email (if restoring from another PC)"));
    LineEditRoom::holdHintWhole(emailField);
    credentials->addWidget(emailField, 1);
    credentials->addWidget(browserLabel(QStringLiteral("Backup Password:"), this));
    passwordField = new QLineEdit(this);
    passwordField->setEchoMode(QLineEdit::Password);
    if (owner->store)
        passwordField->setText(owner->store->getSecret(QStringLiteral("backup_passphrase"), QString()));
    passwordField->setPlaceholderText(QStringLiteral("Backup Recovery Password"));
    credentials->addWidget(passwordField, 1);
    auto* load = new QPushButton(QStringLiteral("  Load Cloud Vault"), this);
    load->setObjectName(QStringLiteral("PrimaryBtn"));
    load->setIcon(IconFont::icon(0xF021, Qt::white, 13));
    load->setCursor(Qt::PointingHandCursor);
    load->setAutoDefault(false);
    connect(load, &QPushButton::clicked, this, &CloudBackupsBrowser::loadCloudBackupList);
    credentials->addWidget(load);
    v->addLayout(credentials);

    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("Muted"));
    statusLine->setTextFormat(Qt::PlainText);
    statusLine->setWordWrap(true);
    v->addWidget(statusLine);

    table = new QTableWidget(0, 5, this);
    table->setHorizontalHeaderLabels({QStringLiteral("Created At"), QStringLiteral("Device / Source"),
                                      QStringLiteral("Trigger"), QStringLiteral("Size"), QStringLiteral("Actions")});
    UiKit::styleTable(table, 46);
    QHeaderView* header = table->horizontalHeader();
    for (int c : {0, 2, 3, 4})
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false); // one line a row; a long device name ends in "..." with its tip
    v->addWidget(table, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setCursor(Qt::PointingHandCursor);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(close);
    v->addLayout(bottom);
}

void CloudBackupsBrowser::loadCloudBackupList()
{
    if (!page || !page->network)
        return;
    const QString email = emailField->text().trimmed().toLower();
    const QString password = passwordField->text();
    statusLine->setText(QStringLiteral("Loading encrypted snapshots"));
    const QJsonObject fields{{QStringLiteral("email"), email},
                             {QStringLiteral("machine_id"), page->effectiveMachineId()},
                             {QStringLiteral("vault_proof"), BackupService::computeVaultProof(email, password)}};
    QString refusal;
    QNetworkReply* reply = CloudBackupRequest::post(
        page->network, CloudBackupRequest::baseUrl(page->store), QLatin1String(CloudBackupRequest::kStatusPath),
        CloudBackupRequest::compactBody(fields), false, page->statusTimeoutMs, &refusal);
    if (!reply) {
        statusLine->setText(refusal);
        fillCloudBackupRows(QJsonArray());
        return;
    }
    QPointer<CloudBackupsBrowser> self(this);
    connect(reply, &QNetworkReply::finished, reply, [self, reply] {
        reply->deleteLater();
        if (self)
            self->onListReply(reply);
    });
}

void CloudBackupsBrowser::onListReply(QNetworkReply* reply)
{
    // No answer reads as an empty object, like any reply that is not one.
    const QJsonObject data = CloudBackupRequest::replyObject(reply);
    if (data.value(QStringLiteral("requires_vault_proof")).toBool(false)) {
        statusLine->setText(QStringLiteral("Enter your Backup Recovery Password above and click 'Load Cloud Vault' to "
                                           "unlock disaster recovery on this computer."));
        fillCloudBackupRows(QJsonArray());
        return;
    }
    const QJsonArray backups = data.value(QStringLiteral("backups")).toArray();
    statusLine->setText(QStringLiteral("Showing %1 encrypted cloud snapshot(s)  \u00B7  %2 MB / %3 MB used.")
                            .arg(backups.size())
                            .arg(CloudBackupRequest::numberField(data, QStringLiteral("used_mb"), 0), 0, 'f', 2)
                            .arg(CloudBackupRequest::intField(data, QStringLiteral("max_mb"), 500)));
    fillCloudBackupRows(backups);
}

void CloudBackupsBrowser::fillCloudBackupRows(const QJsonArray& backups)
{
    table->setRowCount(int(backups.size()));
    backupNames.clear();
    for (int row = 0; row < backups.size(); ++row) {
        const QJsonObject b = backups.at(row).toObject();
        const QString id = CloudBackupRequest::stringField(b, QStringLiteral("id"), QString());
        const QString fileName = CloudBackupRequest::stringField(b, QStringLiteral("filename"), id + QStringLiteral(".bkp"));
        const QString created = createdAtText(CloudBackupRequest::stringField(b, QStringLiteral("created_at"), QString()));
        table->setItem(row, 0, plainItem(created));
        // A long host and system name may not fit its column: the tip holds it whole.
        QTableWidgetItem* device = plainItem(
            CloudBackupRequest::stringField(b, QStringLiteral("device_name"), QStringLiteral("Zuvenika Rovez")));
        device->setToolTip(device->text());
        table->setItem(row, 1, device);
        table->setItem(row, 2, plainItem(CloudBackupRequest::stringField(b, QStringLiteral("trigger"), QStringLiteral("manual"))));
        table->setItem(row, 3, plainItem(QStringLiteral("%1 KB").arg(
                                   CloudBackupRequest::numberField(b, QStringLiteral("size_kb"), 0), 0, 'f', 1)));
        backupNames.insert(id, created.isEmpty() ? QStringLiteral("Cloud backup %1").arg(fileName)
                                                 : QStringLiteral("Cloud backup %1 of %2").arg(fileName, created));

        auto* actions = new QWidget(table);
        auto* h = new QHBoxLayout(actions);
        h->setContentsMargins(4, 2, 4, 2);
        h->setSpacing(6);
        auto* restore = new QPushButton(QStringLiteral("Restore"), actions);
        restore->setObjectName(QStringLiteral("AccentBtn"));
        restore->setCursor(Qt::PointingHandCursor);
        restore->setAutoDefault(false);
        connect(restore, &QPushButton::clicked, this, [this, id] { restoreCloudBackup(id); });
        auto* save = new QPushButton(QStringLiteral("Save .bkp"), actions);
        save->setCursor(Qt::PointingHandCursor);
        save->setAutoDefault(false);
        connect(save, &QPushButton::clicked, this, [this, id, fileName] { saveCloudBackupFile(id, fileName); });
        h->addWidget(restore);
        h->addWidget(save);
        table->setCellWidget(row, 4, actions);
    }
}

bool CloudBackupsBrowser::mayRestore() const
{
    return page && page->level("sync.backups") == AccessLevel::FullAccess;
}

QNetworkReply* CloudBackupsBrowser::postDownload(const QString& id, const QString& email, const QString& password,
                                                 QString* refusal)
{
    const QJsonObject fields{{QStringLiteral("email"), email},
                             {QStringLiteral("machine_id"), page->effectiveMachineId()},
                             {QStringLiteral("vault_proof"), BackupService::computeVaultProof(email, password)},
                             {QStringLiteral("as_json"), true}};
    return CloudBackupRequest::post(page->network, CloudBackupRequest::baseUrl(page->store),
                                    CloudBackupRequest::downloadPath(id), CloudBackupRequest::compactBody(fields), false,
                                    page->transferTimeoutMs, refusal);
}

void CloudBackupsBrowser::restoreCloudBackup(const QString& id)
{
    if (!page || !page->store || !page->network)
        return;
    if (!mayRestore()) {
        UiKit::showToast(this, QStringLiteral("View-only access"), QStringLiteral("Only administrators can restore backups."),
                         true);
        return;
    }
    const QString email = emailField->text().trimmed().toLower();
    const QString password = passwordField->text();
    QString refusal;
    QNetworkReply* reply = postDownload(id, email, password, &refusal);
    if (!reply) {
        plainBox(QMessageBox::Warning, QStringLiteral("Cloud Download Failed"), refusal, this);
        return;
    }
    QPointer<CloudBackupsBrowser> self(this);
    connect(reply, &QNetworkReply::finished, reply, [self, reply, id, password] {
        reply->deleteLater();
        if (self)
            self->onRestoreReply(reply, id, password);
    });
}

void CloudBackupsBrowser::onRestoreReply(QNetworkReply* reply, const QString& id, const QString& password)
{
    if (!page || !page->store)
        return;
    const QJsonObject data = CloudBackupRequest::replyObject(reply);
    if (data.value(QStringLiteral("success")).toBool(false) != true) {
        QString message = CloudBackupRequest::stringField(data, QStringLiteral("message"), QString());
        if (message.isEmpty())
            message = CloudBackupRequest::timedOut(reply) ? CloudBackupRequest::timeoutText(page->transferTimeoutMs)
                                                          : QStringLiteral("Could not download encrypted backup.");
        plainBox(QMessageBox::Warning, QStringLiteral("Cloud Download Failed"), message, this);
        return;
    }
    const QByteArray bytes = QByteArray::fromBase64(
        CloudBackupRequest::stringField(data, QStringLiteral("backup_base64"), QString()).toLatin1());
    ParsedBackup parsed;
    if (!readDownloaded(bytes, password, &parsed))
        return;
    VaultDatabase& store = *page->store;
    const QString source = backupNames.value(id, QStringLiteral("Cloud backup %1").arg(id));
    if (!RestoreBackupQuestion::ask(this, source, parsed.summary, store.currentTenantId()))
        return; // Cancel: nothing written, nothing said
    if (!page || !mayRestore()) {
        UiKit::showToast(this, QStringLiteral("View-only access"), QStringLiteral("Only administrators can restore backups."),
                         true);
        return;
    }
    QString error;
    const int restored = BackupService::applyBackup(store, parsed, &error);
    if (restored < 0) {
        plainBox(QMessageBox::Critical, QStringLiteral("Decryption Failed"), error, this);
        return;
    }
    SyncVaultPage* owner = page;
    owner->refresh();
    UiKit::showToast(owner, QStringLiteral("Cloud Backup Restored"), QStringLiteral("Restored %1 records").arg(restored));
    accept();
}

bool CloudBackupsBrowser::readDownloaded(const QByteArray& bytes, QString password, ParsedBackup* out)
{
    QString error;
    VaultDatabase& store = *page->store;
    bool read = BackupService::readEncryptedBackupBytes(store, bytes, password, out, &error);
    if (!read && error == BackupService::passphraseRequiredText()) {
        if (!BackupPasswordPrompt::ask(this, QStringLiteral("Enter Backup Recovery Password"),
                                       QStringLiteral("Enter the password used to encrypt this cloud backup:"), &password))
            return false; // cancelled: the browser stays as it was
        if (!page)
            return false;
        read = BackupService::readEncryptedBackupBytes(store, bytes, password, out, &error);
    }
    if (!read)
        plainBox(QMessageBox::Critical, QStringLiteral("Decryption Failed"), error, this);
    return read;
}

void CloudBackupsBrowser::saveCloudBackupFile(const QString& id, const QString& fileName)
{
    if (!page || !page->network)
        return;
    const QString caption = QStringLiteral("Save Cloud Backup File");
    const QString path = page->savePathPrompt
                             ? page->savePathPrompt(this, caption, fileName)
                             : FileQuestion::save(this, caption, fileName,
                                                  QStringLiteral("Zuvenika Rovez Backup (*.bkp)"));
    if (path.isEmpty() || !page)
        return;
    QString refusal;
    QNetworkReply* reply = postDownload(id, emailField->text().trimmed().toLower(), passwordField->text(), &refusal);
    if (!reply) {
        plainBox(QMessageBox::Warning, QStringLiteral("Download Failed"), refusal, this);
        return;
    }
    QPointer<CloudBackupsBrowser> self(this);
    connect(reply, &QNetworkReply::finished, reply, [self, reply, path] {
        reply->deleteLater();
        if (self)
            self->onSaveReply(reply, path);
    });
}

void CloudBackupsBrowser::onSaveReply(QNetworkReply* reply, const QString& path)
{
    const QJsonObject data = CloudBackupRequest::replyObject(reply);
    if (data.value(QStringLiteral("success")).toBool(false) != true) {
        QString message = CloudBackupRequest::stringField(data, QStringLiteral("message"), QString());
        if (message.isEmpty() && CloudBackupRequest::unanswered(reply))
            message = CloudBackupRequest::networkErrorText(reply, page ? page->transferTimeoutMs : 0);
        if (message.isEmpty())
            message = QStringLiteral("The cloud backup service did not send the backup.");
        plainBox(QMessageBox::Warning, QStringLiteral("Download Failed"), message, this);
        return;
    }
    // Whole or not at all: strictly Base64, and a backup from its first bytes.
    const auto decoded = QByteArray::fromBase64Encoding(
        CloudBackupRequest::stringField(data, QStringLiteral("backup_base64"), QString()).toLatin1(),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || !decoded.decoded.startsWith(QByteArray(BackupService::kMagic))) {
        plainBox(QMessageBox::Warning, QStringLiteral("Download Failed"), QStringLiteral("The downloaded backup is damaged."),
                 this);
        return;
    }
    PdfFileWriter::FileOptions options;
    options.partSuffix = QStringLiteral(".tmp");
    if (!PdfFileWriter::writeFile(path, decoded.decoded, options, nullptr)) {
        plainBox(QMessageBox::Warning, QStringLiteral("Download Failed"), QStringLiteral("Could not write %1.").arg(path),
                 this);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Saved Encrypted .bkp"), path);
}

} // namespace zuvenika
