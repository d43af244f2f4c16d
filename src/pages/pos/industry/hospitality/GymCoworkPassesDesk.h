#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/GymCoworkAccessPass.h"
namespace zuvenika {
// Gym and co-working passes: sold for 30 days with the locker deposit on one receipt, the
// turnstile's answer for today on every row, frozen for a week or unfrozen.
extern const RecordRegister<GymCoworkAccessPass> kGymCoworkPassesDesk;
} // namespace zuvenika
