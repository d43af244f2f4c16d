#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QByteArray;

namespace zuvenika {

class VaultDatabase;

// Stands in for the software-update check until it is built: the release information it holds
// and its calls, each recorded in PlaceholderCalls. It asks no release service, so the latest
// version stays unknown and no update is available, unless a test sets the fields.
class SoftwareUpdateCheck : public QObject
{
    Q_OBJECT
public:
    explicit SoftwareUpdateCheck(VaultDatabase* store, QObject* parent = nullptr);

    // Reports "not available" to the callback on the next turn of the event loop.
    void refreshLatestReleaseAsync(std::function<void(bool ok, QString message)> done = {});
    static int compareSemVer(const QString& a, const QString& b);
    bool isUpdateAvailable() const;
    QString platformInstallerUrl(QString* fileName) const;
    static QString extractExpectedSha256(const QByteArray& listBytes, const QString& fileName);

    // Release information (empty while no release is known).
    QString latestVersion;
    QString releaseNotes;
    QString checksumListUrl;
    QString installerUrl;

    // Results the calls above give; tests change them.
    bool updateAvailableResult = false;
    static int compareResult;
    static QString expectedShaResult;

signals:
    void updateInfoChanged();

private:
    VaultDatabase* store = nullptr;
};

} // namespace zuvenika
