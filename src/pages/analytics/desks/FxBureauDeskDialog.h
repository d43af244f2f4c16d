#pragma once

#include "store/families/industry/FxBureauCounterDeal.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The currency bureau's counter: a walk-in client's foreign currency sold or bought at the desk's
// rate against a mid reference rate, the deals newest first with the spread each earned. The store
// numbers, keeps and receipts each deal; the page's hook runs after every deal stored (its figures).
extern const RecordRegister<FxBureauCounterDeal> kFxBureauDesk;

} // namespace zuvenika
