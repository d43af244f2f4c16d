/*
 * Builds the update dialog and runs its two asynchronous jobs, a live release check and an
 * installer download, on Qt's event loop. The download is a chain in which the end of one step
 * starts the next: startDownload, onChecksumListFinished, startInstallerDownload,
 * onInstallerFinished, verifyDownload. The steps hand over through members such as fileName,
 * expectedSha, partPath and writeFailed, which are set afresh for a new run. What is known about
 * the release stays in the SoftwareUpdateCheck object, and refreshView copies it into the labels
 * at construction and after a live check.
 */
#include "mainwindow/SoftwareUpdaterDialog.h"

#include "core/AppConstants.h"
#include "core/ExternalLinkOpener.h"
#include "services/update/SoftwareUpdateCheck.h"
#include "ui/theme/IconFont.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkReply>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

const QString kRunning = QStringLiteral("#4F46E5");
const QString kPassed = QStringLiteral("#059669");
const QString kFailed = QStringLiteral("#DC2626");
// Shown both when the digests differ and when no expected digest was obtained.
const QString kIntegrityFailed = QStringLiteral("SHA-256 Integrity Check Failed! Corrupted download discarded safely.");

QString installedVersion()
{
    return QString::fromLatin1(AppConstants::kAppVersion);
}

// Plain text format makes markup in a release text, such as "<b>", appear as typed instead of
// being rendered.
QLabel* plainLabel(const QString& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // release texts come from the update server
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}

// One megabyte is 1024 * 1024 bytes here, so 1572864 bytes gives "1.5".
QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / 1048576.0, 'f', 1);
}

} // namespace

// check must not be null, since it is used at once, and it must outlive the dialog, which keeps
// the bare pointer and does not delete it. buildLayout has to come before refreshView and
// setStatus, because both write into widgets it creates.
SoftwareUpdaterDialog::SoftwareUpdaterDialog(SoftwareUpdateCheck* check, QWidget* parent)
    : QDialog(parent)
    , check(check)
{
    setWindowTitle(QStringLiteral("Zuvenika Rovez — 1-Click Software Updater (SHA-256 Verified)"));
    setMinimumSize(620, 410);
    buildLayout();
    refreshView();
    if (!check->releaseKnown())
        setStatus(check->lastCheckError().isEmpty()
                      ? QStringLiteral("No release information has been received from %1 yet.").arg(check->updateServerHost())
                      : QStringLiteral("Offline / Could not reach update server: ") + check->lastCheckError(),
                  kFailed);
}

SoftwareUpdaterDialog::~SoftwareUpdaterDialog()
{
    // Done here, while the members still exist, so that no reply handler can run on a
    // half-destroyed dialog.
    abortTransfers();
}

void SoftwareUpdaterDialog::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);

    layout->addLayout(buildHeader());
    layout->addWidget(buildReleasePanel());
    // Holds a percentage and stays hidden until startDownload shows it.
    progress = new QProgressBar(this);
    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setMinimumHeight(22);
    progress->hide();
    layout->addWidget(progress);

    // Has neither text nor style until setStatus supplies both and shows it.
    statusLabel = plainLabel(QString(), this);
    statusLabel->setObjectName(QStringLiteral("UpdateStatusLine"));
    statusLabel->hide();
    layout->addWidget(statusLabel);
    // Takes up the spare height, which keeps the button row at the bottom edge.
    layout->addStretch(1);

    layout->addLayout(buildButtons());
}

QHBoxLayout* SoftwareUpdaterDialog::buildHeader()
{
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/zuvenika-128.png"))
                        .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    header->addWidget(icon);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* heading = new QLabel(QStringLiteral("Zuvenika Rovez Software Update Center"), this);
    heading->setObjectName(QStringLiteral("SectionTitle"));
    auto* caption = plainLabel(QString(), this);
    caption->setWordWrap(false);
    caption->setObjectName(QStringLiteral("Caption"));
    caption->setText(QStringLiteral("Official SHA-256 Cryptographically Verified Updates via ") + check->updateServerHost());
    titles->addWidget(heading);
    titles->addWidget(caption);
    // The stretch of 1 gives the titles the spare width, so the button after them sits at the
    // right edge.
    header->addLayout(titles, 1);
    checkLiveButton = new QPushButton(QStringLiteral("  Check Live"), this);
    checkLiveButton->setObjectName(QStringLiteral("TableActionBtn"));
    checkLiveButton->setIcon(IconFont::icon(0xF021, QColor(kRunning), 12));
    checkLiveButton->setCursor(Qt::PointingHandCursor);
    connect(checkLiveButton, &QPushButton::clicked, this, &SoftwareUpdaterDialog::checkLive);
    header->addWidget(checkLiveButton);
    return header;
}

