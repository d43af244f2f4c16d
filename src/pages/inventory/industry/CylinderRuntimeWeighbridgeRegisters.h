#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/EquipmentRuntimeMeterLog.h"
#include "store/families/industry/SerializedCylinderAssetRecord.h"
#include "store/families/industry/WeighbridgeTonnageTicket.h"
namespace zuvenika {
// Stamped cylinders, kegs and totes by serial: custody moves, and no dispatch once the hydrostatic
// test has passed or its date cannot be read.
extern const industry::DialogSpec<SerializedCylinderAssetRecord>& kCylinderFleetRegister;
// Engine hour-meter readings with the fuel burnt, the service falling due and a service paid on the spot.
extern const industry::DialogSpec<EquipmentRuntimeMeterLog>& kRuntimeMetersRegister;
// Tippers weighed loaded and empty, the net payload receipted by the tonne.
extern const industry::DialogSpec<WeighbridgeTonnageTicket>& kWeighbridgeRegister;
} // namespace zuvenika
