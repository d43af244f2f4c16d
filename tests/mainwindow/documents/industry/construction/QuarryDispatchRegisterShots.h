/*
 * Weighs three quarry loads into the vault and lists two shots of the dispatch dialog over them,
 * one plain and one after a refusal. Both shots use the same fill and expect three rows, so a
 * refused attempt must not add a dispatch.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/QuarryAggregateDispatchTicket.h"

namespace zuvenika::test::shots {

// Three tipper loads of different weights.
inline void weighThreeQuarryShotTippers(VaultDatabase& db)
{
    const char* contractors[] = {"China Wu Yi Roads", "Mombasa Road Contractors", "Kitengela Builders Co."};
    for (int i = 0; i < 3; ++i) {
        QuarryAggregateDispatchTicket t;
        t.contractor_client_name = QString::fromUtf8(contractors[i]);
        // The literal 0 before the placeholder pads the number: 15 + i gives references ending in
        // 015, 016 and 017.
        t.weighbridge_cert_ref = QStringLiteral("WM-CAL-2027-0%1").arg(15 + i);
        // Gross weights step down by 6 tonnes: 32, 26, then 20. Fields not set here keep the
        // record's defaults.
        t.gross_truck_tonnes = 32 - 6 * i;
        QVERIFY(faceOf<ConstructionVault>(db).weighAndInvoiceQuarryDispatch(WindowFixture::kTenantId, t, true, nullptr, nullptr));
    }
}

inline const Shot kQuarryDispatchRegisterShots[] = {
    {.name = "industry-quarry-dispatches", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryAggregateDispatchDialog>, .fill = weighThreeQuarryShotTippers,
     .rows = 3, .launchTitle = "Quarry & Mining Ballast Crusher Weighbridge Tonnage Royalty Dispatch (QRY-BAL)",
     .module = "QRY-BAL"},
    {.name = "industry-quarry-dispatches-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openQuarryAggregateDispatchDialog>, .fill = weighThreeQuarryShotTippers,
     .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
