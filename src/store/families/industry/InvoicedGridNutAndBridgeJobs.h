#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"
#include "store/families/industry/agro/NutKernelExportRoastLot.h"
#include "store/families/industry/construction/BridgePostTensionSpanJob.h"
