#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"

namespace zuvenika::test::shots {

// Four print estimates: two awaiting their proof, one approved, one printed and billed.
inline void priceFourPrintJobs(VaultDatabase& db)
{
    const char* clients[] = {"Nyeri Agrovet", "Kamau Hardware & General Supplies (Karatina Branch)", "Safaricom Dealer",
                             "St. Mary's Girls"};
    const char* jobs[] = {"Outdoor Flex Banner", "Glossy A5 Brochures, Double-Sided with Matte Lamination",
                          "Roll-Up Banners", "Prize-Giving Programmes"};
    for (int i = 0; i < 4; ++i) {
        PrintingPressJobEstimate e;
        e.client_name = QString::fromUtf8(clients[i]);
        e.job_title = QString::fromUtf8(jobs[i]);
        e.quantity_or_sqft = i == 1 ? 5000 : 120;
        e.rate_per_unit_or_sqft = i == 1 ? 14 : 180;
        QVERIFY(faceOf<ServicesVault>(db).createPrintingPressEstimate(WindowFixture::kTenantId, e));
        if (i >= 2)
            QVERIFY(faceOf<ServicesVault>(db).approveOrBillPrintingPressJob(WindowFixture::kTenantId, e.id, QStringLiteral("approve_proof"),
                                                     QStringLiteral("M-Pesa")));
        if (i == 2)
            QVERIFY(faceOf<ServicesVault>(db).approveOrBillPrintingPressJob(WindowFixture::kTenantId, e.id, QStringLiteral("print_and_bill"),
                                                     QStringLiteral("M-Pesa")));
    }
}

// A job sent to the press before its proof: the gate's warning on show, the row as it was.
inline void afterPressRefused(QDialog* d)
{
    pressRowButton(registerTable(d), 3, 4, QStringLiteral("Print & Bill"), false);
}

inline const Shot kPrintingPressEstimatorDeskShots[] = {
    {.name = "industry-print-estimates", .page = "pos", .open = onPos<&PosPage::openPrintingPressEstimatorDialog>,
     .fill = priceFourPrintJobs, .rows = 4,
     .launchTitle = "Printing Press, Large-Format Banner & Branding Job Estimator (PRT-EST)", .module = "PRT-EST"},
    {.name = "industry-print-estimates-blocked", .page = "pos",
     .open = onPos<&PosPage::openPrintingPressEstimatorDialog>, .fill = priceFourPrintJobs, .rows = 4,
     .act = afterPressRefused},
};

} // namespace zuvenika::test::shots
