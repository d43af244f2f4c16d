/*
 * Reads only the fields of the struct it is given and asks the printing system nothing, so an
 * answer is as old as the look that filled it.
 */
#include "services/hardware/PrintingSystem.h"

namespace zuvenika {

bool isRawPrintQueue(const PrintQueueInfo& info)
{
    // Trimmed, so a model of blanks counts as none; the whole name must match, so "Local Raw
    // Printer 2" is not raw.
    const QString model = info.makeAndModel.trimmed();
    return model.isEmpty() || model.compare(QLatin1String("Local Raw Printer"), Qt::CaseInsensitive) == 0;
}

QString PrintJobEnd::plainWords() const
{
    // Given words win over the stage's: a refusal can say which queue is missing.
    if (!words.isEmpty())
        return words;
    switch (stage) {
    case Stage::Delivered:
        return QStringLiteral("the printer has it");
    case Stage::Printing:
        return QStringLiteral("the printer has not finished it");
    case Stage::Queued:
        return QStringLiteral("waiting behind an earlier job");
    case Stage::Paused:
        return QStringLiteral("the queue is paused");
    case Stage::PrinterDown:
        return QStringLiteral("the printer is switched off or cannot be reached");
    case Stage::Held:
        return QStringLiteral("the job is held on the queue");
    case Stage::Refused:
        return QStringLiteral("the queue does not accept jobs");
    case Stage::Aborted:
        return QStringLiteral("the printing system could not print it");
    case Stage::Cancelled:
        return QStringLiteral("the job was cancelled");
    }
    return QString();
}

QStringList PrintJobEnd::remedies() const
{
    QStringList out;
    for (const QString& r : {remedy, lateRemedy})
        if (!r.isEmpty())
            out << r;
    return out;
}

bool PrintJobEnd::settled() const
{
    // Paused, PrinterDown and Held stay out: SpooledJob::follow cancels only an unsettled drawer
    // pulse, which could otherwise open the drawer later.
    return stage == Stage::Delivered || stage == Stage::Refused || stage == Stage::Aborted
           || stage == Stage::Cancelled;
}

} // namespace zuvenika
