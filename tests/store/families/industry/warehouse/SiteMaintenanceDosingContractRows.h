#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillDosing)(const QString&, SiteMaintenanceDosingContract&, bool, FinancialDocument*,
                                                QString*) = &WarehouseVault::logMaintenanceDosingAndInvoice;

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
    m.names = named(&SiteMaintenanceDosingContract::id, &SiteMaintenanceDosingContract::tenant_id,
                    &SiteMaintenanceDosingContract::service_log_number,
                    &SiteMaintenanceDosingContract::client_estate_or_hotel,
                    &SiteMaintenanceDosingContract::service_scope_label,
                    &SiteMaintenanceDosingContract::monthly_retainer_fee,
                    &SiteMaintenanceDosingContract::chemical_dosing_material_fee,
                    &SiteMaintenanceDosingContract::chlorine_or_pesticide_safe_passed,
                    &SiteMaintenanceDosingContract::supervisor_site_sign_off,
                    &SiteMaintenanceDosingContract::invoice_doc_number, &SiteMaintenanceDosingContract::status,
                    &SiteMaintenanceDosingContract::currency, &SiteMaintenanceDosingContract::created_at,
                    &siteMaintenanceDosingContractFromJson, &siteMaintenanceDosingContractToJson,
                    &WarehouseVault::getSiteMaintenanceDosingLogs, kBillDosing);
    return m;
}

} // namespace zuvenika::test::conformance
