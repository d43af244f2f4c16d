#pragma once
// The fiscal device manager's private parts as its tests reach them.

#include "services/fiscal/FiscalDeviceManager.h"

#include <QList>
#include <QNetworkAccessManager>

#include <memory>

namespace zuvenika {

class FiscalDeviceManagerTestAccess
{
public:
    explicit FiscalDeviceManagerTestAccess(FiscalDeviceManager& manager)
        : m(manager)
    {
    }

    // Points the probes, row by row, at ports the test owns; the rows keep what they offer.
    void setProbePorts(const QList<quint16>& ports)
    {
        for (size_t i = 0; i < m.probes.size() && i < size_t(ports.size()); ++i)
            m.probes[i].port = ports.at(qsizetype(i));
    }
    void setProbeRoundMs(int ms) { m.probeRoundMs = ms; }
    // Sends every later signing request through `replacement`; call it while none is open.
    void replaceNetwork(std::unique_ptr<QNetworkAccessManager> replacement) { m.nam = std::move(replacement); }

private:
    FiscalDeviceManager& m;
};

} // namespace zuvenika
