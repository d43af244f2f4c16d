/*
 * Supplies the list getters and the billing operation for PCR batches, nearly all of it as data.
 * The macro ties the three HealthVault methods to one policy, and that policy tells the shared
 * frame what to charge, what blocks release, what the receipt says and what is audited. A change
 * to price, gate or wording therefore belongs in the policy, not in a method body.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"

namespace zuvenika {

using PcrBatch = PathologyPcrLabBatch;
// The policy is named here before its definition below, which works because the header has already
// declared it.
ZUVENIKA_INDUSTRY_BILL(HealthVault::getPathologyPcrLabBatches, HealthVault::sharedPathologyPcrLabBatches,
                       HealthVault::verifyIso15189AndBillPcrBatch, kPcrLabBatchPolicy);
// The amount is count times rate plus the flat fee: with the header's defaults, 40 specimens at
// 4500 plus 20000 come to 200000. The gate pairs the signed flag with the pathologist's reference.
const Policy<PcrBatch> industry::kPcrLabBatchPolicy{
    .party = &PcrBatch::hospital_or_referral_clinic,
    .amount = {.count = &PcrBatch::specimens_tested, .rate = &PcrBatch::fee_per_specimen,
               .fee = &PcrBatch::reagent_control_and_report_fee},
    .gate = {.flag = &PcrBatch::iso15189_control_and_path_signed, .reference = &PcrBatch::consultant_pathologist_ref,
             .text = "ISO-15189 Pathologist Release Gate Blocked: Passed ISO-15189 QC run control and consultant "
                     "pathologist sign-off are required before report release.",
             .sample = "KMPDC-PATH-ISO15189-2026-311"},
    .variant = Variant::Receipt, .document = &PcrBatch::receipt_doc_number,
    .notes = {"Pathology PCR Batch %1 (%2 · %3 specimens · %4)",
              {&PcrBatch::pcr_batch_number, &PcrBatch::assay_panel_and_specimen_spec, &PcrBatch::specimens_tested,
               &PcrBatch::consultant_pathologist_ref}},
    .lines = {{{"%1 — Pathology & Molecular PCR ISO-15189 Release (%2 specimens)",
                {&PcrBatch::pcr_batch_number, &PcrBatch::specimens_tested}}, "batch"}},
    .summary = {"Released %1 (%2 · %3 specimens · %4 %5)",
                {&PcrBatch::pcr_batch_number, &PcrBatch::hospital_or_referral_clinic, &PcrBatch::specimens_tested,
                 &PcrBatch::currency, Arg<PcrBatch>::amount(0)}},
    .firstCheck = "Enter referring hospital/clinic and valid molecular PCR batch fee.",
    .failure = "Failed to issue pathology PCR batch receipt.", .auditType = "pcr_pathology_iso15189_released"};

} // namespace zuvenika
