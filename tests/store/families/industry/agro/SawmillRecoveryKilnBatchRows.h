#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/SawmillRecoveryKilnBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kLogKiln)(const QString&, SawmillRecoveryKilnBatch&,
                                             QString*) = &AgroVault::logSawmillRecoveryBatch;
inline bool (VaultDatabase::*const kProbeKiln)(const QString&, const QString&, double, bool,
                                               QString*) = &AgroVault::updateKilnMoistureOrReleaseToYard;

inline MemberRows sawmillRecoveryKilnBatchRows()
{
    MemberRows m;
    m.families = {
        {"sawmill_kiln_batches_",
         industryFamilyWithoutDocument(industry::kSawmillKilnPolicy,
                                       [](VaultDatabase& db, const QString& tenant, SawmillRecoveryKilnBatch& b,
                                          QString* error) { return faceOf<AgroVault>(db).logSawmillRecoveryBatch(tenant, b, error); })},
    };
    m.outsideDefaults = {
        {"sawmill_kiln_batches_", "batch_number", ""},
        {"sawmill_kiln_batches_", "species_and_grade", ""},
        {"sawmill_kiln_batches_", "roundwood_input_cubic_m", 10},
        {"sawmill_kiln_batches_", "sawn_timber_output_cubic_m", 6.2},
        {"sawmill_kiln_batches_", "current_moisture_percent", 22},
        {"sawmill_kiln_batches_", "target_kiln_moisture_percent", 12},
        {"sawmill_kiln_batches_", "sawn_unit_selling_price_per_cubic_m", 28000},
        {"sawmill_kiln_batches_", "released_item_id", ""},
        {"sawmill_kiln_batches_", "status", "in_kiln_seasoning"},
        {"sawmill_kiln_batches_", "currency", "KES"},
    };
    m.names = named(&sawmillRecoveryKilnBatchFromJson, &sawmillRecoveryKilnBatchToJson,
                    &AgroVault::getSawmillKilnBatches, &sawmillRecoveryPercent, kLogKiln, kProbeKiln);
    return m;
}

} // namespace zuvenika::test::conformance
