#pragma once

#include "store/families/warehouse/OutgrowerProduceDelivery.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The produce weigh-in desk: a farmer's delivery is weighed gross and tare, the moisture deduction
// taken off, the net weight taken into stock in kilograms and the farmer paid for it less any
// input advance. The page refreshes itself from the store's change signal.
extern const RecordRegister<OutgrowerProduceDelivery> kOutgrowerIntakeRegister;

// The figures of a delivery, with its moisture deduction held to 0..90 %.
double outgrowerMoistureLoss(const OutgrowerProduceDelivery& d);
double outgrowerNetPayableWeight(const OutgrowerProduceDelivery& d);
double outgrowerFarmerPayout(const OutgrowerProduceDelivery& d);

} // namespace zuvenika
