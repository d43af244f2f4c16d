#pragma once

#include "store/families/counter/CashDrawerMovement.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The cash drawer desk: the drawer opened without a sale (written to the audit log first, every
// time) and the slips of cash dropped to the safe, paid out or put in during the shift. Every
// movement of the tenant is listed, also those other records made.
extern const RecordRegister<CashDrawerMovement> kPosDrawerDesk;

} // namespace zuvenika
