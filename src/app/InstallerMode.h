#pragma once

#include <QStringList>

namespace zuvenika {

// "--setup-wizard" [install directory] [result file]: shows the installer wizard and, when it is
// confirmed, writes the choices into the result file for the script that started the program.
// Returns 0 confirmed, 1 cancelled, 3 when a named result file could not be written.
int runInstallerMode(const QStringList& args);

// The four lines the installer script reads.
QByteArray installerResultText(const QString& directory, bool desktopShortcut, bool fileAssociation, bool launchAfter);

} // namespace zuvenika
