#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/contracts/AmcServiceContract.h"
namespace zuvenika {
// Annual maintenance contracts enrolled with their invoice, each preventive visit logged with the
// technician's notes.
extern const RecordRegister<AmcServiceContract> kAmcServiceContractsDesk;
} // namespace zuvenika
