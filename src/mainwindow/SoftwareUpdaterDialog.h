#pragma once

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QNetworkReply;
class QProgressBar;
class QPushButton;

namespace zuvenika {

class SoftwareUpdateCheck;

// The software update centre: checks for the latest release, downloads this platform's installer
// into the user's Downloads folder as "<name>.part", and keeps it under its own name only when its
// SHA-256 equals the one the release's checksum list gives. A download that fails or does not
// match is deleted. The verified installer is never opened from here: the user starts it.
//
// The installer's name comes from its address; only its last plain segment is written under, so
// no name can lead outside the Downloads folder. Closing the dialog mid-download aborts the
// transfers; the partly written ".part" stays until the next download truncates it.
class SoftwareUpdaterDialog : public QDialog
{
    Q_OBJECT
public:
    SoftwareUpdaterDialog(SoftwareUpdateCheck* check, QWidget* parent = nullptr);
    ~SoftwareUpdaterDialog() override;

    // The name under which a downloaded installer is kept: the part after the last "/" or "\",
    // without control characters or leading dots; empty when nothing usable remains.
    static QString plainDownloadName(const QString& name);
    // The user's Downloads folder (not created here).
    static QString downloadFolder();

    // "Check Live": asks the release source and shows the outcome.
    void checkLive();
    // Clicks "Check Live" (nothing while it is disabled).
    void pressCheckLive();
    // "Download & Install": checksum list, installer, SHA-256 check.
    void startDownload();
    // A progress report of the installer's transfer; one without a known total changes nothing.
    void showDownloadProgress(qint64 received, qint64 total);

signals:
    // A release check started from here has finished (whatever its outcome).
    void releaseChecked();

private:
    void buildLayout();
    QHBoxLayout* buildHeader();  // the logo, the titles and "Check Live"
    QFrame* buildReleasePanel(); // the release's version, notes and package
    QHBoxLayout* buildButtons(); // the release page, Close and the download
    void refreshView();
    void setStatus(const QString& text, const QString& colour, int weight = 700);
    void setBusy(bool busy);
    void onChecksumListFinished(QNetworkReply* reply);
    void startInstallerDownload();
    void onInstallerFinished(QNetworkReply* reply);
    void verifyDownload();
    void discardPart(const QString& status);
    void openReleasePage();
    void abortTransfers();

    SoftwareUpdateCheck* check = nullptr;
    QPushButton* checkLiveButton = nullptr;
    QPushButton* downloadButton = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* notesLabel = nullptr;
    QLabel* packageLabel = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* statusLabel = nullptr;

    // The download under way.
    QPointer<QNetworkReply> checksumReply;
    QPointer<QNetworkReply> installerReply;
    QString installerUrl;
    QString fileName;      // the plain name written under
    QString expectedSha;
    QString partPath;
    QString finalPath;
    QFile partFile;
    bool writeFailed = false;
};

} // namespace zuvenika
