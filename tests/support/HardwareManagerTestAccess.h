#pragma once
// The hardware manager's private parts as its tests reach them.

#include "services/hardware/HardwareManager.h"

namespace zuvenika {

class HardwareManagerTestAccess
{
public:
    explicit HardwareManagerTestAccess(HardwareManager& manager)
        : m(manager)
    {
    }

    static bool isThermalPrinterText(const QString& text) { return HardwareManager::isThermalPrinterText(text); }

    // Replaces the key timer's clock (milliseconds, monotonic) so that gaps between keys are exact.
    void setKeyClock(std::function<qint64()> clock) { m.monotonicMs = std::move(clock); }
    QString scannerBuffer() const { return m.scannerBuffer; }
    QThread* scanThread() const { return m.scanThread.data(); }

private:
    HardwareManager& m;
};

} // namespace zuvenika
