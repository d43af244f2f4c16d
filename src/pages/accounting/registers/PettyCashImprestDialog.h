#pragma once

#include "store/families/ledgerops/PettyCashVoucherEntry.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The petty cash box on the imprest system: payouts on numbered vouchers, each a paid expense that
// lowers the float, and one action that tops the box up to its ceiling from the bank or the till.
extern const RecordRegister<PettyCashVoucherEntry> kPettyCashImprestRegister;

} // namespace zuvenika
