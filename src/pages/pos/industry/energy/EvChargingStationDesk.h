#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/energy/EvChargingStationSession.h"
namespace zuvenika {
// A fast-charge session settled at the bay: the energy at the tariff and the idle minutes beyond
// the grace period, receipted.
extern const RecordRegister<EvChargingStationSession> kEvChargingStationDesk;
} // namespace zuvenika
