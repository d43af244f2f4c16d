/*
 * Sets up the soil core register, in which a geotechnical report is billed by depth behind an
 * engineer's sign-off. kBindings carries the form into a Job, and certifyGeotechAndInvoiceReport
 * posts it through gatedPost. The table then shows the engineer's reference along with the gate's
 * outcome for each job.
 */
#include "pages/documents/industry/agro/SoilCoreRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace soil_core {

using namespace certify;
using Job = GeotechSoilCoreSurveyJob;
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Geotech");
// The answer is bound to civil_geotech_eng_signed, separately from the engineer's reference, so
// typing a reference does not in itself sign the report.
constexpr RegisterChoice kSigned[] = {{"EBK Geotech Signed \u2713"}, {"Unsigned (Block)"}};
// Only the client box is cleared after a write. The depth is the total metres drilled, from 1 to
// 5000, and starts at 80.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Developer / High-Rise Tower Project", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Core Depth", .minimum = 1, .maximum = 5000, .start = 80, .suffix = " m"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kCertify}};
// Client, Reference, Quantity and Gate come from the certify namespace opened above. A local name
// that matches one of them would hide it and could change which box is bound.
constexpr RecordBinding<Job> kBindings[] = {
    {Client, &Job::developer_or_tower_project}, {Reference, &Job::ebk_geotech_eng_ref},
    {Quantity, &Job::drilled_meters_total}, {Gate, &Job::civil_geotech_eng_signed},
    {RecordSource::Currency, &Job::currency}};
// The reference cell is given both the member to show and the gate test, so reference and verdict
// share one column. The fee follows kSoilCorePolicy.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Geo #"}, {.member = &Job::geo_report_number}},
    {{"Project & Borehole Core Spec", ColumnFit::Stretch},
     {.member = &Job::developer_or_tower_project, .joined = &Job::borehole_and_lab_spec}},
    {{"EBK Engineer"}, {.text = &industry::referenceCell<Job, &Job::ebk_geotech_eng_ref, &industry::passesGate>}},
    {{"Survey + Lab Fee"}, {.text = &industry::amountCell<Job, industry::kSoilCorePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

// The family, the row reader and the posting call must all serve the same job type. They are set
// separately here, so change them together.
constinit const CertifyDefinition<Job> kRegister{
    .family = &FamilyRegistry::geotechSoilCoreJobs, .records = &AgroVault::sharedGeotechSoilCoreJobs,
    .verifyAndBill = &industry::gatedPost<&AgroVault::certifyGeotechAndInvoiceReport>,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Geotech Certified \u2014 %1", &Job::geo_report_number},
    .refusedTitle = "Geotech Engineer Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, Reference, &industry::referenceSample>};
// clang-format on

} // namespace soil_core

// The definition is const at namespace scope and therefore private to this source file. Other code
// reaches it through this reference, which the header declares.
const CertifyDefinition<GeotechSoilCoreSurveyJob>& kSoilCoreRegister = soil_core::kRegister;

ZUVENIKA_REGISTER_RUN(kSoilCoreRegister);

} // namespace zuvenika
