/*
 * Hands an existing file to the desktop as a local file URL, made from its absolute path; folders
 * and missing paths are refused first.
 */
#include "services/printing/WrittenFileOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace zuvenika {

bool WrittenFileOpener::open(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace zuvenika
