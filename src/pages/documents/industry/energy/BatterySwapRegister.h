#pragma once
#include "pages/documents/industry/CertifyInvoiceRegister.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
namespace zuvenika {
// Battery swaps billed to a fleet once the pack's measured state of health passes.
extern const CertifyDefinition<EvBatterySwapStationLog>& kBatterySwapRegister;
} // namespace zuvenika
