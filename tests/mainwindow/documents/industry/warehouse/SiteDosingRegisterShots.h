#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/warehouse/SiteMaintenanceDosingContract.h"

namespace zuvenika::test::shots {

// Three site visits, the oldest an import the safety gate never saw pass (marked not verified).
inline void serviceThreeDosingShotSites(VaultDatabase& db)
{
    const char* sites[] = {"Lakeview Hotel Naivasha", "Serena Beach Hotel", "Runda Gardens Estate"};
    for (int i = 0; i < 3; ++i) {
        SiteMaintenanceDosingContract v;
        v.client_estate_or_hotel = QString::fromUtf8(sites[i]);
        v.supervisor_site_sign_off = QStringLiteral("Sup. M. Njeri \u00B7 NEMA-Site-OK");
        v.chlorine_or_pesticide_safe_passed = i != 0;
        QVERIFY(faceOf<WarehouseVault>(db).logMaintenanceDosingAndInvoice(WindowFixture::kTenantId, v, i != 0, nullptr, nullptr));
    }
}

inline const Shot kSiteDosingRegisterShots[] = {
    {.name = "industry-site-dosing", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSiteMaintenanceDosingDialog>, .fill = serviceThreeDosingShotSites,
     .rows = 3,
     .launchTitle = "Commercial Landscaping, Pest-Control & Pool Maintenance Chemical Dosing Desk (LND-MNT)",
     .module = "LND-MNT"},
    {.name = "industry-site-dosing-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openSiteMaintenanceDosingDialog>, .fill = serviceThreeDosingShotSites,
     .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
