#pragma once

#include "store/families/warehouse/LandedCostShipment.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The import landed-cost register: a shipment of one or two product lines with its freight, duty
// and clearing, received by the store (overheads spread by value or weight, stock at the weighted
// cost, the journal), and the received shipments with their landed unit costs. Nothing opens
// without an open store.
extern const RecordRegister<LandedCostShipment> kLandedCostRegister;

} // namespace zuvenika
