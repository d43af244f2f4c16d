/*
 * Seeds a vault with lab specimens and lists the desk's shots that use them. Each shot names the
 * dialog to open, the fill that stores the records first and the row count that goes with it. The
 * shot that acts on the open dialog counts 4 rows, the three seeded plus the one its success adds.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/DiagnosticLabSpecimenOrder.h"

namespace zuvenika::test::shots {

// Three specimens: a low result released under its pathologist, a normal and a high one pending.
inline void registerThreeLabSpecimens(VaultDatabase& db)
{
    // Placed around the 3.9 to 6.1 range in the panel name: 3.6 is below it, 5.4 inside, 7.85
    // above.
    const double results[] = {3.6, 5.4, 7.85};
    for (int i = 0; i < 3; ++i) {
        DiagnosticLabSpecimenOrder s;
        s.patient_name = QString::fromUtf8(i == 0 ? "Achieng Odhiambo" : i == 1 ? "Mwangi Njoroge" : "Fatuma Ali Hassan");
        s.analyte_panel_name = QStringLiteral("Fasting Blood Glucose (3.9\u20136.1 mmol/L)");
        s.measured_result_value = results[i];
        // QVERIFY returns from this helper when its check fails, so the later specimens would not
        // be stored.
        QVERIFY(faceOf<HealthVault>(db).registerLabSpecimenAndReceipt(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa")));
        // The release works on s.id, so it has to follow the registration of the same object.
        if (i == 0)
            QVERIFY(faceOf<HealthVault>(db).enterLabResultAndReleaseSignedReport(WindowFixture::kTenantId, s.id, s.measured_result_value,
                                                            QStringLiteral("Dr Wairimu Kariuki \u00B7 KMLTTB-4471")));
    }
}

// Designated initializers must follow the order in which Shot declares its members.
inline const Shot kDiagnosticLabSpecimensDeskShots[] = {
    {.name = "industry-lab-specimens", .page = "pos", .open = onPos<&PosPage::openDiagnosticLabSpecimensDialog>,
     .fill = registerThreeLabSpecimens, .rows = 3,
     .launchTitle = "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)", .module = "LAB-SPC"},
    {.name = "industry-lab-specimens-logged", .page = "pos", .open = onPos<&PosPage::openDiagnosticLabSpecimensDialog>,
     .fill = registerThreeLabSpecimens, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "LAB-SPC"); }},
    {.name = "industry-lab-specimens-view-only", .page = "pos", .open = onPos<&PosPage::openDiagnosticLabSpecimensDialog>,
     .fill = registerThreeLabSpecimens, .rows = 3,
     .launchTitle = "Diagnostic Medical Lab Specimen Barcode, Reference Range & Sign-Off (LAB-SPC)", .module = "LAB-SPC",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
