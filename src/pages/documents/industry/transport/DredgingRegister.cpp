/*
 * Describes, as constant tables, a register where dredging jobs are entered, held to a depth gate
 * and invoiced. The bindings tie form inputs to job members, the columns show stored jobs, and the
 * definition joins both with the vault call that verifies and bills. The only code of its own is
 * the formatter of the depth cell.
 */
#include "pages/documents/industry/transport/DredgingRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace marine_dredging {

using Job = MarineDredgingPilingJob;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Certify Depth && Invoice");
// Qt buttons take a single ampersand as the shortcut mark, so kInvoice doubles it to show one. The
// second text input has no text here: the prepare hook in kDefinition is set up for the reference
// slot.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Port Authority / Berth Terminal Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Volume", .minimum = 100, .maximum = 500000, .start = 12000, .decimals = 0, .suffix = " m3"},
    // Entered as metres below chart datum, a positive depth.
    {.kind = FieldKind::Measured, .label = "Channel Depth", .minimum = 5, .maximum = 25, .step = 0.5,
     .suffix = " m CD"},
    {.kind = FieldKind::Action, .action = &kInvoice}};
// berth_and_seabed_spec has no binding, so the text the second column joins to the client does not
// come from this form.
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::port_authority_or_terminal_client}, {certify::Reference, &Job::kpa_hydrographer_cert_ref},
    {certify::Quantity, &Job::cubic_meters_dredged}, {certify::Gate, &Job::achieved_channel_depth_meters},
    {RecordSource::Currency, &Job::currency}};
constexpr RecordColumn<Job> kColumns[] = {
    {{"Dredge #"}, {.member = &Job::dredging_job_number}},
    {{"Port Client & Berth Spec", ColumnFit::Stretch},
     {.member = &Job::port_authority_or_terminal_client, .joined = &Job::berth_and_seabed_spec}},
    // Charts read depths below datum as negative.
    {{"Bathymetry"}, {.text = [](const Job& r) {
         // The minus exists only in the cell text. The job keeps a positive depth, which is what
         // the gate check receives.
         return QStringLiteral("-")
             + industry::measuredMark(r.achieved_channel_depth_meters, 1, "m CD", industry::passesGate(r)); }}},
    {{"Dredging + Survey"}, {.text = &industry::plainAmountCell<Job, industry::kDredgingPilingPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

constinit const CertifyDefinition<Job> kDefinition{
    .family = &FamilyRegistry::marineDredgingPilingJobs, .records = &TransportVault::sharedMarineDredgingPilingJobs,
    .verifyAndBill = &industry::gatedPost<&TransportVault::verifyBathymetryAndInvoiceDredging>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"Marine Dredging Cleared \u2014 %1", &Job::dredging_job_number},
    .refusedTitle = "Marine Bathymetric Depth Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace marine_dredging

// kDefinition is const and so local to this source file; this reference is the name other files
// link to.
const CertifyDefinition<MarineDredgingPilingJob>& kDredgingRegister = marine_dredging::kDefinition;

ZUVENIKA_REGISTER_RUN(kDredgingRegister);

} // namespace zuvenika