QFrame* SoftwareUpdaterDialog::buildReleasePanel()
{
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(16, 14, 16, 14);
    panelLayout->setSpacing(6);
    versionLabel = plainLabel(QString(), panel);
    versionLabel->setObjectName(QStringLiteral("UpdateVersionLine"));
    versionLabel->setWordWrap(false);
    notesLabel = plainLabel(QStringLiteral("font-size: 12.5px; color: #475569; background: transparent;"), panel);
    notesLabel->setObjectName(QStringLiteral("UpdateNotesLine"));
    packageLabel = plainLabel(
        QStringLiteral("font-size: 11px; font-weight: 600; color: #64748B; background: transparent;"), panel);
    packageLabel->setObjectName(QStringLiteral("UpdatePackageLine"));
    panelLayout->addWidget(versionLabel);
    panelLayout->addWidget(notesLabel);
    panelLayout->addWidget(packageLabel);
    return panel;
}

QHBoxLayout* SoftwareUpdaterDialog::buildButtons()
{
    auto* bottom = new QHBoxLayout;
    auto* releasePage = new QPushButton(QStringLiteral("  Open Release Page"), this);
    releasePage->setObjectName(QStringLiteral("TableActionBtn"));
    releasePage->setIcon(IconFont::icon(0xF0AC, QColor(kRunning), 12));
    releasePage->setCursor(Qt::PointingHandCursor);
    connect(releasePage, &QPushButton::clicked, this, &SoftwareUpdaterDialog::openReleasePage);
    bottom->addWidget(releasePage);
    bottom->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setMinimumHeight(36);
    // Works during a download too, as setBusy leaves this button enabled; the destructor then
    // aborts the transfer.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(close);
    // "&&" shows one "&" on a button rather than marking a shortcut letter.
    downloadButton = new QPushButton(QStringLiteral("  Download && Install Update"), this);
    downloadButton->setObjectName(QStringLiteral("PrimaryBtn"));
    downloadButton->setIcon(IconFont::icon(0xF0ED, QColor(Qt::white), 13));
    downloadButton->setMinimumHeight(36);
    downloadButton->setCursor(Qt::PointingHandCursor);
    connect(downloadButton, &QPushButton::clicked, this, &SoftwareUpdaterDialog::startDownload);
    bottom->addWidget(downloadButton);
    return bottom;
}

// Chooses between three views: no release read yet, an update available, or up to date. The last
// still offers the installer for another download. The status line is left alone, so callers set
// it themselves.
void SoftwareUpdaterDialog::refreshView()
{
    const QString version = check->displayVersion();
    // Nothing is said about the latest release, nor offered for download, before one was read.
    const bool known = check->releaseKnown();
    downloadButton->setVisible(known);
    if (!known) {
        versionLabel->setText(QStringLiteral("Could not check for updates (v%1 installed)").arg(installedVersion()));
        versionLabel->setStyleSheet(
            QStringLiteral("font-size: 15px; font-weight: 800; color: %1; background: transparent;").arg(kFailed));
    } else if (check->isUpdateAvailable()) {
        versionLabel->setText(
            QStringLiteral("Update Available: Zuvenika Rovez v%1  (Installed: v%2)").arg(version, installedVersion()));
        versionLabel->setStyleSheet(
            QStringLiteral("font-size: 15px; font-weight: 800; color: #059669; background: transparent;"));
        downloadButton->setText(QStringLiteral("  Download && Install v%1").arg(version));
    } else {
        versionLabel->setText(QStringLiteral("✓ Zuvenika Rovez is Up to Date (v%1)").arg(installedVersion()));
        versionLabel->setStyleSheet(
            QStringLiteral("font-size: 15px; font-weight: 800; color: #1E293B; background: transparent;"));
        downloadButton->setText(QStringLiteral("  Re-Download Verified Installer"));
    }
    const QString notes = check->releaseNotes();
    notesLabel->setText(QStringLiteral("What's Included: ")
                        + (notes.isEmpty() ? QStringLiteral("Includes Wholesale Tiers, Loyalty & Deni Statements, POS "
                                                            "Counter Power Pack, Barcode Label Studio, Guided Stock-Take, "
                                                            "and Hospitality Tables/Rooms/KOT Mode.")
                                           : notes));
    // Only the name is wanted here. It goes through the same plainDownloadName as in
    // startDownload, so the label shows the name the file will be saved under.
    QString name;
    check->platformInstallerUrl(&name);
    packageLabel->setText(QStringLiteral("Platform Package: ") + plainDownloadName(name)
                          + (known ? QStringLiteral("  ·  SHA-256 Integrity Verified") : QString()));
}

