#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/SeedlingNurseryTrayBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kClearTrays)(const QString&, SeedlingNurseryTrayBatch&, bool, FinancialDocument*,
                                                QString*) = &AgroVault::certifyPhytoAndInvoiceSeedlings;

inline MemberRows seedlingNurseryTrayBatchRows()
{
    MemberRows m;
    m.families = {
        {"seedling_nursery_batches_",
         industryFamily(industry::kNurseryTrayPolicy, &AgroVault::certifyPhytoAndInvoiceSeedlings)},
    };
    m.outsideDefaults = {
        {"seedling_nursery_batches_", "variety_and_rootstock_spec", "Hass Avocado Grafted & F1 Tomato Trays"},
        {"seedling_nursery_batches_", "trays_propagated_count", 200},
        {"seedling_nursery_batches_", "price_per_tray", 350},
        {"seedling_nursery_batches_", "kephis_phyto_cert_ref", ""},
        {"seedling_nursery_batches_", "disease_free_qc_passed", false},
        {"seedling_nursery_batches_", "status", "phyto_cleared_invoiced"},
    };
    m.names = named(&SeedlingNurseryTrayBatch::id, &SeedlingNurseryTrayBatch::tenant_id,
                    &SeedlingNurseryTrayBatch::nursery_batch_number, &SeedlingNurseryTrayBatch::commercial_grower_name,
                    &SeedlingNurseryTrayBatch::variety_and_rootstock_spec,
                    &SeedlingNurseryTrayBatch::trays_propagated_count, &SeedlingNurseryTrayBatch::price_per_tray,
                    &SeedlingNurseryTrayBatch::kephis_phyto_cert_ref,
                    &SeedlingNurseryTrayBatch::disease_free_qc_passed, &SeedlingNurseryTrayBatch::invoice_doc_number,
                    &SeedlingNurseryTrayBatch::status, &SeedlingNurseryTrayBatch::currency,
                    &SeedlingNurseryTrayBatch::created_at, &seedlingNurseryTrayBatchFromJson,
                    &seedlingNurseryTrayBatchToJson, &AgroVault::getSeedlingNurseryBatches,
                    static_cast<bool (*)(const SeedlingNurseryTrayBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const SeedlingNurseryTrayBatch&)>(&industry::referenceSample), kClearTrays);
    return m;
}

} // namespace zuvenika::test::conformance
