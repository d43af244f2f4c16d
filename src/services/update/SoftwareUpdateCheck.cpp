/*
 * Finds out whether a newer release exists and works out where its installer lies and which digest
 * it must have. A check runs from refreshLatestReleaseAsync through get and parseReleaseManifest
 * to compareSemVer, and a newer release replaces the remembered version and clears the addresses
 * that belonged to the old one. setReleaseInfo writes the same state without a request. The
 * address methods read that state at each call and build a default from the download folder and
 * displayVersion when the release gave no address of its own. Requests go through get, whose
 * redirect handler leaves its refusal on the reply for replyErrorText to find.
 */
#include "services/update/SoftwareUpdateCheck.h"

#include "BuildConfig.h"
#include "core/AppConstants.h"
#include "core/NetworkGate.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrl>

namespace zuvenika {

namespace {

constexpr int kReleaseCheckTimeoutMs = 15000;
// Carries the reason for a refused redirect from the handler in get to replyErrorText; the aborted
// reply by itself would only report that it was cancelled.
constexpr const char* kRefusalProperty = "zuvenika_refused";

// Paths are appended with a leading "/", so "dl//" must become "dl". A text of nothing but slashes
// ends up empty, which settingOr takes as not set.
QString withoutTrailingSlashes(QString url)
{
    url = url.trimmed();
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

// One version part: plain decimal digits that fit an int, else 0.
int versionPart(const QString& part)
{
    if (part.isEmpty())
        return 0;
    // Checked before toInt, which would also accept a sign: "+3" and "-1" give 0 here, so a
    // version part is never negative.
    for (QChar c : part)
        if (c < u'0' || c > u'9')
            return 0;
    bool ok = false;
    const int value = part.toInt(&ok);
    // Digits alone can still overflow: "99999999999" does not fit an int and counts as 0.
    return ok ? value : 0;
}

// Accepts lower-case digits only, so the text has to be lower-cased first, as
// extractExpectedSha256 does.
bool isHexDigest(const QString& text)
{
    if (text.size() != 64)
        return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

// The platform's package, after "ZuvenikaRovez-<version>".
QString platformPackageSuffix()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("-macOS-Universal.dmg");
#elif defined(Q_OS_WIN)
    return QStringLiteral("-Windows-x64-Setup.exe");
#else
    // This is the architecture Qt was built for, not the one of the machine. Only "arm64" is
    // renamed for the package; others, such as "x86_64", go into the name unchanged.
    const QString arch = QSysInfo::buildCpuArchitecture();
    return QStringLiteral("-Linux-%1.AppImage")
        .arg(arch == QLatin1String("arm64") ? QStringLiteral("aarch64") : arch);
#endif
}

// The kinds of installer a release may name for this platform.
QStringList platformPackageExtensions()
{
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    // Cuts the suffix from its last dot, giving ".dmg" or ".exe", so the accepted kind follows the
    // package name above.
    const QString suffix = platformPackageSuffix();
    return {suffix.mid(suffix.lastIndexOf(u'.'))};
#else
    return {QStringLiteral(".AppImage"), QStringLiteral(".deb")};
#endif
}

// The setting (trimmed, without trailing "/"), else the build default.
QString settingOr(const VaultCore* store, const char* key, const char* fallback)
{
    // A null store, an empty setting and one made only of blanks or slashes all lead to the build
    // default.
    const QString stored = store ? withoutTrailingSlashes(store->getSecret(QString::fromLatin1(key))) : QString();
    return stored.isEmpty() ? withoutTrailingSlashes(QString::fromUtf8(fallback)) : stored;
}

} // namespace

SoftwareUpdateCheck::SoftwareUpdateCheck(VaultCore* store, QObject* parent)
    : QObject(parent)
    , http(new QNetworkAccessManager(this))
    , infoUrl(settingOr(store, "update_release_info_url", build::updates::releaseInfoUrl))
    , downloadUrl(settingOr(store, "update_download_base_url", build::updates::downloadBaseUrl))
    , pageUrl(settingOr(store, "update_release_page_url", build::updates::releasePageUrl))
{
}

// ---- Release information -----------------------------------------------------------------------

void SoftwareUpdateCheck::refreshLatestReleaseAsync(std::function<void(bool ok, QString message)> done)
{
    // The one ending for every path of a check. The error is set before the signal, so a slot that
    // reads lastCheckError sees this check's outcome, and the caller's callback runs last.
    const auto finish = [this, done](bool ok, const QString& message) {
        checkError = ok ? QString() : message;
        emit updateInfoChanged();
        if (done)
            done(ok, message);
    };
    QString error;
    QNetworkReply* reply = get(QUrl(releaseInfoUrl()), kReleaseCheckTimeoutMs, &error);
    if (!reply) {
        // Reported on the next turn, as a reply would be, so a caller never sees it inside its call.
        QMetaObject::invokeMethod(this, [finish, error] { finish(false, error); }, Qt::QueuedConnection);
        return;
    }
    // With this as the context, the handler is dropped if the object is destroyed first. The reply
    // belongs to the caller of get and is still emitting here, hence deleteLater and not delete.
    connect(reply, &QNetworkReply::finished, this, [this, reply, finish] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            finish(false, replyErrorText(reply));
            return;
        }
        const ReleaseManifest release = parseReleaseManifest(reply->readAll());
        if (!release.ok()) {
            finish(false, release.error);
            return;
        }
        // An empty latest reads as 0.0.0, so the first numbered release gets in. An equal or older
        // one changes nothing: with "2.1.0" known, "2.1.0-rc1" compares as equal and the release
        // information stays.
        if (compareSemVer(release.version, latest) > 0) {
            latest = release.version;
            if (!release.name.isEmpty())
                notes = release.name;
            // Both addresses belong to the release just replaced. Kept, they would pair the new
            // version with the old installer or checksum list; empty, they make the address
            // methods build them from the new version.
            checksumUrl.clear();
            explicitInstallerUrl.clear();
        }
        // Set even when the release is no newer, because the source did answer with a readable
        // release.
        known = true;
        finish(true, QStringLiteral("Latest release: v%1").arg(release.version));
    });
}

