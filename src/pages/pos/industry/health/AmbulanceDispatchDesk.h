#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
namespace zuvenika {
// A patient transfer billed by distance and oxygen, on a receipt or an insurer's invoice.
extern const RecordRegister<AmbulanceDispatchTransferCase> kAmbulanceDispatchDesk;
} // namespace zuvenika
