/*
 * Certifies a land survey and invoices it by area plus a deed-plan fee. The macro binds the
 * getters and the certifying operation to one policy. That policy names the owner, the priced
 * fields, the beacon and surveyor gate, the wording, and where the invoice number is kept.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"

namespace zuvenika {

using SurveyJob = LandSurveyDeedPlanJob;
ZUVENIKA_INDUSTRY_INVOICE(ConstructionVault::getLandSurveyDeedJobs, ConstructionVault::sharedLandSurveyDeedJobs,
                          ConstructionVault::certifyBeaconsAndInvoiceSurvey, kLandSurveyPolicy);
// With the defaults the amount is 5 x 18,000 + 25,000 = 115,000; the deed-plan fee does not grow
// with the acreage. Verified beacons without a surveyor reference are still blocked, and so is a
// reference without verified beacons. The line shows the parcel text, while the notes and summary
// also show the measured acres.
const Policy<SurveyJob> industry::kLandSurveyPolicy{
    .party = &SurveyJob::land_owner_or_developer,
    .amount = {.quantity = &SurveyJob::acres_surveyed, .floor = 0.1, .rate = &SurveyJob::survey_fee_per_acre,
               .fee = &SurveyJob::mutation_and_deed_plan_fee},
    .gate = {.flag = &SurveyJob::beacons_verified_cleared, .reference = &SurveyJob::licensed_surveyor_isk_ref,
             .text = "Surveyor Beacon Gate Blocked: Verified cadastral beacons and Licensed Surveyor (ISK) sign-off are "
                     "required.", .sample = "Surv. J. Doe · ISK-LS-402"},
    .document = &SurveyJob::invoice_doc_number,
    .notes = {"Cadastral Land Survey %1 (%2 · %3 acres · ISK %4)",
              {&SurveyJob::survey_job_number, &SurveyJob::parcel_lr_and_acreage_spec, {&SurveyJob::acres_surveyed, 1},
               &SurveyJob::licensed_surveyor_isk_ref}},
    .lines = {{{"%1 — Cadastral Survey, Beacons & Deed Plan (%2)",
                {&SurveyJob::survey_job_number, &SurveyJob::parcel_lr_and_acreage_spec}}, "job"}},
    .summary = {"Certified %1 (%2 · %3 acres · %4 %5)",
                {&SurveyJob::survey_job_number, &SurveyJob::land_owner_or_developer, {&SurveyJob::acres_surveyed, 1},
                 &SurveyJob::currency, Arg<SurveyJob>::amount(0)}},
    .firstCheck = "Enter landowner/developer name and valid survey acreage & fee.",
    .failure = "Failed to issue cadastral survey invoice.", .auditType = "land_survey_beacons_certified"};

} // namespace zuvenika