void SoftwareUpdateCheck::simulateSoftwareUpdateForPreview(const QString& version, const QString& notes)
{
    setReleaseInfo(version.trimmed(), notes.trimmed());
}

// Takes the version without comparing it, so unlike a check it can also go back to an older one. A
// blank version makes releaseKnown false again.
void SoftwareUpdateCheck::setReleaseInfo(const QString& version, const QString& releaseNotes,
                                         const QString& checksumListUrl, const QString& installerUrl)
{
    latest = version;
    notes = releaseNotes;
    checksumUrl = checksumListUrl;
    explicitInstallerUrl = installerUrl;
    known = !version.trimmed().isEmpty();
    checkError.clear();
    // Emitted after the last field is set, so a slot never sees a mix of two releases.
    emit updateInfoChanged();
}

SoftwareUpdateCheck::ReleaseManifest SoftwareUpdateCheck::parseReleaseManifest(const QByteArray& bytes)
{
    ReleaseManifest out;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    // Valid JSON is not enough: an array parses without error but holds no release fields.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        out.error = QStringLiteral("The update server's reply is not release information.");
        return out;
    }
    const QJsonObject release = doc.object();
    QString version = release.value(QLatin1String("tag_name")).toString().trimmed();
    if (version.startsWith(u'v') || version.startsWith(u'V'))
        version = version.mid(1).trimmed(); // "v 2.0.0" is 2.0.0 too, never a name with a blank
    if (version.isEmpty()) {
        out.error = QStringLiteral("The update server's reply names no release version.");
        return out;
    }
    // The version is not checked for digits. A tag such as "nightly" is accepted here but compares
    // as 0.0.0, so it never counts as newer.
    out.version = version;
    out.name = release.value(QLatin1String("name")).toString().trimmed();
    return out;
}

// ---- Versions ----------------------------------------------------------------------------------

