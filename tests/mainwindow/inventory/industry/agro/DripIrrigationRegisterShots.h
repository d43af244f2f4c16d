/*
 * Stores three drip projects and lists three looks of their register: as opened, after an invoice
 * and after a refusal. Each look runs the same fill, and the invoiced one expects a fourth row.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"

namespace zuvenika::test::shots {

// Three drip systems: two handed over signed, one stored unsigned below the uniformity.
inline void commissionThreeDripSystems(VaultDatabase& db)
{
    const char* farms[] = {"Naivasha Greenhouses", "Laikipia Seed Farm", "Kitengela Flower Estate"};
    const double uniformity[] = {93.5, 88.0, 81.0};
    // The projects cover 5, 9 and 13 acres. Both arrays are read with the loop index, so a fourth
    // project would need a fourth farm name and a fourth uniformity figure.
    for (int i = 0; i < 3; ++i) {
        PrecisionDripIrrigationProject p;
        p.farm_or_greenhouse_client = QString::fromUtf8(farms[i]);
        p.irrigated_acres = 5 + 4 * i;
        p.emitter_uniformity_percent = uniformity[i];
        // The same test, i < 2, sets the signature here and the flag passed to the vault below.
        // Keep the two in step: project 2, at 81.0 percent, is meant to be both unsigned and
        // stored with the flag off, and its call must still succeed.
        p.agronomist_handover_signed = i < 2;
        FinancialDocument invoice;
        QVERIFY(faceOf<AgroVault>(db).verifyUniformityAndInvoiceIrrigation(WindowFixture::kTenantId, p, i < 2, &invoice, nullptr));
    }
}

inline const Shot kDripIrrigationRegisterShots[] = {
    {.name = "industry-drip-systems", .page = "inventory",
     .open = onInventory<&InventoryPage::openDripIrrigationSystemDialog>, .fill = commissionThreeDripSystems, .rows = 3,
     .launchTitle = "Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)", .module = "IRR-DRP"},
    {.name = "industry-drip-systems-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openDripIrrigationSystemDialog>, .fill = commissionThreeDripSystems, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "IRR-DRP"); }},
    {.name = "industry-drip-systems-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openDripIrrigationSystemDialog>, .fill = commissionThreeDripSystems, .rows = 3,
     .act = &afterRefusal},
};

} // namespace zuvenika::test::shots
