#include "services/hardware/PrintingSystem.h"

namespace zuvenika {

bool isRawPrintQueue(const PrintQueueInfo& info)
{
    const QString model = info.makeAndModel.trimmed();
    return model.isEmpty() || model.compare(QLatin1String("Local Raw Printer"), Qt::CaseInsensitive) == 0;
}

} // namespace zuvenika
