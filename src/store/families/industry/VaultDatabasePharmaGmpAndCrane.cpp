// The contract pharmaceutical batches and heavy crane hire: data for the verify-and-bill kit, an
// unpaid invoice and a paid receipt once the sign-off is given.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/PharmaGmpAndCraneJobs.h"

namespace zuvenika {

using namespace industry;

using GmpBatch = PharmaGmpContractBatch;
// The macro is handed the policy by name before its definition just below, so it depends on a
// declaration from the headers. The three VaultDatabase members go in the order get, shared,
// verify. This invoice form goes with a policy that leaves .variant at its default and points
// .document at an invoice number.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getPharmaGmpContractBatches, VaultDatabase::sharedPharmaGmpContractBatches,
                          VaultDatabase::verifyQpAndInvoicePharmaGmp, kPharmaGmpContractPolicy);
// The qualified name can define only a constant already declared in namespace industry, so a
// rename has to be made in both places. Designated initializers must follow the member order of
// Policy, and a new entry cannot simply go at the end. Placeholders are numbered afresh for each
// template: blister_packs_released is %3 in the notes, %2 in the line, and absent from the
// summary, where %3 is the release reference. One flag stands for both the assay and the sign-off,
// which is why the gate text names the two together.
const Policy<GmpBatch> industry::kPharmaGmpContractPolicy{
    .party = &GmpBatch::pharma_distributor_or_hospital,
    .amount = {.count = &GmpBatch::blister_packs_released, .minimum = 100, .rate = &GmpBatch::unit_contract_price,
               .fee = &GmpBatch::stability_assay_and_qp_release_fee},
    .gate = {.flag = &GmpBatch::ppb_stability_and_qp_signed, .reference = &GmpBatch::qualified_person_release_ref,
             .text = "PPB GMP Qualified-Person Gate Blocked: Passed stability assay and Qualified Person (QP) "
                     "batch-release sign-off are required before dispatch.", .sample = "PPB-GMP-QP-2026-991"},
    .document = &GmpBatch::invoice_doc_number,
    .notes = {"GMP Pharma Batch %1 (%2 · %3 packs · QP %4)",
              {&GmpBatch::gmp_batch_number, &GmpBatch::dosage_form_and_lot_spec, &GmpBatch::blister_packs_released,
               &GmpBatch::qualified_person_release_ref}},
    .lines = {{{"%1 — GMP Contract Manufacturing & QP Release (%2 packs)",
                {&GmpBatch::gmp_batch_number, &GmpBatch::blister_packs_released}}, "batch"}},
    .summary = {"Released %1 (%2 · %3 · %4 %5)",
                {&GmpBatch::gmp_batch_number, &GmpBatch::pharma_distributor_or_hospital,
                 &GmpBatch::qualified_person_release_ref, &GmpBatch::currency, Arg<GmpBatch>::amount(0)}},
    .firstCheck = "Enter pharma distributor/hospital and valid GMP contract batch rate.",
    .failure = "Failed to issue GMP pharma batch invoice.", .auditType = "pharma_gmp_qp_released",
    .money = FamilyMoney::Kind::Goods};

using CraneJob = HeavyCraneRiggingJob;
// The receipt form of the macro belongs with a policy that sets Variant::Receipt and a receipt
// number as its document. Moving this family to invoices means changing the macro, .variant and
// .document together.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getHeavyCraneRiggingJobs, VaultDatabase::sharedHeavyCraneRiggingJobs,
                       VaultDatabase::verifyDoshLiftAndBillCrane, kHeavyCraneHirePolicy);
// Hours are billed through .quantity with a .floor of 1, where the pharma policy uses .count with
// a .minimum. The hours are passed with the same second value, 1, in the notes, the line and the
// summary, so the three texts show the figure in one form; change them together. The summary
// carries the hours but not the certificate reference, which appears in the notes as %4.
const Policy<CraneJob> industry::kHeavyCraneHirePolicy{
    .party = &CraneJob::contractor_or_port_client,
    .amount = {.quantity = &CraneJob::boom_hours_hired, .floor = 1, .rate = &CraneJob::hourly_crane_rate,
               .fee = &CraneJob::mobilization_and_counterweight_fee},
    .gate = {.flag = &CraneJob::dosh_load_cert_and_lift_plan_signed, .reference = &CraneJob::dosh_lifting_gear_cert_ref,
             .text = "DOSH Heavy-Lift Gate Blocked: Signed DOSH lifting-gear inspection certificate and certified lift "
                     "plan are required before rigging.", .sample = "DOSH-LFT-100T-2026-502"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &CraneJob::receipt_doc_number,
    .notes = {"Heavy Crane Lift %1 (%2 · %3 hrs · DOSH %4)",
              {&CraneJob::crane_job_number, &CraneJob::crane_tonnage_and_rig_spec, {&CraneJob::boom_hours_hired, 1},
               &CraneJob::dosh_lifting_gear_cert_ref}},
    .lines = {{{"%1 — Heavy Crane Rigging & Counterweight Hire (%2 hrs)",
                {&CraneJob::crane_job_number, {&CraneJob::boom_hours_hired, 1}}}, "job"}},
    .summary = {"Cleared %1 (%2 · %3 hrs · %4 %5)",
                {&CraneJob::crane_job_number, &CraneJob::contractor_or_port_client, {&CraneJob::boom_hours_hired, 1},
                 &CraneJob::currency, Arg<CraneJob>::amount(0)}},
    .firstCheck = "Enter contractor/port client and valid heavy-crane hire rate.",
    .failure = "Failed to issue heavy-crane hire receipt.", .auditType = "heavy_crane_dosh_cleared"};

} // namespace zuvenika
