#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/energy/SerializedCylinderAssetRecord.h"
namespace zuvenika {
// Stamped cylinders, kegs and totes by serial: custody moves, and no dispatch once the hydrostatic
// test has passed or its date cannot be read.
extern const industry::DialogSpec<SerializedCylinderAssetRecord>& kCylinderFleetRegister;
} // namespace zuvenika
