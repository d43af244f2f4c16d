#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/DrivingPracticalLogbookCard.h"
#include "store/families/industry/PaygoAssetTokenAccount.h"
namespace zuvenika {
// Solar kits and pumps sold on instalments: enrolled with a down payment, every instalment buying
// days of use and a fresh unlock token, owned for good once paid in full.
extern const RecordRegister<PaygoAssetTokenAccount> kPaygoSolarTokenDesk;
// Learner logbooks of a driving school: enrolled with a tuition deposit, lessons logged five at a
// time, cleared for the test only once every lesson is done and the tuition paid.
extern const RecordRegister<DrivingPracticalLogbookCard> kDrivingLogbookCardsDesk;
} // namespace zuvenika
