#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kGradeFlowers)(const QString&, FloricultureExportPackBatch&, FinancialDocument*,
                                                  QString*) = &AgroVault::gradeAndInvoiceFloricultureExportBatch;

inline MemberRows floricultureExportPackBatchRows()
{
    MemberRows m;
    m.families = {
        // The defaults name a sample buyer.
        {"floriculture_export_batches_",
         refusedWith(industryFamilyCalling(industry::kFlowerExportPolicy,
                                           [](VaultDatabase& db, const QString& tenant, FloricultureExportPackBatch& b,
                                              bool, FinancialDocument* out, QString* error) {
                                               return faceOf<AgroVault>(db).gradeAndInvoiceFloricultureExportBatch(tenant, b, out, error);
                                           }),
                     {{"buyer_or_auction_consignee", " "}})},
    };
    m.outsideDefaults = {
        {"floriculture_export_batches_", "harvested_stems_gross", 10000},
        {"floriculture_export_batches_", "rejected_defect_stems", 600},
        {"floriculture_export_batches_", "stems_per_export_box", 200},
        {"floriculture_export_batches_", "fob_price_per_stem", 38},
        {"floriculture_export_batches_", "status", "packed_invoiced"},
    };
    m.names = named(&floricultureExportPackBatchFromJson, &floricultureExportPackBatchToJson,
                    &AgroVault::getFloricultureExportBatches, &flowerExportStems, &flowerExportBoxes, kGradeFlowers);
    return m;
}

} // namespace zuvenika::test::conformance
