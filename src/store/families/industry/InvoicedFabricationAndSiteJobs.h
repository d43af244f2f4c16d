#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/energy/GlassAluminumFabOrder.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
#include "store/families/industry/construction/EwasteItadManifest.h"
#include "store/families/industry/construction/CncFabBureauJobOrder.h"
