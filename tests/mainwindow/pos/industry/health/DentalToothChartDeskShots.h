#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/DentalToothChartProcedure.h"

namespace zuvenika::test::shots {

// Two procedures: split between patient and insurer, and covered whole by the insurer.
inline void billTwoDentalProcedures(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        DentalToothChartProcedure p;
        p.patient_name = i ? QStringLiteral("Wanjiku Kamau") : QStringLiteral("Otieno Ochieng");
        p.fdi_tooth_numbers = i ? QStringLiteral("FDI #36") : QStringLiteral("FDI #16, #26");
        p.insurer_approved_cover = i ? 28000 : 18000;
        QVERIFY(faceOf<HealthVault>(db).recordDentalProcedureWithSplitCover(WindowFixture::kTenantId, p, QStringLiteral("SHIF / Corporate Dental"),
                                                       QStringLiteral("M-Pesa")));
    }
}

inline const Shot kDentalToothChartDeskShots[] = {
    {.name = "industry-dental-chart", .page = "pos", .open = onPos<&PosPage::openDentalToothChartDialog>,
     .fill = billTwoDentalProcedures, .rows = 2,
     .launchTitle = "Dental Clinic Tooth-Chart (FDI 11\u201348), Crown Lab & Insurer Split (DNT-CHR)", .module = "DNT-CHR"},
    {.name = "industry-dental-chart-billed", .page = "pos", .open = onPos<&PosPage::openDentalToothChartDialog>,
     .fill = billTwoDentalProcedures, .rows = 3, .act = [](QDialog* d) { afterSuccessOf(d, "DNT-CHR"); }},
};

} // namespace zuvenika::test::shots
