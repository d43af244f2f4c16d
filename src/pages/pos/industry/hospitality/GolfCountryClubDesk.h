#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/GolfCountryClubTeeBooking.h"
namespace zuvenika {
// Tee times checked in on green fees per player plus caddie and buggy, once the handicap card is
// verified.
extern const RecordRegister<GolfCountryClubTeeBooking> kGolfCountryClubDesk;
} // namespace zuvenika
