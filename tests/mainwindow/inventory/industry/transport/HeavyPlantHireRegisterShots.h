#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"

namespace zuvenika::test::shots {

// Two hires: an excavator with its low-loader and a crane hired on site with none.
inline void invoiceTwoPlantHires(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        HeavyPlantWetDryHireContract h;
        h.contractor_client_name = i ? QStringLiteral("Tatu City Builders") : QStringLiteral("Kenya Rural Roads");
        if (i)
            h.machine_and_reg = QStringLiteral("Liebherr LTM 1050 Crane \u00B7 KCX-118J");
        h.worked_hours_or_days = i ? 26 : 40;
        h.rate_per_hour_or_day = i ? 18500 : 6500;
        h.low_loader_mobilization_fee = i ? 0 : 45000;
        QVERIFY(faceOf<TransportVault>(db).closeAndBillHeavyPlantHireContract(WindowFixture::kTenantId, h, nullptr, nullptr));
    }
}

inline const Shot kHeavyPlantHireRegisterShots[] = {
    {.name = "industry-plant-hire", .page = "inventory", .open = onInventory<&InventoryPage::openHeavyPlantHireDialog>,
     .fill = invoiceTwoPlantHires, .rows = 2,
     .launchTitle = "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)", .module = "CRN-HIR"},
    {.name = "industry-plant-hire-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openHeavyPlantHireDialog>, .fill = invoiceTwoPlantHires, .rows = 3,
     .act = [](QDialog* d) { afterSuccessOf(d, "CRN-HIR"); }},
};

} // namespace zuvenika::test::shots
