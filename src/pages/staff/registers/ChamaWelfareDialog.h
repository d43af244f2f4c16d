#pragma once

#include "store/families/industry/ChamaWelfareEntry.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The staff welfare passbook: members' share contributions, advances lent out of the pooled cash
// (refused beyond it) and their repayments, with the pool's cash and the advances outstanding
// above the lines.
extern const RecordRegister<ChamaWelfareEntry> kChamaWelfareRegister;

} // namespace zuvenika
