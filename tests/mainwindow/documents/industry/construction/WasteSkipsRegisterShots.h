#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/WasteSkipDisposalManifest.h"

namespace zuvenika::test::shots {

// Three skip runs to different clients, one with no tipping.
inline void billThreeWasteShotSkips(VaultDatabase& db)
{
    const char* clients[] = {"Athi River EPZ Factory", "Garden City Estate", "Industrial Area Bottlers"};
    for (int i = 0; i < 3; ++i) {
        WasteSkipDisposalManifest m;
        m.client_estate_or_factory = QString::fromUtf8(clients[i]);
        m.nema_disposal_ticket_ref = QStringLiteral("LF-TICKET-00%1").arg(91 + i);
        m.skip_swaps_count = 1 + i;
        m.landfill_tipping_tonnes = i == 2 ? 0 : 8.5;
        QVERIFY(faceOf<ConstructionVault>(db).logAndInvoiceWasteSkipDisposal(WindowFixture::kTenantId, m, true));
    }
}

inline const Shot kWasteSkipsRegisterShots[] = {
    {.name = "industry-waste-skips", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWasteSkipDisposalDialog>, .fill = billThreeWasteShotSkips, .rows = 3,
     .launchTitle = "Commercial Waste Collection, Skip-Bin Swap & Weighbridge Landfill Tipping (WST-SKP)",
     .module = "WST-SKP"},
    {.name = "industry-waste-skips-refused", .page = "documents",
     .open = onDocuments<&DocumentsPage::openWasteSkipDisposalDialog>, .fill = billThreeWasteShotSkips, .rows = 3,
     .act = afterRefusal},
};

} // namespace zuvenika::test::shots
