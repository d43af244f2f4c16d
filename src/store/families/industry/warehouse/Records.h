#pragma once

// The records of the warehouse sector, declared for its face (WarehouseVault.h); each is defined in its own
// header in this folder.
namespace zuvenika {

struct ConsignmentInBatch;
struct CollateralPledgeTicket;
struct FumigationComplianceSchedule;
struct ColdChainTempLog;
struct SecurityGuardPostContract;
struct SiteMaintenanceDosingContract;
struct CraftBreweryExciseBatch;

} // namespace zuvenika
