/*
 * Stores two concrete batch tickets through ConstructionVault and lists four shots of the
 * ready-mix dialog built on them. The shots share one fill and one opener, and differ in the
 * action that follows and in viewOnly. Row counts follow from the fill: two tickets give 2 rows,
 * and the shot that ends in afterSuccess expects 3.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"

namespace zuvenika::test::shots {

inline void dispatchTwoMixers(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        ReadyMixConcreteBatchTicket r;
        r.project_site_name = i ? QStringLiteral("Two Rivers Podium") : QStringLiteral("Thika Road Flyover Pier 4");
        r.mix_strength_grade = i ? QStringLiteral("C35 Bridge/Podium") : QStringLiteral("C25 Structural");
        // Gives 80 mm, then 100 mm. Both lie inside the 50 to 150 mm range named in the dialog
        // title, and the QVERIFY below needs both dispatches to succeed.
        r.measured_slump_mm = 80 + 20 * i;
        FinancialDocument doc;
        QVERIFY(faceOf<ConstructionVault>(db).dispatchReadyMixBatchWithSlumpGate(WindowFixture::kTenantId, r, &doc, nullptr));
    }
}

// The refused shot stays at 2 rows, as a refusal adds no ticket. A new loop bound in the fill has
// to be carried into .rows here.
inline const Shot kReadyMixConcreteRegisterShots[] = {
    {.name = "industry-ready-mix", .page = "inventory", .open = onInventory<&InventoryPage::openReadyMixConcreteDialog>,
     .fill = dispatchTwoMixers, .rows = 2,
     .launchTitle = "Concrete Ready-Mix Slump QC (50\u2013150mm), Cube Strength & Mixer Ticket (RMX-CUB)",
     .module = "RMX-CUB"},
    {.name = "industry-ready-mix-billed", .page = "inventory",
     .open = onInventory<&InventoryPage::openReadyMixConcreteDialog>, .fill = dispatchTwoMixers, .rows = 3,
     .act = afterSuccess<"RMX-CUB">},
    {.name = "industry-ready-mix-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openReadyMixConcreteDialog>, .fill = dispatchTwoMixers, .rows = 2,
     .act = afterRefusal},
    {.name = "industry-ready-mix-view-only", .page = "inventory",
     .open = onInventory<&InventoryPage::openReadyMixConcreteDialog>, .fill = dispatchTwoMixers, .rows = 2,
     .launchTitle = "Concrete Ready-Mix Slump QC (50\u2013150mm), Cube Strength & Mixer Ticket (RMX-CUB)",
     .module = "RMX-CUB", .viewOnly = true},
};

} // namespace zuvenika::test::shots
