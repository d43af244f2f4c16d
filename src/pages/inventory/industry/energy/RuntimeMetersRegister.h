#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"
namespace zuvenika {
// Engine hour-meter readings with the fuel burnt, the service falling due and a service paid on the spot.
extern const industry::DialogSpec<EquipmentRuntimeMeterLog>& kRuntimeMetersRegister;
} // namespace zuvenika
