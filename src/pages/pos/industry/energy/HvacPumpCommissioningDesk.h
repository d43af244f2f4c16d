#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/energy/HvacPumpCommissioningJob.h"
namespace zuvenika {
// Pump, generator and HVAC handovers receipted once the load test passed and the engineer signed.
extern const RecordRegister<HvacPumpCommissioningJob> kHvacPumpCommissioningDesk;
} // namespace zuvenika
