#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/hospitality/CarParkBarrierTicket.h"
namespace zuvenika {
// Car park exits at the barrier: the hourly tariff, a lost ticket's penalty or a season pass,
// receipted as the barrier opens.
extern const RecordRegister<CarParkBarrierTicket> kCarParkBarrierDesk;
} // namespace zuvenika
