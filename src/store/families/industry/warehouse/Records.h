#pragma once

namespace zuvenika {

struct ConsignmentInBatch;
struct CollateralPledgeTicket;
struct FumigationComplianceSchedule;
struct ColdChainTempLog;
struct SecurityGuardPostContract;
struct SiteMaintenanceDosingContract;
struct CraftBreweryExciseBatch;

} // namespace zuvenika
