#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/ReceiptedServiceJobs.h"
namespace zuvenika {
// Rugs taken in for washing by the square foot, receipted only once the pre-wash inspection is
// signed.
extern const RecordRegister<CarpetRugCleaningTicket> kCarpetRugCleaningDesk;
// Tee times checked in on green fees per player plus caddie and buggy, once the handicap card is
// verified.
extern const RecordRegister<GolfCountryClubTeeBooking> kGolfCountryClubDesk;
// Kennel stays by the night plus grooming, checked in once the vaccination clearance is seen.
extern const RecordRegister<PetBoardingKennelStay> kPetBoardingKennelDesk;
// Studio sessions booked and receipted by the hour plus mastering; each session's row releases its
// master stems against the client's sign-off typed at the desk.
extern const RecordRegister<MusicStudioSessionBooking> kMusicStudioSessionsDesk;
} // namespace zuvenika
