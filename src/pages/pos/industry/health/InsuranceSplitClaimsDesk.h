#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"
namespace zuvenika {
// One covered bill split in two: the member's co-pay receipted at once, the rest invoiced to the
// insurer or panel and settled when its remittance comes in.
extern const RecordRegister<InsuranceSplitClaimRecord> kInsuranceSplitClaimsDesk;
} // namespace zuvenika
