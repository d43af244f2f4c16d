#pragma once

#include "store/families/suppliers/FleetVehicleLogEntry.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The fleet log: fuel fill-ups, servicing and renewals of the vehicles, each paid and expensed by
// the store as it is recorded, with the fuel economy and the cost per kilometre of each fill-up.
extern const RecordRegister<FleetVehicleLogEntry> kFleetFuelLogRegister;

} // namespace zuvenika
