#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/energy/WaterKioskAndBowserShiftLog.h"
namespace zuvenika {
// Borehole kiosk shifts: the metered water split between the bowser's bulk and the tap's
// jerrycans, valued at the kiosk's tariffs and receipted.
extern const RecordRegister<WaterKioskAndBowserShiftLog> kWaterKioskBowserDesk;
} // namespace zuvenika
