#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"

namespace zuvenika::test::shots {

// Three landings: a light loss, the usual one and a heavily iced catch, each paid to its boat.
inline void landThreeCatches(VaultDatabase& db)
{
    const char* boats[] = {"MV Baraka \u00B7 Kisumu Beach", "Omena Crew 7 (Dunga)", "MV Lamu Star"};
    const char* species[] = {"Nile Perch", "Tilapia Whole", "Yellowfin Tuna"};
    const double loss[] = {12, 35, 70};
    for (int i = 0; i < 3; ++i) {
        FisheryCatchLandingFilletBatch l;
        l.boat_or_fisherman_name = QString::fromUtf8(boats[i]);
        l.species_name = QString::fromUtf8(species[i]);
        l.whole_catch_gross_kg = 150 + 120 * i;
        l.ice_and_gutting_loss_pct = loss[i];
        l.buy_rate_per_whole_kg = 320 + 90 * i;
        l.fillet_sell_price_per_kg = l.buy_rate_per_whole_kg * 2.4;
        ExpenseBill bill;
        QVERIFY(faceOf<AgroVault>(db).weighFishLandingPayoutAndIntakeFillets(WindowFixture::kTenantId, l, QStringLiteral("M-Pesa"), &bill,
                                                          nullptr));
    }
}

// The boat's name left empty: the landing the store refuses.
inline void afterNamelessLanding(QDialog* d)
{
    press(d);
}

inline const Shot kFisheryCatchLandingRegisterShots[] = {
    {.name = "industry-fish-landings", .page = "inventory",
     .open = onInventory<&InventoryPage::openFisheryCatchLandingDialog>, .fill = landThreeCatches, .rows = 3,
     .launchTitle = "Commercial Fishery Boat Catch Landing & Cold-Fillet Recovery (FSH-LND)", .module = "FSH-LND"},
    {.name = "industry-fish-landings-paid", .page = "inventory",
     .open = onInventory<&InventoryPage::openFisheryCatchLandingDialog>, .fill = landThreeCatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "FSH-LND"); }},
    {.name = "industry-fish-landings-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openFisheryCatchLandingDialog>, .fill = landThreeCatches, .rows = 3,
     .act = afterNamelessLanding},
};

} // namespace zuvenika::test::shots
