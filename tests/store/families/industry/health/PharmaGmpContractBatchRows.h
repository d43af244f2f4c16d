/*
 * Ties the contract batch record to its billing operation, its policy and its expected defaults,
 * and returns them as one MemberRows value. The defaults and the booked amount depend on each
 * other: the amount is what the default quantity, price and fee add up to. The list of addresses
 * at the end makes the build fail when the record or the vault loses a name used here.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kReleaseContractBatch)(const QString&, PharmaGmpContractBatch&, bool, FinancialDocument*,
                                                          QString*) = &HealthVault::verifyQpAndInvoicePharmaGmp;

// Each call builds a new value and touches no store; the operation is handed over as an address
// and is not run here.
inline MemberRows pharmaGmpContractBatchRows()
{
    MemberRows m;
    // This operation has no payment string between the bool and the document, and industryFamily
    // accepts that shape as well.
    m.families = {
        {"pharma_gmp_contract_batches_",
         industryFamily(industry::kPharmaGmpContractPolicy, &HealthVault::verifyQpAndInvoicePharmaGmp)},
    };
    // The texts with a middle dot go through fromUtf8, so their bytes are read as UTF-8 by an
    // explicit call. The comparison text has to match the record's default to the character.
    m.outsideDefaults = {
        {"pharma_gmp_contract_batches_", "dosage_form_and_lot_spec", QString::fromUtf8("Amoxicillin 500mg Blister Packs · GMP Lot 26A · 50k Packs")},
        {"pharma_gmp_contract_batches_", "blister_packs_released", 50000},
        {"pharma_gmp_contract_batches_", "unit_contract_price", 65},
        {"pharma_gmp_contract_batches_", "stability_assay_and_qp_release_fee", 150000},
        {"pharma_gmp_contract_batches_", "ppb_stability_and_qp_signed", false},
        {"pharma_gmp_contract_batches_", "qualified_person_release_ref", ""},
        {"pharma_gmp_contract_batches_", "status", "qp_released_gmp_dispatched"},
    };
    // 50000 packs x 65 = 3250000, and the release fee of 150000 brings it to 3400000. A new
    // default for the packs, the price or the fee moves this figure.
    m.bookedDefaults = {{"pharma_gmp_contract_batches_", 3400000, "1100"}};
    // The casts choose the passesGate and referenceSample that take this record, as the same names
    // serve other records too.
    m.names = named(&PharmaGmpContractBatch::id, &PharmaGmpContractBatch::tenant_id,
                    &PharmaGmpContractBatch::gmp_batch_number, &PharmaGmpContractBatch::pharma_distributor_or_hospital,
                    &PharmaGmpContractBatch::dosage_form_and_lot_spec, &PharmaGmpContractBatch::blister_packs_released,
                    &PharmaGmpContractBatch::unit_contract_price,
                    &PharmaGmpContractBatch::stability_assay_and_qp_release_fee,
                    &PharmaGmpContractBatch::ppb_stability_and_qp_signed,
                    &PharmaGmpContractBatch::qualified_person_release_ref, &PharmaGmpContractBatch::invoice_doc_number,
                    &PharmaGmpContractBatch::status, &PharmaGmpContractBatch::currency,
                    &PharmaGmpContractBatch::created_at, &pharmaGmpContractBatchFromJson,
                    &pharmaGmpContractBatchToJson, &HealthVault::getPharmaGmpContractBatches,
                    static_cast<bool (*)(const PharmaGmpContractBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const PharmaGmpContractBatch&)>(&industry::referenceSample),
                    kReleaseContractBatch);
    return m;
}

} // namespace zuvenika::test::conformance
