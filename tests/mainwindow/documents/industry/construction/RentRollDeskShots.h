#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/PropertyLeaseUnitRecord.h"

namespace zuvenika::test::shots {

// Three lease units: two billed this month, one enrolled after the run.
inline void enrolThreeLeaseUnits(VaultDatabase& db)
{
    const char* units[] = {"Shop G-04", "Apt 3B", "Office F-11"};
    const char* lessees[] = {"Amani Pharmacy", "J. Wanjiru", "Baraka Consult"};
    for (int i = 0; i < 3; ++i) {
        if (i == 2)
            QVERIFY(faceOf<ConstructionVault>(db).billPropertyRentRollMonth(WindowFixture::kTenantId, QString()));
        PropertyLeaseUnitRecord u;
        u.unit_label = QString::fromUtf8(units[i]);
        u.lessee_tenant_name = QString::fromUtf8(lessees[i]);
        u.monthly_base_rent = 65000 - 20000 * i;
        u.monthly_cam_service_charge = 8500 - 2500 * i;
        QVERIFY(faceOf<ConstructionVault>(db).enrollPropertyLeaseUnit(WindowFixture::kTenantId, u));
    }
}

inline const Shot kRentRollDeskShots[] = {
    {.name = "industry-rent-roll", .page = "documents",
     .open = onDocuments<&DocumentsPage::openPropertyRentRollDialog>, .fill = enrolThreeLeaseUnits, .rows = 3,
     .launchTitle = "Commercial Property Rent Roll, CAM Service Charge & Escalation (PRP-RNT)", .module = "PRP-RNT"},
    {.name = "industry-rent-roll-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openPropertyRentRollDialog>, .fill = enrolThreeLeaseUnits, .rows = 3,
     .act = afterRefusal},
};

} // namespace zuvenika::test::shots
