#include "services/hardware/SpooledJob.h"

#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/OffGuiThread.h"
#include "store/VaultDatabase.h"

#include <QDir>
#include <QTemporaryFile>

namespace zuvenika {

QString SpooledJob::spoolerProgram(const VaultDatabase* store)
{
    const QString fallback = QStringLiteral("/usr/bin/lp");
    return store && store->isOpen() ? store->getSecret(QStringLiteral("print_spooler_path"), fallback) : fallback;
}

PrintJobEnd SpooledJob::send(const QString& spooler, const QString& queue, const QString& path, bool raw,
                             bool cancelWhenWaiting)
{
    const HardwarePlatform platform = HardwarePlatform::current();
    const PrintingSystem& printing = *platform.printing;
    PrintJobEnd end{PrintJobEnd::Stage::Refused, QString()};
    runOffGuiThread([&] {
        // Only a queue the printing system itself lists reaches the spooler.
        const PrintQueueReadiness ready = printing.queueNames().contains(queue) ? printing.readiness(queue)
                                                                                : PrintQueueReadiness{};
        if (!ready.known) {
            end.reason = QStringLiteral("No printer queue named ") + queue;
            return;
        }
        if (!ready.accepting) {
            end.reason = queue + QStringLiteral(" is not accepting jobs");
            return;
        }
        if (cancelWhenWaiting && ready.paused) {
            end = {PrintJobEnd::Stage::Waiting, ready.reason};
            return;
        }
        QString error;
        const int id = printing.submit(spooler, queue, path, raw, &error);
        if (id <= 0) {
            end.reason = error;
            return;
        }
        end = printing.follow(queue, id, kFollowMs);
        if (end.stage == PrintJobEnd::Stage::Waiting && cancelWhenWaiting)
            printing.cancel(queue, id);
    });
    return end;
}

PrintJobEnd SpooledJob::sendBytes(const QString& spooler, const QString& queue, const QByteArray& bytes, bool raw,
                                  bool cancelWhenWaiting)
{
    // Created owner-only; removed when this object goes, whatever the spooler did.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/zuvenika_job_XXXXXX.bin"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return {PrintJobEnd::Stage::Refused, QStringLiteral("The print job could not be written to a temporary file.")};
    file.close();
    return send(spooler, queue, file.fileName(), raw, cancelWhenWaiting);
}

} // namespace zuvenika