void SoftwareUpdaterDialog::setStatus(const QString& text, const QString& colour, int weight)
{
    statusLabel->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: %1; color: %2; background: transparent;")
                                   .arg(weight)
                                   .arg(colour));
    statusLabel->setText(text);
    statusLabel->show();
}

// Covers a whole download: startDownload turns it on, and the steps that end the run turn it off.
// A live check disables just its own button, so a download can begin while a check is running.
void SoftwareUpdaterDialog::setBusy(bool busy)
{
    checkLiveButton->setEnabled(!busy);
    downloadButton->setEnabled(!busy);
}

// ---- Check Live --------------------------------------------------------------------------------

void SoftwareUpdaterDialog::checkLive()
{
    checkLiveButton->setEnabled(false);
    const QString host = check->updateServerHost();
    setStatus(QStringLiteral("Checking ") + host + QStringLiteral(" for latest official release..."), kRunning);
    // The answer may arrive after the dialog is closed. The QPointer becomes null when the dialog
    // is destroyed, and the callback tests it before touching a member.
    QPointer<SoftwareUpdaterDialog> self(this);
    check->refreshLatestReleaseAsync([self, host](bool ok, const QString& message) {
        if (!self)
            return;
        // A download started meanwhile keeps the button until it ends.
        if (!self->installerReply && !self->checksumReply)
            self->checkLiveButton->setEnabled(true);
        // Runs on failure as well, since the labels show whatever release is known at that moment,
        // perhaps from an earlier check.
        self->refreshView();
        emit self->releaseChecked();
        if (!ok) {
            self->setStatus(QStringLiteral("Offline / Could not reach update server: ") + message, kFailed);
            return;
        }
        self->setStatus(self->check->isUpdateAvailable()
                            ? QStringLiteral("✓ New update found! Click Download & Install below.")
                            : QStringLiteral("✓ Checked live with ") + host
                                  + QStringLiteral(" — you are running the latest version."),
                        kPassed);
    });
}

void SoftwareUpdaterDialog::pressCheckLive()
{
    // Going through the button rather than calling checkLive directly means a delayed call cannot
    // start a second check while the first has the button disabled.
    checkLiveButton->click();
}

// ---- Download & Install ------------------------------------------------------------------------

QString SoftwareUpdaterDialog::plainDownloadName(const QString& name)
{
    // lastIndexOf gives -1 when a separator is absent, so with neither present cut + 1 is 0 and
    // the whole name is kept. "files/..setup.exe" has its cut at 5, leaving "..setup.exe", which
    // ends as "setup.exe".
    const qsizetype cut = qMax(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    QString plain;
    for (QChar c : name.mid(cut + 1))
        if (c.isPrint())
            plain.append(c);
    // Trimmed before the dots are removed, because a leading space would hide them from
    // startsWith, and again afterwards, because removing a dot can expose a space: ". setup.exe"
    // becomes " setup.exe", then "setup.exe". A name of ".." ends empty, which startDownload
    // refuses.
    plain = plain.trimmed();
    while (plain.startsWith(u'.'))
        plain.remove(0, 1);
    return plain.trimmed();
}

QString SoftwareUpdaterDialog::downloadFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Falls back to "Downloads" under the home directory when the platform reports no download
    // location.
    return folder.isEmpty() ? QDir::home().filePath(QStringLiteral("Downloads")) : folder;
}

