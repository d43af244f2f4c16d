/*
 * Seeds two quarry blast records and lists four shots of the dialog that shows them. Each entry
 * pairs the fill with the page method that opens the dialog, and some add an act to run on it. The
 * row count ties these together: two as seeded, three where the success act is used, two again
 * after a refusal.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"

namespace zuvenika::test::shots {

inline void clearTwoBlasts(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        QuarryBlastingOperationJob r;
        r.quarry_or_mine_operator = i ? QStringLiteral("Mlolongo Quarry") : QStringLiteral("Athi River Mining");
        // The first record gets 7.8 and the second 14.5, so the pair falls on either side of the
        // 12 mm/s limit in the launch title.
        r.peak_vibration_mm_per_sec = i ? 14.5 : 7.8;
        r.licensed_blaster_permit_ref = QStringLiteral("MIN-EXP-BLST-2026-309");
        FinancialDocument doc;
        // The flag is true only for the 7.8 record. A failed QVERIFY returns from this helper
        // alone, so a failure on the first record leaves the second one out.
        QVERIFY(faceOf<ConstructionVault>(db).verifySeismoAndInvoiceQuarryBlast(WindowFixture::kTenantId, r, i == 0, &doc, nullptr));
    }
}

inline const Shot kQuarryBlastRegisterShots[] = {
    {.name = "industry-quarry-blasts", .page = "documents", .open = onDocuments<&DocumentsPage::openQuarryMiningBlastDialog>,
     .fill = clearTwoBlasts, .rows = 2,
     .launchTitle = "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)", .module = "MNR-BLS"},
    {.name = "industry-quarry-blasts-billed", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryMiningBlastDialog>, .fill = clearTwoBlasts, .rows = 3,
     .act = afterSuccess<"MNR-BLS">},
    {.name = "industry-quarry-blasts-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryMiningBlastDialog>, .fill = clearTwoBlasts, .rows = 2,
     .act = afterRefusal},
    {.name = "industry-quarry-blasts-view-only", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryMiningBlastDialog>, .fill = clearTwoBlasts, .rows = 2,
     .launchTitle = "Quarry & Mining Blasting Custody & Seismograph PPV Gate (<=12 mm/s) (MNR-BLS)",
     .module = "MNR-BLS", .viewOnly = true},
};

} // namespace zuvenika::test::shots