SoftwareUpdateCheck::Version SoftwareUpdateCheck::parseSemVer(const QString& text)
{
    QString v = text.trimmed();
    if (v.startsWith(u'v') || v.startsWith(u'V'))
        v.remove(0, 1);
    // A pre-release label and build data do not make a release newer.
    v = v.section(u'-', 0, 0);
    v = v.section(u'+', 0, 0);
    // Empty parts are kept so that the others hold their place: "2..1" gives 2, 0, 1.
    // "v2.4.1-rc.1+7" has become "2.4.1" by now, "2.4" gives 2, 4, 0, and a fourth part is
    // ignored.
    const QStringList parts = v.split(u'.', Qt::KeepEmptyParts);
    Version out{0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        out[size_t(i)] = versionPart(parts[i]);
    return out;
}

// Compares numbers, not text, so 1.10.0 is newer than 1.9.0. The first part that differs decides.
int SoftwareUpdateCheck::compareSemVer(const QString& a, const QString& b)
{
    const Version va = parseSemVer(a);
    const Version vb = parseSemVer(b);
    for (size_t i = 0; i < 3; ++i)
        if (va[i] != vb[i])
            return va[i] > vb[i] ? 1 : -1;
    return 0;
}

bool SoftwareUpdateCheck::isUpdateAvailable() const
{
    return !latest.isEmpty() && compareSemVer(latest, QString::fromLatin1(AppConstants::kAppVersion)) > 0;
}

QString SoftwareUpdateCheck::displayVersion() const
{
    return latest.isEmpty() ? QString::fromLatin1(AppConstants::kAppVersion) : latest;
}

// ---- Installer and checksum list ---------------------------------------------------------------

QString SoftwareUpdateCheck::platformInstallerName(const QString& version)
{
    return QStringLiteral("ZuvenikaRovez-") + version + platformPackageSuffix();
}

bool SoftwareUpdateCheck::isPlatformInstallerName(const QString& fileName)
{
    const QString name = fileName.trimmed();
    for (const QString& extension : platformPackageExtensions())
        if (name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}

QString SoftwareUpdateCheck::platformInstallerUrl(QString* fileName) const
{
    // Taking the name through QUrl leaves a query out: an address ending in "setup.exe?x=1" gives
    // "setup.exe", and the test of the extension still works.
    const auto lastSegment = [](const QString& url) {
        return QUrl(url).fileName(QUrl::FullyDecoded);
    };
    QString url;
    // A release may name its own installer; one for another platform is never offered here.
    if (!explicitInstallerUrl.trimmed().isEmpty() && isPlatformInstallerName(lastSegment(explicitInstallerUrl)))
        url = explicitInstallerUrl.trimmed();
    else
        url = downloadBaseUrl() + QStringLiteral("/v") + displayVersion() + u'/' + platformInstallerName(displayVersion());
    if (fileName)
        *fileName = lastSegment(url);
    return url;
}

QString SoftwareUpdateCheck::effectiveChecksumListUrl() const
{
    if (!checksumUrl.trimmed().isEmpty())
        return checksumUrl.trimmed();
    // The same "/v<version>" folder as the default installer address, so the two agree as long as
    // displayVersion does not change between the calls.
    return downloadBaseUrl() + QStringLiteral("/v") + displayVersion() + QStringLiteral("/SHA256SUMS.txt");
}

QString SoftwareUpdateCheck::extractExpectedSha256(const QByteArray& listBytes, const QString& fileName)
{
    const QString wanted = fileName.trimmed();
    if (listBytes.isEmpty() || wanted.isEmpty())
        return QString();
    const QStringList lines = QString::fromUtf8(listBytes).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // 64 digits, a separator and at least one character of a name make 66; anything shorter
        // cannot name a file. The trim above also removes the carriage return of Windows line
        // ends.
        if (line.size() < 66)
            continue;
        const QString hash = line.left(64).toLower();
        QString listed = line.mid(64).trimmed();
        // Checksum tools put "*" before the name of a file read in binary mode; it is not part of
        // the name.
        if (listed.startsWith(u'*'))
            listed = listed.mid(1).trimmed();
        // A listed path matches by its last part: "dist/Setup.exe" names "Setup.exe". The "/" in
        // the comparison keeps "OldSetup.exe" from matching.
        const bool matches = listed.compare(wanted, Qt::CaseInsensitive) == 0
            || listed.endsWith(u'/' + wanted, Qt::CaseInsensitive);
        // The first line that names the file decides, even when its digest is malformed; later
        // lines for the same file are not consulted.
        if (matches)
            return isHexDigest(hash) ? hash : QString(); // a malformed digest checks nothing
    }
    return QString();
}

// ---- Addresses ---------------------------------------------------------------------------------

QString SoftwareUpdateCheck::updateServerHost() const
{
    return QUrl(releaseInfoUrl()).host();
}

// ---- Requests ----------------------------------------------------------------------------------

QNetworkReply* SoftwareUpdateCheck::get(const QUrl& url, int timeoutMs, QString* error) const
{
    if (!NetworkGate::allowUrl(url, error))
        return nullptr;
    QNetworkRequest request(url);
    // Under this policy Qt holds each redirect until redirectAllowed is emitted, which gives the
    // handler below its chance to refuse.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    if (timeoutMs > 0)
        request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = http->get(request);
    // The reply already reports the target as its address here, so the hop's origin is kept apart.
    connect(reply, &QNetworkReply::redirected, reply, [reply, from = url](const QUrl& target) mutable {
        QString refusal;
        const bool downgrade = from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
            && target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
        // Tested before the gate, which accepts plain http to this computer and so would let an
        // https reply be redirected there.
        if (downgrade)
            refusal = QStringLiteral("The server redirected a secure download to an insecure address.");
        else if (NetworkGate::allowUrl(target, &refusal))
            refusal.clear();
        if (refusal.isEmpty()) {
            // Each hop is judged against the one before it. On a way from http to https and back
            // to http, a fixed origin would still be http and the last step would not be seen as a
            // downgrade.
            from = target;
            emit reply->redirectAllowed();
            return;
        }
        // Must come before abort, which makes the reply finish; the handlers of finished then read
        // the reason.
        reply->setProperty(kRefusalProperty, refusal);
        reply->abort();
    });
    return reply;
}

QString SoftwareUpdateCheck::replyErrorText(QNetworkReply* reply)
{
    // A reply without the property gives an empty text here, and its own error is reported.
    const QString refusal = reply->property(kRefusalProperty).toString();
    return refusal.isEmpty() ? reply->errorString() : refusal;
}

} // namespace zuvenika
