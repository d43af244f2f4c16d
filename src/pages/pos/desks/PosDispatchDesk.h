#pragma once

#include "store/families/counter/DeliveryDispatchOrder.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The delivery dispatch desk: dispatches created for a rider from the sale's customer, their gate
// pass, and the delivery that settles the cash the rider collected.
extern const RecordRegister<DeliveryDispatchOrder> kPosDispatchDesk;

} // namespace zuvenika
