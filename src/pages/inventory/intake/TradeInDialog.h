#pragma once

#include "store/families/warehouse/CustomerTradeInRecord.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The part-exchange counter: a customer's pre-owned item comes into stock as an item of its own
// against an agreed credit, and the top-up on the new purchase is receipted. It opens whatever the
// role's rights, view-only below full access.
extern const RecordRegister<CustomerTradeInRecord> kTradeInRegister;

} // namespace zuvenika
