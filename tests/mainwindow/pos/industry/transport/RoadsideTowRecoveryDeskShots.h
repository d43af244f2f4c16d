#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/RoadsideTowRecoveryDispatch.h"

namespace zuvenika::test::shots {

// Recoveries: a long haul invoiced to the insurer, a short one receipted to the owner.
inline void dispatchTwoTowShotRecoveries(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        RoadsideTowRecoveryDispatch t;
        t.vehicle_owner_or_insurer = i ? QStringLiteral("Peter Mwangi") : QStringLiteral("Jubilee Insurance (Motor Claims Desk)");
        t.broken_vehicle_plate_and_location =
            i ? QStringLiteral("KCB 101A \u00B7 Thika Road Exit 7") : QStringLiteral("KDL 712M \u00B7 Mai Mahiu Escarpment");
        t.loaded_tow_distance_km = i ? 12 : 148.5;
        t.settlement_mode = i ? QStringLiteral("cash_receipt") : QStringLiteral("insurer_claim_invoice");
        QVERIFY(faceOf<TransportVault>(db).dispatchAndBillTowRecovery(WindowFixture::kTenantId, t, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

inline const Shot kRoadsideTowRecoveryDeskShots[] = {
    {.name = "industry-tow-recovery", .page = "pos", .open = onPos<&PosPage::openRoadsideTowRecoveryDialog>,
     .fill = dispatchTwoTowShotRecoveries, .rows = 2,
     .launchTitle = "Roadside Breakdown Recovery & Flatbed Towing Dispatch Desk (TOW-RCV)", .module = "TOW-RCV"},
    {.name = "industry-tow-recovery-dispatched", .page = "pos", .open = onPos<&PosPage::openRoadsideTowRecoveryDialog>,
     .fill = dispatchTwoTowShotRecoveries, .rows = 3, .act = [](QDialog* d) { afterSuccessOf(d, "TOW-RCV"); }},
};

} // namespace zuvenika::test::shots
