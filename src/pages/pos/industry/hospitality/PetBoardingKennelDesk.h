#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
namespace zuvenika {
// Kennel stays by the night plus grooming, checked in once the vaccination clearance is seen.
extern const RecordRegister<PetBoardingKennelStay> kPetBoardingKennelDesk;
} // namespace zuvenika
