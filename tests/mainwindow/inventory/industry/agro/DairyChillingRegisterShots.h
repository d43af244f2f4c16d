#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/DairyChillingMilkIntake.h"

namespace zuvenika::test::shots {

// Three farmers' milk intakes: two passed at the plant, one an older import whose density the
// gate never saw pass (marked not verified).
inline void intakeThreeMilkDeliveries(VaultDatabase& db)
{
    const char* farmers[] = {"Kinangop Dairy Co-op", "Mary Wambui (Ol Kalou Route)", "Nyandarua Farmers Sacco"};
    const double litres[] = {400, 1250.5, 86};
    for (int i = 0; i < 3; ++i) {
        DairyChillingMilkIntake m;
        m.farmer_or_coop_supplier_name = QString::fromUtf8(farmers[i]);
        m.raw_milk_delivered_liters = litres[i];
        m.lactometer_density_reading = i == 2 ? 1.026 : 1.03;
        m.cooling_evap_loss_percent = i == 1 ? 4 : 2.5;
        m.alcohol_clot_test_passed = i != 2;
        QVERIFY(faceOf<AgroVault>(db).intakeRawMilkQcPayAndChillStock(WindowFixture::kTenantId, m, i != 2, QStringLiteral("M-Pesa"),
                                                   nullptr, nullptr));
    }
}

inline const Shot kDairyChillingRegisterShots[] = {
    {.name = "industry-dairy-chilling", .page = "inventory",
     .open = onInventory<&InventoryPage::openDairyChillingPlantDialog>, .fill = intakeThreeMilkDeliveries, .rows = 3,
     .launchTitle = "Dairy Chilling Plant Raw Milk Lactometer/Alcohol QC & Bulk Intake (DYR-CLG)", .module = "DYR-CLG"},
    {.name = "industry-dairy-chilling-intaked", .page = "inventory",
     .open = onInventory<&InventoryPage::openDairyChillingPlantDialog>, .fill = intakeThreeMilkDeliveries, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "DYR-CLG"); }},
    {.name = "industry-dairy-chilling-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openDairyChillingPlantDialog>, .fill = intakeThreeMilkDeliveries, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "DYR-CLG"); }},
};

} // namespace zuvenika::test::shots
