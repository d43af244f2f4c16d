#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/MusicStudioSessionBooking.h"
namespace zuvenika {
// Studio sessions booked and receipted by the hour plus mastering; each session's row releases its
// master stems against the client's sign-off typed at the desk.
extern const RecordRegister<MusicStudioSessionBooking> kMusicStudioSessionsDesk;
} // namespace zuvenika
