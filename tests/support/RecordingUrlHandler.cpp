/*
 * Takes over the chosen link schemes from construction to destruction.
 */
#include "RecordingUrlHandler.h"

#include <QDesktopServices>

namespace zuvenika::test {

RecordingUrlHandler::RecordingUrlHandler(const QStringList& schemes) : schemes(schemes)
{
    // Qt finds the slot by the name in the string, so record must keep that name.
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "record");
}

RecordingUrlHandler::~RecordingUrlHandler()
{
    for (const QString& scheme : std::as_const(schemes))
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace zuvenika::test
