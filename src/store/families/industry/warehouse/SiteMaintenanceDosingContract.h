#pragma once

#include "store/families/industry/warehouse/Records.h"

namespace zuvenika {

// A month's site maintenance: the retainer and the dosing materials on one invoice, once the dosing
// was found safe and a supervisor signed the site off.
#define ZUVENIKA_SITE_MAINTENANCE_DOSING_CONTRACT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, service_log_number) \
    F(Text, client_estate_or_hotel) \
    F(Text, service_scope_label, "Olympic Pool & 3-Acre Grounds · Weekly") \
    F(Number, monthly_retainer_fee, 45000) \
    F(Number, chemical_dosing_material_fee, 12000) \
    F(Flag, chlorine_or_pesticide_safe_passed) \
    F(Text, supervisor_site_sign_off) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "serviced_invoiced")
ZUVENIKA_INDUSTRY_RECORD(SiteMaintenanceDosingContract, siteMaintenanceDosingContractFromJson,
                         siteMaintenanceDosingContractToJson, ZUVENIKA_SITE_MAINTENANCE_DOSING_CONTRACT,
                         kSiteMaintenanceDosingLogs, siteMaintenanceDosingLogs, kSiteDosingPolicy);

} // namespace zuvenika
