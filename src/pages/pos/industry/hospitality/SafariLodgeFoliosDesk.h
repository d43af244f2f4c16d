#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"
namespace zuvenika {
// Lodge folios settled at check-out: sharing rates per adult and child and night, the park levy
// per guest and night, and the game drives.
extern const RecordRegister<SafariLodgeGuestFolio> kSafariLodgeFoliosDesk;
} // namespace zuvenika