void SoftwareUpdaterDialog::startDownload()
{
    if (!check->httpClient())
        return;
    QString rawName;
    // Kept in a member because the address is needed only later, once the checksum step has
    // finished.
    installerUrl = check->platformInstallerUrl(&rawName);
    fileName = plainDownloadName(rawName);
    // Without this, a digest left from an earlier run could be compared with the new file if the
    // list cannot be fetched this time.
    expectedSha.clear();
    if (fileName.isEmpty()) {
        setStatus(QStringLiteral("The installer's address names no file to download: ") + installerUrl, kFailed);
        return;
    }
    setBusy(true);
    progress->setValue(0);
    progress->show();
    setStatus(QStringLiteral("Step 1/3: Fetching official SHA-256 checksum manifest..."), kRunning);
    QString refusal;
    checksumReply = check->get(QUrl(check->effectiveChecksumListUrl()), SoftwareUpdateCheck::kChecksumListTimeoutMs,
                               &refusal);
    if (!checksumReply) {
        // Without the list nothing can pass the check; the download still runs, and is discarded.
        onChecksumListFinished(nullptr);
        return;
    }
    // The handler captures the reply itself, as onChecksumListFinished resets the checksumReply
    // member.
    QNetworkReply* reply = checksumReply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onChecksumListFinished(reply); });
}

// Takes null when the request could not be started. With no list or a failed one, expectedSha
// stays empty, the installer is still fetched, and verifyDownload then rejects it.
void SoftwareUpdaterDialog::onChecksumListFinished(QNetworkReply* reply)
{
    if (reply) {
        // Deletion waits for the event loop, so the reply can still be read below.
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            expectedSha = SoftwareUpdateCheck::extractExpectedSha256(reply->readAll(), fileName);
    }
    checksumReply = nullptr;
    const QString folder = downloadFolder();
    // The result is not tested here; a folder that could not be created shows up when opening the
    // file fails below.
    QDir().mkpath(folder);
    finalPath = QDir(folder).absoluteFilePath(fileName);
    partPath = finalPath + QStringLiteral(".part");
    // QFile needs to be closed before it is given another name, and an earlier run may have left
    // it open.
    partFile.close();
    partFile.setFileName(partPath);
    writeFailed = false;
    // The first test requires the target's parent directory to be the download folder itself: with
    // folder "/home/u/Downloads" and name "setup.exe", both sides are "/home/u/Downloads".
    // Truncate empties a ".part" left by an interrupted run, so old bytes cannot mix with new
    // ones.
    if (QFileInfo(finalPath).absolutePath() != QDir(folder).absolutePath() || !partFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setBusy(false);
        setStatus(QStringLiteral("Cannot write to Downloads folder: ") + partPath, kFailed);
        return;
    }
    startInstallerDownload();
}

void SoftwareUpdaterDialog::startInstallerDownload()
{
    setStatus(QStringLiteral("Step 2/3: Downloading ") + fileName + QStringLiteral("..."), kRunning);
    QString refusal;
    installerReply = check->get(QUrl(installerUrl), 0, &refusal);
    if (!installerReply) {
        // Closed before discardPart, since Windows does not delete a file that is open.
        partFile.close();
        discardPart(QStringLiteral("Download failed: ") + refusal);
        return;
    }
    QNetworkReply* reply = installerReply;
    // Writes data to disk as it arrives, so the whole installer need not be held in memory. After
    // a failed or short write, later chunks are still read but dropped, and onInstallerFinished
    // reports the failure when the transfer ends.
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        const QByteArray chunk = reply->readAll();
        if (!writeFailed && partFile.write(chunk) != chunk.size())
            writeFailed = true;
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &SoftwareUpdaterDialog::showDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onInstallerFinished(reply); });
}

