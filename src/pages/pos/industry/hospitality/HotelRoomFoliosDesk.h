#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/HotelGuestRoomFolio.h"
namespace zuvenika {
// Guests checked into rooms against a deposit receipted at once, a night and the room charges
// added at each night audit, and checked out with one receipt for what is still due.
extern const RecordRegister<HotelGuestRoomFolio> kHotelRoomFoliosDesk;
} // namespace zuvenika
