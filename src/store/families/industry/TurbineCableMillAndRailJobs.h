#pragma once
// Moved; the lead rewrites the includes and removes this file.
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"
#include "store/families/industry/services/SubseaCableWavelengthLease.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
#include "store/families/industry/health/SugarMillCrushingBatch.h"
#include "store/families/industry/health/NuclearMedicineDoseOrder.h"
#include "store/families/industry/transport/RailwayLocomotiveOverhaulJob.h"
