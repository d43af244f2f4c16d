/*
 * Supplies the list getters and the invoicing operation for contract-made pharmaceutical batches,
 * driven by one policy. The policy prices the packs, holds back the invoice until the release is
 * signed, and supplies the wording of the invoice, its line and the audit summary. Unlike the
 * receipt policies of this sector it sets no variant and goes through the invoice macro.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/PharmaGmpContractBatch.h"

namespace zuvenika {

using ContractBatch = PharmaGmpContractBatch;
ZUVENIKA_INDUSTRY_INVOICE(HealthVault::getPharmaGmpContractBatches, HealthVault::sharedPharmaGmpContractBatches,
                          HealthVault::verifyQpAndInvoicePharmaGmp, kPharmaGmpContractPolicy);
// The minimum applies to the billed count: 60 packs at 65 are charged as 100, so 6500 plus the
// 150000 fee gives 156500. At the default 50000 packs the minimum has no effect and the total is
// 3400000. The money kind is set to goods, since packs are sold here.
const Policy<ContractBatch> industry::kPharmaGmpContractPolicy{
    .party = &ContractBatch::pharma_distributor_or_hospital,
    .amount = {.count = &ContractBatch::blister_packs_released, .minimum = 100, .rate = &ContractBatch::unit_contract_price,
               .fee = &ContractBatch::stability_assay_and_qp_release_fee},
    .gate = {.flag = &ContractBatch::ppb_stability_and_qp_signed, .reference = &ContractBatch::qualified_person_release_ref,
             .text = "PPB GMP Qualified-Person Gate Blocked: Passed stability assay and Qualified Person (QP) "
                     "batch-release sign-off are required before dispatch.", .sample = "PPB-GMP-QP-2026-991"},
    .document = &ContractBatch::invoice_doc_number,
    .notes = {"GMP Pharma Batch %1 (%2 · %3 packs · QP %4)",
              {&ContractBatch::gmp_batch_number, &ContractBatch::dosage_form_and_lot_spec, &ContractBatch::blister_packs_released,
               &ContractBatch::qualified_person_release_ref}},
    .lines = {{{"%1 — GMP Contract Manufacturing & QP Release (%2 packs)",
                {&ContractBatch::gmp_batch_number, &ContractBatch::blister_packs_released}}, "batch"}},
    .summary = {"Released %1 (%2 · %3 · %4 %5)",
                {&ContractBatch::gmp_batch_number, &ContractBatch::pharma_distributor_or_hospital,
                 &ContractBatch::qualified_person_release_ref, &ContractBatch::currency, Arg<ContractBatch>::amount(0)}},
    .firstCheck = "Enter pharma distributor/hospital and valid GMP contract batch rate.",
    .failure = "Failed to issue GMP pharma batch invoice.", .auditType = "pharma_gmp_qp_released",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
