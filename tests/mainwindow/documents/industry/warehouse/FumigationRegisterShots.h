#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/warehouse/FumigationComplianceSchedule.h"

namespace zuvenika::test::shots {

// Two certificates on cycles of 30 and 90 days.
inline void certifyTwoFumigations(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        FumigationComplianceSchedule s;
        s.client_premises_name = i ? QStringLiteral("Java House Kitchen, Kimathi St") : QStringLiteral("Bidco Warehouse 4");
        s.retreatment_interval_days = i ? 30 : 90;
        s.treatment_fee = i ? 9500 : 42000;
        QVERIFY(faceOf<WarehouseVault>(db).issueFumigationCertificateAndInvoice(WindowFixture::kTenantId, s, Clock::today(), nullptr, nullptr));
    }
}

inline const Shot kFumigationRegisterShots[] = {
    {.name = "industry-fumigation-certificates", .page = "documents",
     .open = onDocuments<&DocumentsPage::openFumigationComplianceDialog>, .fill = certifyTwoFumigations, .rows = 2,
     .launchTitle = "Commercial Cleaning, Fumigation & Pest-Control Certificate Schedule (FUM-CRT)",
     .module = "FUM-CRT"},
};

} // namespace zuvenika::test::shots
