/*
 * Supplies the list getters and the billing operation for prosthetic and orthotic cases, with one
 * policy as their shared source of rules. The policy sets the charge, the clinical gate that comes
 * before billing, and the texts of the receipt and audit entry. The operation itself has no
 * hand-written body here, so its behaviour is changed through the policy's fields.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"

namespace zuvenika {

using FitCase = ProstheticsOrthoticsCase;
ZUVENIKA_INDUSTRY_BILL(HealthVault::getProstheticsOrthoticsCases, HealthVault::sharedProstheticsOrthoticsCases,
                       HealthVault::approveFitAndBillOrthotics, kOrthoticsCasePolicy);
// One device at the default 185000 plus the 25000 fitting fee comes to 210000; a second device
// adds another 185000 but no second fitting fee. The gate pairs the trial flag with the sign-off
// reference, and the money kind is goods.
const Policy<FitCase> industry::kOrthoticsCasePolicy{
    .party = &FitCase::patient_or_rehab_center,
    .amount = {.count = &FitCase::devices_fabricated, .rate = &FitCase::unit_fabrication_fee,
               .fee = &FitCase::gait_trial_and_physio_fitting_fee},
    .gate = {.flag = &FitCase::clinical_fit_trial_passed, .reference = &FitCase::prosthetist_sign_off_ref,
             .text = "Prosthetics Clinical Fit Gate Blocked: Passed gait-alignment trial and certified "
                     "prosthetist/physiotherapist sign-off are required before release.",
             .sample = "KMPDC-PROS-CLIN-2026-294"},
    .variant = Variant::Receipt, .document = &FitCase::receipt_doc_number,
    .notes = {"Prosthetics Case %1 (%2 · Sign-Off %3)",
              {&FitCase::orthotics_case_number, &FitCase::socket_and_component_spec,
               &FitCase::prosthetist_sign_off_ref}},
    .lines = {{{"%1 — Custom Prosthetic/Orthotic Fabrication & Fit Trial (%2x)",
                {&FitCase::orthotics_case_number, &FitCase::devices_fabricated}}, "device"}},
    .summary = {"Dispensed %1 (%2 · %3 · %4 %5)",
                {&FitCase::orthotics_case_number, &FitCase::patient_or_rehab_center,
                 &FitCase::prosthetist_sign_off_ref, &FitCase::currency, Arg<FitCase>::amount(0)}},
    .firstCheck = "Enter patient/rehab center name and valid prosthetic fabrication fee.",
    .failure = "Failed to issue prosthetics/orthotics receipt.", .auditType = "prosthetics_fit_approved",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
