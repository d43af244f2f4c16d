#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
namespace zuvenika {
// A crop-spraying flight billed by the acre plus the chemical handling, once the pilot's KCAA
// licence is typed and the airspace clearance chosen.
extern const RecordRegister<AgriDroneSprayMission> kAgriDroneSprayDesk;
} // namespace zuvenika
