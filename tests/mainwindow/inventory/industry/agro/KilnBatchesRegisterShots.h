#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"

namespace zuvenika::test::shots {

// Three kiln batches: one released to the yard, one still too wet after a probe, one just loaded.
inline void loadThreeKilnBatches(VaultDatabase& db)
{
    const char* species[] = {"Cypress Structural 4\u00D72", "Eucalyptus Grandis Poles", "Pine Boards 6\u00D71"};
    QString ids[3];
    for (int i = 0; i < 3; ++i) {
        SawmillRecoveryKilnBatch b;
        b.species_and_grade = QString::fromUtf8(species[i]);
        b.sawn_timber_output_cubic_m = 6.2 - i;
        QVERIFY(faceOf<AgroVault>(db).logSawmillRecoveryBatch(WindowFixture::kTenantId, b, nullptr));
        ids[i] = b.id;
    }
    QVERIFY(faceOf<AgroVault>(db).updateKilnMoistureOrReleaseToYard(WindowFixture::kTenantId, ids[0], 11.0, true));
    QVERIFY(!faceOf<AgroVault>(db).updateKilnMoistureOrReleaseToYard(WindowFixture::kTenantId, ids[1], 14.5, true));
}

inline const Shot kKilnBatchesRegisterShots[] = {
    {.name = "industry-kiln-batches", .page = "inventory",
     .open = onInventory<&InventoryPage::openSawmillKilnBatchesDialog>, .fill = loadThreeKilnBatches, .rows = 3,
     .launchTitle = "Timber Sawmill / Log Recovery & Kiln Seasoning Batch Tracker (SAW-KIL)", .module = "SAW-KIL"},
    {.name = "industry-kiln-batches-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openSawmillKilnBatchesDialog>, .fill = loadThreeKilnBatches, .rows = 3,
     .act = [](QDialog* d) { press(d); }},
};

} // namespace zuvenika::test::shots
