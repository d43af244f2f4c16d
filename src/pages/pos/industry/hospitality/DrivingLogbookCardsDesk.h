#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
namespace zuvenika {
// Learner logbooks of a driving school: enrolled with a tuition deposit, lessons logged five at a
// time, cleared for the test only once every lesson is done and the tuition paid.
extern const RecordRegister<DrivingPracticalLogbookCard> kDrivingLogbookCardsDesk;
} // namespace zuvenika