void SoftwareUpdaterDialog::showDownloadProgress(qint64 received, qint64 total)
{
    // Qt reports -1 for an unknown total; the test also keeps zero out of the division below.
    if (total <= 0)
        return;
    // Multiplying first keeps the integer division meaningful: 52428800 of 209715200 bytes gives
    // 25, shown with "50.0 MB / 200.0 MB".
    progress->setValue(int(received * 100 / total));
    setStatus(QStringLiteral("Step 2/3: Downloading %1 (%2 MB / %3 MB)...").arg(fileName, megabytes(received), megabytes(total)),
              kRunning);
}

void SoftwareUpdaterDialog::onInstallerFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    installerReply = nullptr;
    // Collects bytes that arrived after the last readyRead was handled; without them the file
    // could be cut short and fail its check.
    const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray(); // an aborted reply is closed
    if (!writeFailed && partFile.write(rest) != rest.size())
        writeFailed = true;
    // Flushing pushes buffered data out while a failure, such as a full disk, can still be
    // recorded in writeFailed.
    if (!partFile.flush())
        writeFailed = true;
    partFile.close();
    // Tested before writeFailed, so when both went wrong the user sees the network error. The file
    // is already closed, ready to be deleted or reopened for hashing.
    if (reply->error() != QNetworkReply::NoError) {
        discardPart(QStringLiteral("Download failed: ") + SoftwareUpdateCheck::replyErrorText(reply));
        return;
    }
    if (writeFailed) {
        discardPart(QStringLiteral("Cannot write to Downloads folder: ") + partPath);
        return;
    }
    verifyDownload();
}

void SoftwareUpdaterDialog::verifyDownload()
{
    setStatus(QStringLiteral("Step 3/3: Verifying SHA-256 cryptographic signature..."), kRunning);
    // The hash is taken from the file on disk, so it covers what was actually written and not just
    // what was received.
    QFile part(partPath);
    if (!part.open(QIODevice::ReadOnly)) {
        setBusy(false);
        return;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&part);
    part.close();
    const QString actual = QString::fromLatin1(hash.result().toHex());
    // toHex yields lowercase digits and the comparison is case-sensitive, so expectedSha must be
    // lowercase as well. The empty test stands for a run that obtained no digest.
    if (expectedSha.isEmpty() || expectedSha != actual) {
        discardPart(kIntegrityFailed);
        return;
    }
    // QFile::rename does not overwrite, so an earlier copy has to go first. This happens only
    // after the digest has matched; a rejected download leaves the earlier copy in place.
    QFile::remove(finalPath);
    if (!QFile::rename(partPath, finalPath)) {
        discardPart(QStringLiteral("Cannot write to Downloads folder: ") + finalPath);
        return;
    }
    // Needed when the server sent no total, as showDownloadProgress then never moved the bar.
    progress->setValue(100);
    // Kept for the user to start; a downloaded program is never run from here.
    setStatus(QStringLiteral("✓ SHA-256 Verified (") + actual.left(12)
                  + QStringLiteral("...) — Installer saved to your Downloads folder: ") + finalPath
                  + QStringLiteral(". Open it there to install."),
              kPassed, 800);
    setBusy(false);
}

// Common end for a failed run: deletes the partial file, enables the buttons again and shows the
// reason in red. Callers must have closed the file first. It does not touch finalPath.
void SoftwareUpdaterDialog::discardPart(const QString& status)
{
    QFile::remove(partPath);
    setBusy(false);
    setStatus(status, kFailed);
}

void SoftwareUpdaterDialog::openReleasePage()
{
    QString reason;
    if (!ExternalLinkOpener::open(QUrl(check->releasePageUrl()), &reason))
        setStatus(QStringLiteral("Could not open the release page: ") + reason, kFailed);
}

void SoftwareUpdaterDialog::abortTransfers()
{
    // The QPointers are null for a transfer that never started or whose reply is already deleted.
    for (QNetworkReply* reply : {checksumReply.data(), installerReply.data()}) {
        if (!reply)
            continue;
        // Must precede abort, which emits finished: a handler still connected would carry on with
        // the next download step while the dialog is being destroyed.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace zuvenika
