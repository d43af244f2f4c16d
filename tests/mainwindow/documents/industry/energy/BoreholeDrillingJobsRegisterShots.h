#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/BoreholeDrillingDepthJob.h"

namespace zuvenika::test::shots {

// Two boreholes: one still drilling, one completed and invoiced.
inline void drillTwoBoreholes(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        BoreholeDrillingDepthJob j;
        j.client_site_name = i ? QStringLiteral("Kitengela Flower Farm") : QStringLiteral("Ruiru Estate Phase II");
        j.drilled_depth_meters = i ? 220 : 140;
        j.casing_installed_meters = i ? 180 : 96;
        QVERIFY(faceOf<EnergyVault>(db).openOrBillBoreholeDrillingJob(WindowFixture::kTenantId, j, i == 1, nullptr, nullptr));
    }
}

inline const Shot kBoreholeDrillingJobsRegisterShots[] = {
    {.name = "industry-borehole-jobs", .page = "documents",
     .open = onDocuments<&DocumentsPage::openBoreholeDrillingJobsDialog>, .fill = drillTwoBoreholes, .rows = 2,
     .launchTitle = "Borehole Drilling, Hydrogeological Survey & Casing Depth Billing (DRL-BHL)", .module = "DRL-BHL"},
};

} // namespace zuvenika::test::shots
