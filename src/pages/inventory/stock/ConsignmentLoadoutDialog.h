#pragma once

#include "store/families/stock/ConsignmentLoadout.h"
#include "ui/registers/RecordRegister.h"

namespace zuvenika {

// The loadout register: goods dispatched to a field agent's van or received from a supplier on
// consignment, one product each, and their reconciliation (unsold goods back, the sold ones paid
// for or billed, a cash shortfall flagged). The catalogue is read once, when it opens; the page
// refreshes itself from the store's change signal.
extern const RecordRegister<ConsignmentLoadout> kConsignmentLoadoutRegister;

} // namespace zuvenika
