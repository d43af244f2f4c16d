/*
 * Bills IVF cycles wholly from a table of data: one macro line ties two getters and the billing
 * method to a policy, and the policy supplies the amounts, the gate, the wording and the audit
 * type. Changing what is charged or demanded means editing the policy, as no billing steps are
 * written out here.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/IvfFertilityCycleCase.h"

namespace zuvenika {

using IvfCycle = IvfFertilityCycleCase;
ZUVENIKA_INDUSTRY_BILL(HealthVault::getIvfFertilityCycleCases, HealthVault::sharedIvfFertilityCycleCases,
                       HealthVault::verifyWitnessAndBillIvfCycle, kIvfCyclePolicy);
// The fee is added once, not per cycle: 2 cycles at 420000 with a fee of 85000 come to 840000 +
// 85000 = 925000. The gate pairs the signed flag with the witness log reference, and that same
// reference is printed in the notes and the summary.
const Policy<IvfCycle> industry::kIvfCyclePolicy{
    .party = &IvfCycle::patient_couple_or_panel,
    .amount = {.count = &IvfCycle::cycles_billed, .rate = &IvfCycle::fee_per_ivf_cycle,
               .fee = &IvfCycle::embryology_lab_and_cryo_fee},
    .gate = {.flag = &IvfCycle::double_witness_and_consent_signed, .reference = &IvfCycle::kmpdc_witness_log_ref,
             .text = "IVF Embryology Double-Witness Gate Blocked: Signed patient consent and dual-embryologist "
                     "chain-of-witness log reference are required.", .sample = "KMPDC-IVF-WIT-2026-208"},
    .variant = Variant::Receipt, .document = &IvfCycle::receipt_doc_number,
    .notes = {"IVF Cycle %1 (%2 · Witness %3)",
              {&IvfCycle::ivf_cycle_number, &IvfCycle::protocol_and_embryo_spec, &IvfCycle::kmpdc_witness_log_ref}},
    .lines = {{{"%1 — IVF Stimulation, Embryology Lab & Cryo (%2 cycle)",
                {&IvfCycle::ivf_cycle_number, &IvfCycle::cycles_billed}}, "cycle"}},
    .summary = {"Settled %1 (%2 · %3 · %4 %5)",
                {&IvfCycle::ivf_cycle_number, &IvfCycle::patient_couple_or_panel, &IvfCycle::kmpdc_witness_log_ref,
                 &IvfCycle::currency, Arg<IvfCycle>::amount(0)}},
    .firstCheck = "Enter patient couple/panel and valid IVF cycle rate.",
    .failure = "Failed to issue IVF fertility cycle receipt.", .auditType = "ivf_cycle_witness_settled"};

} // namespace zuvenika
