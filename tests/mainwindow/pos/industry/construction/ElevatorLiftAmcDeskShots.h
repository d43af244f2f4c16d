#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"

namespace zuvenika::test::shots {

// Lift contracts: two towers cleared, one kept from before the check without its interlock passed.
inline void clearThreeLiftContracts(VaultDatabase& db)
{
    const char* buildings[] = {"UAP Old Mutual Tower", "Britam Tower Upper Hill", "Kenya Re Towers"};
    const int lifts[] = {4, 12, 2};
    for (int i = 0; i < 3; ++i) {
        ElevatorLiftAmcContract c;
        c.building_or_tower_name = QString::fromUtf8(buildings[i]);
        c.elevator_units_count = lifts[i];
        c.dosh_inspection_cert_ref = QStringLiteral("DOSH-LIFT-2026-51%1").arg(i + 10);
        c.safety_brakes_and_interlock_passed = i != 0;
        QVERIFY(faceOf<ConstructionVault>(db).inspectDoshAndBillLiftAmc(WindowFixture::kTenantId, c, i != 0, QStringLiteral("M-Pesa"), nullptr,
                                             nullptr));
    }
}

inline const Shot kElevatorLiftAmcDeskShots[] = {
    {.name = "industry-lift-amc", .page = "pos", .open = onPos<&PosPage::openElevatorLiftAmcDialog>,
     .fill = clearThreeLiftContracts, .rows = 3,
     .launchTitle = "Elevator, Escalator & Lift Monthly Statutory Safety AMC & DOSH Desk (LFT-AMC)", .module = "LFT-AMC"},
    {.name = "industry-lift-amc-cleared", .page = "pos", .open = onPos<&PosPage::openElevatorLiftAmcDialog>,
     .fill = clearThreeLiftContracts, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "LFT-AMC"); }},
};

} // namespace zuvenika::test::shots
