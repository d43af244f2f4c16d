#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/agro/CottonGinneryExportLot.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
