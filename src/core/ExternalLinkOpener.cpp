#include "core/ExternalLinkOpener.h"

#include "core/NetworkGate.h"

#include <QDesktopServices>
#include <QUrl>

namespace zuvenika {

namespace {

bool refuseLink(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

} // namespace

bool ExternalLinkOpener::open(const QUrl& url, QString* reason)
{
    if (!url.isValid() || url.isRelative())
        return refuseLink(reason, QStringLiteral("The link is not a valid address."));
    const QString scheme = url.scheme().toLower();
    QString shown; // what the link leads to, for the texts below
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        QString gateError;
        if (!NetworkGate::allowUrl(url, &gateError))
            return refuseLink(reason, gateError);
        shown = url.host();
    } else if (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel")) {
        const bool mail = scheme == QLatin1String("mailto");
        shown = url.path().trimmed();
        if (shown.isEmpty())
            return refuseLink(reason, QStringLiteral("The link is not a valid address."));
        if (NetworkGate::loopbackOnly())
            return refuseLink(reason, QStringLiteral("The %1 program was not opened for %2: loopback-only mode is on "
                                                     "(ZUVENIKA_LOOPBACK_ONLY=1).")
                                          .arg(mail ? QStringLiteral("mail") : QStringLiteral("phone"), shown));
    } else {
        return refuseLink(reason, QStringLiteral("Only web, e-mail and phone links can be opened."));
    }
    if (!QDesktopServices::openUrl(url))
        return refuseLink(reason, QStringLiteral("No program on this computer opened %1.").arg(shown));
    return true;
}

} // namespace zuvenika
