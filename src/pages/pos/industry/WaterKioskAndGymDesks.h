#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/GymCoworkAccessPass.h"
#include "store/families/industry/WaterKioskAndBowserShiftLog.h"
namespace zuvenika {
// Borehole kiosk shifts: the metered water split between the bowser's bulk and the tap's
// jerrycans, valued at the kiosk's tariffs and receipted.
extern const RecordRegister<WaterKioskAndBowserShiftLog> kWaterKioskBowserDesk;
// Gym and co-working passes: sold for 30 days with the locker deposit on one receipt, the
// turnstile's answer for today on every row, frozen for a week or unfrozen.
extern const RecordRegister<GymCoworkAccessPass> kGymCoworkPassesDesk;
} // namespace zuvenika
