#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/contracts/UtilitySubMeterReading.h"

namespace zuvenika::test::shots {

inline void readTwoSubMeters(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        UtilitySubMeterReading r;
        r.sub_tenant_or_stall = i ? QStringLiteral("Stall B-03 \u2014 Mama Mboga Greens") : QStringLiteral("Cold Bay 2");
        r.utility_type = i ? QStringLiteral("water_m3") : QStringLiteral("electricity_kwh");
        r.previous_reading = 1200;
        r.current_reading = 1480 + 35 * i;
        r.standing_service_charge = 1500;
        QVERIFY(db.recordAndBillUtilitySubMeter(WindowFixture::kTenantId, r));
    }
}

// The metered desk refused: its stall typed and the current reading below the previous one.
inline void afterMeterRefusal(QDialog* d)
{
    typeClient(d);
    builtDialogOf("MTR").refusing(d);
    press(d);
}

inline const Shot kMeteredUtilityDeskShots[] = {
    // The card under a header: the metered desk, and the test desks of the builder.
    {.name = "industry-sub-meters", .page = "documents", .open = onDocuments<&DocumentsPage::openUtilitySubMetersDialog>,
     .fill = readTwoSubMeters, .rows = 2,
     .launchTitle = "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)", .module = "MTR"},
    {.name = "industry-sub-meters-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openUtilitySubMetersDialog>, .fill = readTwoSubMeters, .rows = 3,
     .act = afterSuccess<"MTR">},
    {.name = "industry-sub-meters-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openUtilitySubMetersDialog>, .fill = readTwoSubMeters, .rows = 2,
     .act = afterMeterRefusal},
    {.name = "industry-sub-meters-view-only", .page = "documents",
     .open = onDocuments<&DocumentsPage::openUtilitySubMetersDialog>, .fill = readTwoSubMeters, .rows = 2,
     .launchTitle = "Metered Utility, Sub-Tenant Readings & Service-Charge Billing (MTR)", .module = "MTR",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
