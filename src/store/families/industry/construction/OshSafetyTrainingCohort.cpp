/*
 * Certifies a training cohort and bills the client per trainee with a receipt. The macro joins the
 * getters and the billing operation to the policy, which holds the rules as pointers to record
 * fields. Price, accreditation gate, receipt field and texts are all read from that one table.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"

namespace zuvenika {

using Cohort = OshSafetyTrainingCohort;
ZUVENIKA_INDUSTRY_BILL(ConstructionVault::getOshSafetyTrainingCohorts,
                       ConstructionVault::sharedOshSafetyTrainingCohorts,
                       ConstructionVault::certifyCohortAndBillOshTraining, kOshTrainingPolicy);
// With the defaults the amount is 20 x 6,500 = 130,000, with no fixed fee on top. A passed
// practical does not open the gate without the trainer's accreditation reference. The line is
// marked as billed and its unit is "staff", matching the count that sets the price, so change the
// count field and the unit together.
const Policy<Cohort> industry::kOshTrainingPolicy{
    .party = &Cohort::corporate_client_name,
    .amount = {.count = &Cohort::trainees_certified_count, .rate = &Cohort::fee_per_trainee},
    .gate = {.flag = &Cohort::practical_assessment_passed, .reference = &Cohort::nita_dosh_trainer_accred_ref,
             .text = "OSH Accreditation Gate Blocked: Practical exam pass and NITA/DOSH trainer accreditation ref are "
                     "required.", .sample = "NITA-DOSH-TRN-2026-814"},
    .variant = Variant::Receipt, .document = &Cohort::receipt_doc_number,
    .notes = {"OSH Safety Training %1 (%2 · %3 trainees · Accred %4)",
              {&Cohort::cohort_cert_number, &Cohort::course_and_trainer_spec, &Cohort::trainees_certified_count,
               &Cohort::nita_dosh_trainer_accred_ref}},
    .lines = {{.name = {"%1 — Accredited OSH & First-Aid Certification (%2 staff)",
                        {&Cohort::cohort_cert_number, &Cohort::trainees_certified_count}},
               .unit = "staff", .billed = true}},
    .summary = {"Certified %1 (%2 · %3 trainees · %4 %5)",
                {&Cohort::cohort_cert_number, &Cohort::corporate_client_name, &Cohort::trainees_certified_count,
                 &Cohort::currency, Arg<Cohort>::amount(0)}},
    .firstCheck = "Enter corporate client name and valid trainee count & course fee.",
    .failure = "Failed to issue OSH safety training receipt.", .auditType = "osh_training_certified"};

} // namespace zuvenika
