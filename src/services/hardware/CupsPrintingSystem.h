#pragma once

#include "services/hardware/PrintingSystem.h"

namespace zuvenika {

// The printing system of this machine: its queues through Qt's printer list; their readiness and
// the jobs through the CUPS client library (the server it names, CUPS_SERVER included; loaded at
// the first such question, CupsLibrary); jobs are given to it with the spooler command so that
// their id is known.
class CupsPrintingSystem : public PrintingSystem
{
public:
    QStringList queueNames() const override;
    QString defaultQueueName() const override;
    std::optional<PrintQueueInfo> describe(const QString& queue) const override;
    PrintQueueState state(const QString& queue) const override;
    PrintQueueReadiness readiness(const QString& queue) const override;
    int submit(const QString& spooler, const QString& queue, const QString& path, bool raw,
               const QStringList& options, QString* error) const override;
    PrintJobEnd look(const QString& queue, int jobId) const override;
    bool cancel(const QString& queue, int jobId) const override;
    QString deviceUri(const QString& queue) const override;
};

} // namespace zuvenika
