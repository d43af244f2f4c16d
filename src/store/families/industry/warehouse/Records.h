#pragma once

#include "store/families/industry/IndustryPolicy.h"
#include "store/frame/RecordFace.h"

namespace zuvenika {

class WarehouseVault;

// The sector's records, each defined in its own header here (on the policy frame included above),
// each listed and written by WarehouseVault.
ZUVENIKA_FACE_RECORD(WarehouseVault, ConsignmentInBatch);
ZUVENIKA_FACE_RECORD(WarehouseVault, CollateralPledgeTicket);
ZUVENIKA_FACE_RECORD(WarehouseVault, FumigationComplianceSchedule);
ZUVENIKA_FACE_RECORD(WarehouseVault, ColdChainTempLog);
ZUVENIKA_FACE_RECORD(WarehouseVault, SecurityGuardPostContract);
ZUVENIKA_FACE_RECORD(WarehouseVault, SiteMaintenanceDosingContract);
ZUVENIKA_FACE_RECORD(WarehouseVault, CraftBreweryExciseBatch);

} // namespace zuvenika
