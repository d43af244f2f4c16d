#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QByteArray;
class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

namespace zuvenika {

class VaultCore;

// Knows the latest release of the desktop application: whether it is newer than the one running,
// where this platform's installer lies and which SHA-256 the release's checksum list gives for it.
// It also owns the HTTP client that the update centre downloads with; every request it sends, and
// every redirect of one, passes the network gate first (plain http only to this computer), and an
// https reply is never followed to http.
//
// The release information is replaced as a whole and each change emits updateInfoChanged. Nothing
// is stored. The release source, the download folder and the release page are the settings
// update_release_info_url, update_download_base_url and update_release_page_url, each falling back
// to its build default when empty; they are read once, when the check is made, so a check still
// knows them after the store has closed.
//
// The release information is a JSON object; "tag_name" is the version ("v" allowed), "name" the
// line of notes. The checksum list is the usual "<64 hex digits>  <file name>" per line.
class SoftwareUpdateCheck : public QObject
{
    Q_OBJECT
public:
    using Version = std::array<int, 3>; // major, minor, patch

    // The release information a release source reported, or why it could not be read.
    struct ReleaseManifest
    {
        QString version; // trimmed, without a leading "v"
        QString name;    // trimmed; may be empty
        QString error;   // empty when the manifest was read
        bool ok() const { return error.isEmpty(); }
    };

    static constexpr int kChecksumListTimeoutMs = 15000;

    explicit SoftwareUpdateCheck(VaultCore* store, QObject* parent = nullptr);

    // Asks the release source for the latest release. A newer one than known becomes the latest
    // version, its name the notes (when not empty), and the checksum-list and installer addresses
    // are cleared. Then updateInfoChanged is emitted and done (if given) gets the outcome: ok with
    // a short summary, or false with the reason.
    void refreshLatestReleaseAsync(std::function<void(bool ok, QString message)> done = {});

    // The screenshot preview's made-up release.
    void simulateSoftwareUpdateForPreview(const QString& version, const QString& notes);
    // Replaces the release information as a whole and emits updateInfoChanged.
    void setReleaseInfo(const QString& version, const QString& notes, const QString& checksumListUrl = {},
                        const QString& installerUrl = {});

    // True once a release manifest was fetched and read in this run (or a release was given through
    // setReleaseInfo): only then is anything known about the latest release.
    bool releaseKnown() const { return known; }
    // Why the last release check failed; empty before any check and after a successful one.
    QString lastCheckError() const { return checkError; }

    QString latestVersion() const { return latest; }
    QString releaseNotes() const { return notes; }
    QString checksumListUrl() const { return checksumUrl; }
    QString installerUrl() const { return explicitInstallerUrl; }

    static Version parseSemVer(const QString& text);
    // 1 when a is newer than b, -1 when older, 0 when both read as the same three numbers.
    static int compareSemVer(const QString& a, const QString& b);
    bool isUpdateAvailable() const;

    // This platform's installer: the release's own address when it names this platform's kind of
    // package, otherwise <download folder>/v<version>/<platformInstallerName(version)>, with the
    // running version while no release is known. fileName (if given) gets the address's last path
    // segment, fully decoded; it may hold anything the address holds, so it is no file name to
    // write under as it stands.
    QString platformInstallerUrl(QString* fileName = nullptr) const;
    // "ZuvenikaRovez-<version>-" and this platform's package: an AppImage on Linux, the universal
    // disk image on macOS, the setup program on Windows.
    static QString platformInstallerName(const QString& version);
    // True when the name ends in this platform's kind of installer (ignoring case); on Linux an
    // AppImage or a Debian package.
    static bool isPlatformInstallerName(const QString& fileName);
    // The release's checksum list: its own address, else "SHA256SUMS.txt" in the release's folder.
    QString effectiveChecksumListUrl() const;
    // The latest version, or the running one while none is known.
    QString displayVersion() const;

    // The lower-case SHA-256 the list gives for fileName; empty when the list or the name is empty,
    // no line names the file, or the first line that names it does not carry 64 hexadecimal digits.
    static QString extractExpectedSha256(const QByteArray& listBytes, const QString& fileName);
    // Reads the release information; takes any bytes.
    static ReleaseManifest parseReleaseManifest(const QByteArray& bytes);

    QString releaseInfoUrl() const { return infoUrl; }
    QString downloadBaseUrl() const { return downloadUrl; }
    QString releasePageUrl() const { return pageUrl; }
    // The host of the release source, as the update centre names it.
    QString updateServerHost() const;

    // The HTTP client of the update centre's downloads.
    QNetworkAccessManager* httpClient() const { return http; }
    // A GET through the network gate that follows redirects only to addresses the gate allows and
    // never from https to http; timeoutMs 0 means no transfer time-out. Null when the gate refuses
    // the address, with the reason in error. The caller owns the reply.
    QNetworkReply* get(const QUrl& url, int timeoutMs, QString* error = nullptr) const;
    // The reason a finished reply failed: the gate's refusal of a redirect, else the reply's error.
    static QString replyErrorText(QNetworkReply* reply);

signals:
    void updateInfoChanged();

private:
    QNetworkAccessManager* http = nullptr;
    QString infoUrl;
    QString downloadUrl;
    QString pageUrl;
    QString latest;
    QString notes;
    QString checksumUrl;
    QString explicitInstallerUrl;
    bool known = false;
    QString checkError;
};

} // namespace zuvenika
