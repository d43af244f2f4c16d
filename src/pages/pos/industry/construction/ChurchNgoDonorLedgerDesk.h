#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/construction/ChurchNgoDonorLedgerEntry.h"
namespace zuvenika {
// Gifts and pledges to a restricted or general fund, the gift receipted tax-exempt, with the
// pledge balance still open shown as it is typed.
extern const RecordRegister<ChurchNgoDonorLedgerEntry> kChurchNgoDonorLedgerDesk;
} // namespace zuvenika
