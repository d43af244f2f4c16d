#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/construction/GlassBottleFurnaceBatch.h"
#include "store/families/industry/agro/CamelMilkSprayDryLot.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"
