#pragma once

#include "store/families/finance/PostDatedChequeRecord.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The post-dated cheque register: cheques held from customers or written to suppliers, logged with
// their maturity dates, marked once they may be banked, and settled with one click as cleared (the
// store posts the receipt or pays the supplier) or bounced (the fee billed back).
extern const RecordRegister<PostDatedChequeRecord> kPostDatedChequesRegister;

} // namespace zuvenika
