/*
 * Runs the installer wizard as a mode of its own and turns its outcome into an exit code and, if a
 * path was given, a small text file. The arguments choose the proposed folder and the result path,
 * the dialog supplies the choices, and installerResultText() formats them for writing. Nothing is
 * written unless the wizard was accepted.
 */
#include "app/InstallerMode.h"

#include "app/StartupTrace.h"
#include "dialogs/InstallerWizardDialog.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

namespace zuvenika {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QByteArray installerResultText(const QString& directory, bool desktopShortcut, bool fileAssociation, bool launchAfter)
{
    // The arg() overload taking all strings at once replaces the markers in one pass, so a folder
    // name containing "%2" is kept as it is.
    return QStringLiteral("INSTALL_DIR=%1\nDESKTOP_SHORTCUT=%2\nFILE_ASSOC=%3\nLAUNCH_AFTER=%4\n")
        .arg(directory, flag(desktopShortcut), flag(fileAssociation), flag(launchAfter))
        .toUtf8();
}

int runInstallerMode(const QStringList& args)
{
    QGuiApplication::setQuitOnLastWindowClosed(true);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        Theme::apply(*app, false);

    // The list is as the process got it: the program, the switch, then the mode's own arguments.
    QString proposed = args.value(2).trimmed();
    if (proposed.isEmpty())
        proposed = QDir::homePath() + QStringLiteral("/.local/lib/zuvenika-rovez");
    const QString resultPath = args.value(3);

    InstallerWizardDialog wizard(proposed);
    // A traced run has nobody at the screen: the wizard says what it proposed and is cancelled.
    if (StartupTrace::enabled()) {
        // The zero timer fires once exec() runs its event loop; a reject() before that would not
        // end it.
        QTimer::singleShot(0, &wizard, [&wizard] {
            StartupTrace::note(QStringLiteral("installer-wizard: ") + wizard.installDirectory());
            wizard.reject();
        });
    }
    if (wizard.exec() != QDialog::Accepted) {
        StartupTrace::note(QStringLiteral("installer: cancelled"));
        return 1;
    }
    StartupTrace::note(QStringLiteral("installer: confirmed"));
    if (resultPath.isEmpty())
        return 0;

    const QByteArray text = installerResultText(wizard.installDirectory(), wizard.createDesktopShortcut(),
                                                wizard.registerBackupFileType(), wizard.launchAfterInstall());
    QFile out(resultPath);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (written) {
        // write() may only fill the buffer, so flush() is checked too before the file counts as
        // written.
        written = out.write(text) == text.size() && out.flush();
        out.close();
        written = written && out.error() == QFileDevice::NoError;
    }
    if (!written) {
        StartupTrace::note(QStringLiteral("installer: result file not written: ") + resultPath);
        return 3;
    }
    return 0;
}

} // namespace zuvenika
