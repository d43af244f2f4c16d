#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/ColocationDataCenterLease.h"

namespace zuvenika::test::shots {

// Three rack months: two within the SLA, one credited for an uptime short of it.
inline void billThreeColocationShotRacks(VaultDatabase& db)
{
    const char* tenants[] = {"Savannah Cloud Ltd", "Equator Bank DR Site", "Rift Valley Telco"};
    for (int i = 0; i < 3; ++i) {
        ColocationDataCenterLease l;
        l.enterprise_tenant_name = QString::fromUtf8(tenants[i]);
        l.metered_power_kw_draw = 6 + 4 * i;
        l.measured_uptime_percent = i == 1 ? 99.90 : 99.98;
        QVERIFY(faceOf<EnergyVault>(db).billColocationRackAndSlaUptime(WindowFixture::kTenantId, l, nullptr, nullptr));
    }
}

inline const Shot kColocationLeaseRegisterShots[] = {
    {.name = "industry-colocation-leases", .page = "documents",
     .open = onDocuments<&DocumentsPage::openColocationDataCenterDialog>, .fill = billThreeColocationShotRacks,
     .rows = 3,
     .launchTitle = "Colocation Data Center Rack U-Space, Metered PUE Power & SLA Credit Billing (CLD-DTA)",
     .module = "CLD-DTA"},
};

} // namespace zuvenika::test::shots
