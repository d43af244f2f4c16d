/*
 * Sets out as data how a hearing-aid order is checked, priced and receipted; there is no
 * procedural code here. The macro ties the list getter, the shared getter and the billing
 * operation to one policy, and that policy points at the record's fields through member pointers.
 * A change of price rule, gate or wording is therefore an edit to the policy.
 */
#include "store/families/industry/health/AudiologyHearingAidOrder.h"
#include "store/families/industry/health/HealthOperations.h"

namespace zuvenika {

using Aid = AudiologyHearingAidOrder;
ZUVENIKA_INDUSTRY_BILL(HealthVault::getAudiologyHearingAidOrders, HealthVault::sharedAudiologyHearingAidOrders,
                       HealthVault::verifyAudiogramAndBillHearingAid, kHearingAidPolicy);
// The amount is aids times price plus the fitting fee: 2 × 125000 + 15000 = 265000 with the
// defaults. The gate wants both the signed flag and the audiologist's reference. Placeholders take
// the listed fields in order, so text and list must change together.
const Policy<Aid> industry::kHearingAidPolicy{
    .party = &Aid::patient_or_ent_clinic_name, .amount = {.count = &Aid::devices_dispensed,
               .rate = &Aid::price_per_hearing_aid, .fee = &Aid::audiogram_and_rem_fitting_fee},
    .gate = {.flag = &Aid::calibrated_audiogram_signed, .reference = &Aid::audiologist_reg_ref,
             .text = "Audiology Calibration Gate Blocked: Signed pure-tone audiogram and registered audiologist "
                     "sign-off are required before dispensing.", .sample = "KMPDC-AUD-CLIN-2026-418"},
    .variant = Variant::Receipt, .document = &Aid::receipt_doc_number,
    .notes = {"Audiology %1 (%2 · %3x · Reg %4)", {&Aid::audiology_order_number, &Aid::aid_model_and_fitting_spec,
                                                   &Aid::devices_dispensed, &Aid::audiologist_reg_ref}},
    .lines = {{{"%1 — Digital Hearing Aids & Pure-Tone REM Fitting (%2x)",
                {&Aid::audiology_order_number, &Aid::devices_dispensed}}, "set"}},
    .summary = {"Dispensed %1 (%2 · %3 · %4 %5)", {&Aid::audiology_order_number, &Aid::patient_or_ent_clinic_name,
                &Aid::audiologist_reg_ref, &Aid::currency, Arg<Aid>::amount(0)}},
    .firstCheck = "Enter patient/ENT clinic name and valid hearing-aid dispensing rate.",
    .failure = "Failed to issue audiology dispensing receipt.", .auditType = "audiology_aid_dispensed",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
