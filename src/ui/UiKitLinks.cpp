/*
 * Passes the link to the opener and, when that fails, shows its reason as the toast's detail and
 * returns false.
 */
#include "ui/UiKit.h"

#include "core/ExternalLinkOpener.h"

#include <QUrl>

namespace zuvenika {

bool UiKit::openExternalLink(QWidget* origin, const QUrl& url)
{
    QString reason;
    if (ExternalLinkOpener::open(url, &reason))
        return true;
    showToast(origin, QStringLiteral("Link Not Opened"), reason, true);
    return false;
}

} // namespace zuvenika
