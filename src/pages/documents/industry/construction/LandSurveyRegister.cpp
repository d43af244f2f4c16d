/*
 * Certifies land surveys and bills them once the beacons are confirmed. Owner, surveyor's
 * reference, acreage and sign-off are copied into a LandSurveyDeedPlanJob by kBindings, and
 * gatedPost sends it to ConstructionVault::certifyBeaconsAndInvoiceSurvey. The same member
 * pointers serve the form and the table, so a renamed member fails to compile instead of leaving a
 * column blank.
 */
#include "pages/documents/industry/construction/LandSurveyRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace land_survey {

using namespace certify;
using Job = LandSurveyDeedPlanJob;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify Beacons && Invoice");
// Verified has to remain the first choice, since nothing else in the list marks it as the passing
// one.
constexpr RegisterChoice kVerified[] = {{"Beacons Verified \u2713"}, {"Unverified (Block)"}};
// Parts of an acre are allowed, down to 0.1, so small parcels can be entered; the field opens at
// 5.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Land Owner / Property Developer", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Area", .minimum = 0.1, .maximum = 10000, .start = 5, .suffix = " acres"},
    {.kind = FieldKind::SignOff, .choices = kVerified}, {.kind = FieldKind::Action, .action = &kCertify}};
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::land_owner_or_developer}, {Reference, &Job::licensed_surveyor_isk_ref},
    {Quantity, &Job::acres_surveyed}, {Gate, &Job::beacons_verified_cleared},
    {RecordSource::Currency, &Job::currency}};
// The surveyor's cell is built with passesGate as well as the reference, so it can reflect the
// gate's result and not just the text typed.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Survey #"}, {.member = &Job::survey_job_number}},
    {{"Owner & Parcel LR", ColumnFit::Stretch},
     {.member = &Job::land_owner_or_developer, .joined = &Job::parcel_lr_and_acreage_spec}},
    {{"ISK Surveyor Cert"},
     {.text = &industry::referenceCell<Job, &Job::licensed_surveyor_isk_ref, &industry::passesGate>}},
    {{"Survey + Deed Fee"}, {.text = &industry::amountCell<Job, industry::kLandSurveyPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

constinit const CertifyDefinition<Job> kRegister{
    .family = &FamilyRegistry::landSurveyDeedJobs, .records = &ConstructionVault::sharedLandSurveyDeedJobs,
    .verifyAndBill = &industry::gatedPost<&ConstructionVault::certifyBeaconsAndInvoiceSurvey>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Beacons Certified \u2014 %1", &Job::survey_job_number},
    .refusedTitle = "Surveyor Beacon Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace land_survey

// A const object at namespace scope is private to its source file, so this reference is what the
// header can offer to others.
const CertifyDefinition<LandSurveyDeedPlanJob>& kLandSurveyRegister = land_survey::kRegister;

ZUVENIKA_REGISTER_RUN(kLandSurveyRegister);

} // namespace zuvenika
