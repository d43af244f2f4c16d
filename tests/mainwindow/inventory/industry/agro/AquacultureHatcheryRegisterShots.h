/*
 * Stores three fingerling batches and lists three looks of the hatchery register over them: as
 * opened, after an invoice and after a refusal. The invoiced look expects a fourth row on top of
 * the filled three.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"

namespace zuvenika::test::shots {

// Three fingerling batches: two dispatched on good water, one stored at 4.2 mg/L.
inline void dispatchThreeFingerlingBatches(VaultDatabase& db)
{
    const char* farms[] = {"Lake Victoria Cages", "Sagana Fish Farm", "Kisumu Tilapia Co-op"};
    const double oxygen[] = {6.8, 7.4, 4.2};
    // Batch sizes come out as 10000, 17500 and 25000. A failed QVERIFY returns from this function
    // at once, so the later batches would then be absent and the row counts would no longer match.
    for (int i = 0; i < 3; ++i) {
        AquacultureHatcheryBatch b;
        b.fish_farmer_or_cage_client = QString::fromUtf8(farms[i]);
        b.fingerlings_count = 10000 + 7500 * i;
        b.dissolved_oxygen_mg_per_l = oxygen[i];
        FinancialDocument invoice;
        // The flag is true for batches 0 and 1 and false for batch 2, yet the call must succeed
        // for all three, since the low-oxygen batch has to appear in the register too.
        QVERIFY(faceOf<AgroVault>(db).verifyOxygenAndInvoiceFingerlings(WindowFixture::kTenantId, b, i < 2, &invoice, nullptr));
    }
}

inline const Shot kAquacultureHatcheryRegisterShots[] = {
    {.name = "industry-hatchery-batches", .page = "inventory",
     .open = onInventory<&InventoryPage::openAquacultureHatcheryDialog>, .fill = dispatchThreeFingerlingBatches, .rows = 3,
     .launchTitle = "Aquaculture Tilapia/Catfish Hatchery Fingerling Grading & O2 QC Gate (AQP-FNG)", .module = "AQP-FNG"},
    {.name = "industry-hatchery-batches-invoiced", .page = "inventory",
     .open = onInventory<&InventoryPage::openAquacultureHatcheryDialog>, .fill = dispatchThreeFingerlingBatches, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "AQP-FNG"); }},
    {.name = "industry-hatchery-batches-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openAquacultureHatcheryDialog>, .fill = dispatchThreeFingerlingBatches, .rows = 3,
     .act = &afterRefusal},
};

} // namespace zuvenika::test::shots
