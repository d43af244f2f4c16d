#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/BanquetEventOrderRecord.h"
#include "store/families/industry/CarWashBayQueueTicket.h"
namespace zuvenika {
// Banquets booked on their headcount, plate rate and add-ons against a deposit and an invoice, the
// balance settled after the event.
extern const RecordRegister<BanquetEventOrderRecord> kBanquetEventOrdersDesk;
// Vehicles queued in a wash bay with their package and the crew's share, checked out with a
// receipt in the way the customer pays.
extern const RecordRegister<CarWashBayQueueTicket> kCarWashBayQueueDesk;
} // namespace zuvenika
