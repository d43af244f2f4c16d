#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows siteMaintenanceDosingContractRows()
{
    MemberRows m;
    m.families = {
        {"site_maintenance_dosing_logs_",
         industryFamily(industry::kSiteDosingPolicy, &WarehouseVault::logMaintenanceDosingAndInvoice)},
    };
    m.outsideDefaults = {
        {"site_maintenance_dosing_logs_", "service_scope_label", "Olympic Pool & 3-Acre Grounds · Weekly"},
        {"site_maintenance_dosing_logs_", "monthly_retainer_fee", 45000},
        {"site_maintenance_dosing_logs_", "chemical_dosing_material_fee", 12000},
        {"site_maintenance_dosing_logs_", "status", "serviced_invoiced"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
