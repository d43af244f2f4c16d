#include "services/hardware/PrintingSystem.h"

#include <QPrinterInfo>

namespace zuvenika {

QStringList QtPrintingSystem::queueNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrintingSystem::defaultQueueName() const
{
    return QPrinterInfo::defaultPrinterName();
}

std::optional<PrintQueueInfo> QtPrintingSystem::describe(const QString& queue) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull())
        return std::nullopt;
    return PrintQueueInfo{info.description(), info.makeAndModel(), info.isDefault()};
}

PrintQueueState QtPrintingSystem::state(const QString& queue) const
{
    switch (QPrinterInfo::printerInfo(queue).state()) {
    case QPrinter::Active:
        return PrintQueueState::Active;
    case QPrinter::Aborted:
        return PrintQueueState::Aborted;
    case QPrinter::Error:
        return PrintQueueState::Error;
    default:
        return PrintQueueState::Idle;
    }
}

} // namespace zuvenika
