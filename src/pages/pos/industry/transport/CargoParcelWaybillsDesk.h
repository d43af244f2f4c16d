#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/transport/CargoParcelWaybill.h"
namespace zuvenika {
// Parcels waybilled on their chargeable weight and receipted, then marked arrived and collected.
extern const RecordRegister<CargoParcelWaybill> kCargoParcelWaybillsDesk;
} // namespace zuvenika
