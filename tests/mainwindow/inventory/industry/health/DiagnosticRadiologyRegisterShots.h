/*
 * Bills three radiology scans through HealthVault, releases the first, and lists four shots of the
 * radiology dialog. Two shots press the release button in the register, once with a sign-off and
 * once without. Both keep 3 rows, since a release acts on a scan already listed, while billing a
 * new scan brings the count to 4.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"

namespace zuvenika::test::shots {

// Scans: a report released, two awaiting their radiologist (one with no contrast, one covered
// at half).
inline void billThreeRadiologyShotScans(VaultDatabase& db)
{
    // The literals contain a middle dot, so they are read with fromUtf8 below.
    const char* scans[] = {"Wanjiku Kamau \u00B7 MRI Lumbar Spine w/ Contrast", "Otieno Ouma \u00B7 CT Head (Non-Contrast)",
                           "Halima Yusuf \u00B7 X-Ray Chest PA"};
    for (int i = 0; i < 3; ++i) {
        DiagnosticRadiologyOrder o;
        o.patient_and_modality = QString::fromUtf8(scans[i]);
        // The fees vary by scan: 4500 contrast on 24000, then 0 on 24000, then 4500 on 3500.
        o.contrast_media_consumable_fee = i == 1 ? 0 : 4500;
        o.scan_base_fee = i == 2 ? 3500 : 24000;
        o.insurer_coverage_percent = i == 2 ? 50 : 80;
        QVERIFY(faceOf<HealthVault>(db).billRadiologyScanAndSplitClaim(WindowFixture::kTenantId, o, QStringLiteral("M-Pesa")));
        // Releasing only scan 0 leaves the other two pending, so the release shots still have a
        // button to press. The release needs o.id, so it comes after the billing.
        if (i == 0)
            QVERIFY(faceOf<HealthVault>(db).releaseRadiologistSignedReport(WindowFixture::kTenantId, o.id,
                                                      QStringLiteral("Dr. J. Mutua \u00B7 KMPDC-R-0417")));
    }
}

// The newest scan's release pressed with the sign-off typed, or left empty (refused).
template <bool signedOff>
void afterRadiologyShotRelease(QDialog* d)
{
    // The sign-off field is found by position, as the second line edit in the dialog, so adding or
    // moving a line edit before it breaks this. The text must be in place before the press below.
    inputs<QLineEdit>(d)[1]->setText(signedOff ? QStringLiteral("Dr. A. Njoroge \u00B7 KMPDC-R-2290") : QString());
    pressRowButton(registerTable(d), 0, 4, QStringLiteral("Sign & Release"), false);
}

inline const Shot kDiagnosticRadiologyRegisterShots[] = {
    {.name = "industry-radiology-scans", .page = "inventory",
     .open = onInventory<&InventoryPage::openDiagnosticRadiologyDialog>, .fill = billThreeRadiologyShotScans, .rows = 3,
     .launchTitle = "Diagnostic Radiology (MRI / CT / X-Ray) Contrast Billing & Radiologist Sign-Off Gate (RAD-IMG)",
     .module = "RAD-IMG"},
    {.name = "industry-radiology-scans-billed", .page = "inventory",
     .open = onInventory<&InventoryPage::openDiagnosticRadiologyDialog>, .fill = billThreeRadiologyShotScans, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "RAD-IMG"); }},
    {.name = "industry-radiology-scans-released", .page = "inventory",
     .open = onInventory<&InventoryPage::openDiagnosticRadiologyDialog>, .fill = billThreeRadiologyShotScans, .rows = 3,
     .act = afterRadiologyShotRelease<true>},
    {.name = "industry-radiology-scans-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openDiagnosticRadiologyDialog>, .fill = billThreeRadiologyShotScans, .rows = 3,
     .act = afterRadiologyShotRelease<false>},
};

} // namespace zuvenika::test::shots
