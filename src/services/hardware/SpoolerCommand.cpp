#include "services/hardware/SpoolerCommand.h"

#include <QFileInfo>
#include <QProcess>

namespace zuvenika {

bool SpoolerCommand::run(const QString& program, const QStringList& arguments, int timeoutMs, QString* error,
                         QString* output)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QFileInfo exe(program);
    if (!exe.isAbsolute() || !exe.isFile() || !exe.isExecutable())
        return fail(QStringLiteral("The print spooler %1 is not an installed program.").arg(program));
    QProcess p;
    p.setProgram(exe.absoluteFilePath());
    p.setArguments(arguments);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start();
    if (!p.waitForStarted(timeoutMs))
        return fail(QStringLiteral("The print spooler %1 could not start: %2").arg(program, p.errorString()));
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return fail(QStringLiteral("The print spooler %1 did not finish within %2 seconds.")
                        .arg(program).arg(timeoutMs / 1000.0));
    }
    const QString said = QString::fromLocal8Bit(p.readAll()).trimmed();
    if (output)
        *output = said;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return fail(QStringLiteral("The print spooler %1 failed: %2").arg(program, said));
    return true;
}

} // namespace zuvenika
