#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/suppliers/ExternalOutworkOrder.h"
namespace zuvenika {
// Work sent out to a specialist for a customer, its vendor bill posted when it comes back, and the
// finished job loaded into the sale as a service line.
extern const RecordRegister<ExternalOutworkOrder> kExternalOutworkDesk;
} // namespace zuvenika
