/*
 * Describes how a transformer oil service is charged and released, as a policy bound to the
 * vault's readers and its billing method. Litres filtered, rate and test fee make the amount, and
 * the measured breakdown voltage with a sign-off reference decides the release. The outcome is a
 * receipt, whose number belongs in the job's receipt field.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/HvTransformerServiceJob.h"

namespace zuvenika {

using TransformerJob = HvTransformerServiceJob;
ZUVENIKA_INDUSTRY_BILL(AgroVault::getHvTransformerServiceJobs, AgroVault::sharedHvTransformerServiceJobs,
                       AgroVault::verifyBdvAndBillHvTransformer, kHvTransformerPolicy);
// The default 1,800 litres at 160 give 288,000, and the 132,000 test fee makes 420,000. The floor
// of 50 sets a smallest charge: 20 litres are priced as 50, so 8,000 plus the fee, 140,000. The
// texts are given the litres field itself, not the quantity charged. The voltage limit appears
// both as a number and in the gate text, so change them together.
const Policy<TransformerJob> industry::kHvTransformerPolicy{
    .party = &TransformerJob::utility_or_industrial_substation,
    .amount = {.quantity = &TransformerJob::oil_liters_filtered, .floor = 50,
               .rate = &TransformerJob::rate_per_liter_filtered, .fee = &TransformerJob::winding_and_bdv_test_fee},
    .gate = {.measure = &TransformerJob::dielectric_breakdown_kv, .atLeast = 60.0,
             .reference = &TransformerJob::epra_substation_sign_off_ref,
             .text = "HV Transformer Dielectric BDV Gate Blocked: Oil breakdown voltage (>= 60.0 kV) and EPRA engineer "
                     "sign-off reference are required before re-energizing.", .sample = "EPRA-HV-BDV-2026-441"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &TransformerJob::receipt_doc_number,
    .notes = {"HV Transformer %1 (%2 · %3L · BDV %4 kV · %5)",
              {&TransformerJob::transformer_job_number, &TransformerJob::kva_rating_and_oil_work_spec,
               {&TransformerJob::oil_liters_filtered, 0}, {&TransformerJob::dielectric_breakdown_kv, 1},
               &TransformerJob::epra_substation_sign_off_ref}},
    .lines = {{{"%1 — HV Transformer Oil Dehydration & BDV Test (%2L · %3 kV)",
                {&TransformerJob::transformer_job_number, {&TransformerJob::oil_liters_filtered, 0},
                 {&TransformerJob::dielectric_breakdown_kv, 1}}}, "job"}},
    .summary = {"Energized %1 (%2 · %3 kV · %4 %5)",
                {&TransformerJob::transformer_job_number, &TransformerJob::utility_or_industrial_substation,
                 {&TransformerJob::dielectric_breakdown_kv, 1}, &TransformerJob::currency,
                 Arg<TransformerJob>::amount(0)}},
    .firstCheck = "Enter utility/substation client and valid transformer oil filtration rate.",
    .failure = "Failed to issue HV transformer service receipt.", .auditType = "hv_transformer_bdv_handed_over"};

} // namespace zuvenika
