/*
 * Issues three weighbridge tickets through ConstructionVault and lists two shots of the tonnage
 * dialog over them. One shows the tickets as stored; the other runs afterSuccessOf for WBR-TON and
 * so expects a fourth row.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"

namespace zuvenika::test::shots {

// Three tippers of different loads.
inline void weighThreeTippers(VaultDatabase& db)
{
    const char* materials[] = {"20mm Crushed Ballast", "Washed River Sand", "Quarry Dust"};
    for (int i = 0; i < 3; ++i) {
        WeighbridgeTonnageTicket r;
        // Counts down to KDG 719T, 718T and 717T, so the three plates stay distinct.
        r.tipper_plate_number = QStringLiteral("KDG 71%1T").arg(9 - i);
        r.material_grade = QString::fromUtf8(materials[i]);
        // Gross falls through 28.4, 24.4 and 20.4 against a fixed tare of 10.4, which leaves 18,
        // 14 and 10 tonnes of load.
        r.gross_weight_tonnes = 28.4 - 4 * i;
        r.tare_weight_tonnes = 10.4;
        r.rate_per_tonne = 1500 + 250 * i;
        FinancialDocument doc;
        QVERIFY(faceOf<ConstructionVault>(db).issueWeighbridgeTonnageTicket(WindowFixture::kTenantId, r, QStringLiteral("M-Pesa"), &doc, nullptr));
    }
}

inline const Shot kWeighbridgeRegisterShots[] = {
    {.name = "industry-weighbridge", .page = "inventory", .open = onInventory<&InventoryPage::openWeighbridgeTonnageDialog>,
     .fill = weighThreeTippers, .rows = 3,
     .launchTitle = "Quarry, Sand, Ballast & Concrete Weighbridge Tonnage Ticket (WBR-TON)", .module = "WBR-TON"},
    {.name = "industry-weighbridge-dispatched", .page = "inventory",
     .open = onInventory<&InventoryPage::openWeighbridgeTonnageDialog>, .fill = weighThreeTippers, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "WBR-TON"); }},
};

} // namespace zuvenika::test::shots
