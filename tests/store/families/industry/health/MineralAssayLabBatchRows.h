/*
 * Collects what the conformance tests need to know about mineral assay batches: the
 * certify-and-invoice operation with its policy, the default field values, the amount they book
 * and the names that must stay available. The default rows and the booked row depend on each
 * other, since the amount is worked out from the count and fees. Everything is returned by value,
 * so a caller may alter its copy without affecting another.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MineralAssayLabBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCertifyAssay)(const QString&, MineralAssayLabBatch&, bool, FinancialDocument*,
                                                  QString*) = &HealthVault::certifyAssayAndInvoiceMinerals;

inline MemberRows mineralAssayLabBatchRows()
{
    MemberRows m;
    m.families = {
        {"mineral_assay_lab_batches_",
         industryFamily(industry::kMineralAssayPolicy, &HealthVault::certifyAssayAndInvoiceMinerals)},
    };
    // The spec text contains an accented letter and a middle dot, so it is decoded as UTF-8 rather
    // than left to an implicit conversion. The custody flag and the sign-off reference default to
    // false and empty, independently of the status.
    m.outsideDefaults = {
        {"mineral_assay_lab_batches_", "mineral_and_method_spec", QString::fromUtf8("Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au")},
        {"mineral_assay_lab_batches_", "samples_assayed", 12},
        {"mineral_assay_lab_batches_", "fee_per_sample", 8500},
        {"mineral_assay_lab_batches_", "bullion_cert_and_seal_fee", 25000},
        {"mineral_assay_lab_batches_", "chain_of_custody_seal_intact", false},
        {"mineral_assay_lab_batches_", "chief_assayer_sign_off_ref", ""},
        {"mineral_assay_lab_batches_", "status", "assayed_bullion_certified"},
    };
    // Twelve samples at 8500 make 102000, and the certificate and seal fee of 25000 raises that to
    // 127000. The fee counts once per batch, not per sample.
    m.bookedDefaults = {{"mineral_assay_lab_batches_", 127000, "1100"}};
    // The field pointers guard names, while kCertifyAssay guards a whole signature. A new field on
    // the record does not fail here by itself; it has to be added to this list to be covered.
    m.names = named(&MineralAssayLabBatch::id, &MineralAssayLabBatch::tenant_id,
                    &MineralAssayLabBatch::assay_batch_number, &MineralAssayLabBatch::miner_or_bullion_client,
                    &MineralAssayLabBatch::mineral_and_method_spec, &MineralAssayLabBatch::samples_assayed,
                    &MineralAssayLabBatch::fee_per_sample, &MineralAssayLabBatch::bullion_cert_and_seal_fee,
                    &MineralAssayLabBatch::chain_of_custody_seal_intact,
                    &MineralAssayLabBatch::chief_assayer_sign_off_ref, &MineralAssayLabBatch::invoice_doc_number,
                    &MineralAssayLabBatch::status, &MineralAssayLabBatch::currency, &MineralAssayLabBatch::created_at,
                    &mineralAssayLabBatchFromJson, &mineralAssayLabBatchToJson,
                    &HealthVault::getMineralAssayLabBatches,
                    static_cast<bool (*)(const MineralAssayLabBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const MineralAssayLabBatch&)>(&industry::referenceSample), kCertifyAssay);
    return m;
}

} // namespace zuvenika::test::conformance
