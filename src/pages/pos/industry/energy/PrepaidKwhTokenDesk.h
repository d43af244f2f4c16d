#pragma once
#include "pages/pos/desks/PosDesk.h"
#include "store/families/industry/energy/PrepaidSubMeterTokenVend.h"
namespace zuvenika {
// Prepaid electricity for a sub-meter: the tender receipted and the meter's 20-digit token shown.
extern const RecordRegister<PrepaidSubMeterTokenVend> kPrepaidKwhTokenDesk;
} // namespace zuvenika
