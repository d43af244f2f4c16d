/*
 * Answers every update question from preset fields, after noting the call in PlaceholderCalls.
 * compareResult and expectedShaResult are static and shared by all instances, while the other
 * results belong to one object.
 */
#include "services/placeholders/SoftwareUpdateCheck.h"

#include "services/placeholders/PlaceholderCalls.h"

#include <QByteArray>
#include <QTimer>

namespace zuvenika {

int SoftwareUpdateCheck::compareResult = 0;
QString SoftwareUpdateCheck::expectedShaResult;

SoftwareUpdateCheck::SoftwareUpdateCheck(VaultDatabase* store, QObject* parent)
    : QObject(parent)
    , store(store)
{
    PlaceholderCalls::record(QStringLiteral("SoftwareUpdateCheck::SoftwareUpdateCheck()"));
}

void SoftwareUpdateCheck::refreshLatestReleaseAsync(std::function<void(bool ok, QString message)> done)
{
    PlaceholderCalls::record(QStringLiteral("SoftwareUpdateCheck::refreshLatestReleaseAsync(%1)")
                                 .arg(done ? "callback" : "none"));
    // Without a callback there is nobody to tell, so no timer is started; calling an empty
    // std::function would throw.
    if (!done)
        return;
    // The callback runs after this method has returned and needs a running event loop. With this
    // object as the timer's context, destroying it first drops the callback.
    QTimer::singleShot(0, this, [done = std::move(done)] {
        done(false, QStringLiteral("The release check is not available in this build."));
    });
}

int SoftwareUpdateCheck::compareSemVer(const QString& a, const QString& b)
{
    PlaceholderCalls::record(QStringLiteral("SoftwareUpdateCheck::compareSemVer(%1, %2)").arg(a, b));
    // The arguments reach only the call record; the sign of the answer is whatever was preset.
    return compareResult;
}

bool SoftwareUpdateCheck::isUpdateAvailable() const
{
    PlaceholderCalls::record(QStringLiteral("SoftwareUpdateCheck::isUpdateAvailable()"));
    return updateAvailableResult;
}

QString SoftwareUpdateCheck::platformInstallerUrl(QString* fileName) const
{
    PlaceholderCalls::record(QStringLiteral("SoftwareUpdateCheck::platformInstallerUrl()"));
    // Clearing keeps a name from an earlier call from being paired with this URL.
    if (fileName)
        fileName->clear();
    return installerUrl;
}

QString SoftwareUpdateCheck::extractExpectedSha256(const QByteArray& listBytes, const QString& fileName)
{
    PlaceholderCalls::record(
        QStringLiteral("SoftwareUpdateCheck::extractExpectedSha256(%1 bytes, %2)").arg(listBytes.size()).arg(fileName));
    return expectedShaResult;
}

} // namespace zuvenika
