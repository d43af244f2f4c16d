#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
namespace zuvenika {
// Vehicles queued in a wash bay with their package and the crew's share, checked out with a
// receipt in the way the customer pays.
extern const RecordRegister<CarWashBayQueueTicket> kCarWashBayQueueDesk;
} // namespace zuvenika
