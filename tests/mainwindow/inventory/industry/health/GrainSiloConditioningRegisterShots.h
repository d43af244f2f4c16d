/*
 * Stores three grain lots through HealthVault and lists three shots of the silo dialog over them.
 * Two lots pass the lab figures and one does not, so the register shows both outcomes. The cleared
 * shot adds a lot and expects 4 rows; the refused shot stays at 3.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/GrainSiloConditioningLot.h"

namespace zuvenika::test::shots {

// Three grain lots: two within both limits, one a caller stored too damp.
inline void billThreeGrainSiloLots(VaultDatabase& db)
{
    const char* millers[] = {"Eldoret Millers", "Unga Traders", "Nakuru Grain Aggregators"};
    for (int i = 0; i < 3; ++i) {
        GrainSiloConditioningLot l;
        l.miller_or_trader_client = QString::fromUtf8(millers[i]);
        l.metric_tons_conditioned = 80 + 120 * i;
        // Gives 12.8, 13.2 and 14.6 percent.
        l.final_moisture_percent = i < 2 ? 12.8 + 0.4 * i : 14.6;
        // Gives 4.2, 7.2 and 10.2 ppb, so the third lot is also just over the 10 ppb in the dialog
        // title, not only damp.
        l.aflatoxin_ppb_level = 4.2 + 3 * i;
        FinancialDocument invoice;
        // The flag is false for the third lot, yet QVERIFY expects that call to succeed too: the
        // lot must be stored for the row count of 3 to hold.
        QVERIFY(faceOf<HealthVault>(db).verifyLabAndBillGrainSiloLot(WindowFixture::kTenantId, l, i < 2, &invoice, nullptr));
    }
}

inline const Shot kGrainSiloConditioningRegisterShots[] = {
    {.name = "industry-grain-silo", .page = "inventory",
     .open = onInventory<&InventoryPage::openGrainSiloConditioningDialog>, .fill = billThreeGrainSiloLots, .rows = 3,
     .launchTitle = "Dry-Bulk Grain Silo Moisture Conditioning & Aflatoxin Lab Gate (<=10 ppb) (GRN-SLO)",
     .module = "GRN-SLO"},
    {.name = "industry-grain-silo-cleared", .page = "inventory",
     .open = onInventory<&InventoryPage::openGrainSiloConditioningDialog>, .fill = billThreeGrainSiloLots, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GRN-SLO"); }},
    {.name = "industry-grain-silo-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openGrainSiloConditioningDialog>, .fill = billThreeGrainSiloLots, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GRN-SLO"); }},
};

} // namespace zuvenika::test::shots
