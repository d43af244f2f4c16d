#pragma once
#include "pages/industry/IndustryDialog.h"
#include "store/families/industry/InvoicedContractsAndLeases.h"
#include "store/families/industry/InvoicedFabricationAndSiteJobs.h"
namespace zuvenika {
// Payment certificates invoiced net of the retention once a quantity surveyor signs them, each
// row releasing its retention on the completion certificate entered.
extern const industry::DialogSpec<BuildingContractorIpcCert>& kBuildingIpcRegister;
// Tipper loads invoiced on their net weighbridge tonnes, the royalty cess beside the aggregate.
extern const industry::DialogSpec<QuarryAggregateDispatchTicket>& kQuarryDispatchRegister;
// Rack months invoiced for space and metered power, less the credit an uptime short of the SLA earns.
extern const industry::DialogSpec<ColocationDataCenterLease>& kColocationLeaseRegister;
// Site visits invoiced once the dosing is found safe and a supervisor signs the site off.
extern const industry::DialogSpec<SiteMaintenanceDosingContract>& kSiteDosingRegister;
} // namespace zuvenika
