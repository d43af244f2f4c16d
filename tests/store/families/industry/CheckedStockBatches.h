#pragma once

// The default batches of the production families with each check passed and signed, as a user
// who saw them pass would send them, released into stock with no method named.
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"
#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

#include <QString>

namespace zuvenika::test {

struct CheckedStockBatches
{
    BottledWaterMicroPlantBatch water;
    TanneryHideCuringLot hides;
    CompoundingGmpFormulationBatch serum;
    ChemicalPaintBlendingBatch paint;
    CraftBreweryExciseBatch beer;

    CheckedStockBatches()
    {
        water.ozone_micro_lab_passed = true;
        hides.abattoir_or_butcher_supplier = QStringLiteral("Kiserian Abattoir");
        hides.salt_curing_brine_verified = true;
        serum.gmp_stability_passed = true, serum.pharmacist_qa_sign_off = QStringLiteral("Dr. A. Otieno");
        paint.sds_safety_sheet_verified = true;
        beer.egms_excise_stamp_batch_ref = QStringLiteral("EGMS-KE-2026-99104");
    }

    // The five released in turn; false, with the first refusal, at the first that is refused.
    bool releaseAll(VaultDatabase& db, const QString& tenant, QString* error)
    {
        return faceOf<HealthVault>(db).qcReleaseAndStockWaterBatch(tenant, water, true, error)
            && faceOf<AgroVault>(db).gradeHidesPayButcherAndIntakeWetBlue(tenant, hides, true, QString(), nullptr,
                                                                          error)
            && faceOf<HealthVault>(db).releaseGmpFormulationAndStockUnits(tenant, serum, true, error)
            && faceOf<ConstructionVault>(db).blendVerifySdsAndStockPaintBatch(tenant, paint, true, error)
            && faceOf<WarehouseVault>(db).stampExciseAndRackBreweryBatch(tenant, beer, true, error);
    }
};

} // namespace zuvenika::test
