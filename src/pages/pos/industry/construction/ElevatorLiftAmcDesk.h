#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"
namespace zuvenika {
// Lift maintenance months receipted once brakes and interlocks passed under a DOSH certificate.
extern const RecordRegister<ElevatorLiftAmcContract> kElevatorLiftAmcDesk;
} // namespace zuvenika
