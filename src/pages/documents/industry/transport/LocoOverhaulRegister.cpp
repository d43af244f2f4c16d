/*
 * Describes the entry, sign-off check and invoicing of locomotive overhauls as constant data. A
 * chosen sign-off feeds the gate member of the job, and the gated vault call named in the
 * definition decides whether the overhaul is billed. The columns then show the stored jobs with
 * their inspector reference and invoice.
 */
#include "pages/documents/industry/transport/LocoOverhaulRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace loco_overhaul {

using Job = RailwayLocomotiveOverhaulJob;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Verify NDT && Invoice");
// The passing answer stands first and the blocking one second. The choice feeds
// ultrasonic_ndt_and_krc_signed, so swapping the texts alone would risk a label that says the
// opposite of what is recorded.
constexpr RegisterChoice kSigned[] = {{"Ultrasonic NDT Zero-Flaw & KRC Signed"}, {"Pending Axle NDT (Blocked)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Rail Freight Operator / SGR Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Axles", .minimum = 2, .maximum = 60, .start = 6, .decimals = 0, .suffix = " axles"},
    {.kind = FieldKind::SignOff, .choices = kSigned},
    {.kind = FieldKind::Action, .action = &kInvoice}};
// The class and bogie text shown beside the operator is not among these members, so changing it
// needs an input and a binding of its own.
constexpr RecordBinding<Job> kBindings[] = {
    {certify::Client, &Job::rail_operator_or_freight_client},
    {certify::Reference, &Job::krc_rolling_stock_inspector_ref}, {certify::Quantity, &Job::axles_overhauled},
    {certify::Gate, &Job::ultrasonic_ndt_and_krc_signed}, {RecordSource::Currency, &Job::currency}};
// The inspector cell is handed the gate check along with the reference, so it can tell a passing
// job from a blocked one. The amount cell gets a policy and no member: the figure follows
// kLocoOverhaulPolicy.
constexpr RecordColumn<Job> kColumns[] = {
    {{"Loco Job #"}, {.member = &Job::loco_job_number}},
    {{"Rail Operator & Bogie Spec", ColumnFit::Stretch},
     {.member = &Job::rail_operator_or_freight_client, .joined = &Job::loco_class_and_bogie_spec}},
    {{"KRC Inspector"},
     {.text = &industry::referenceCell<Job, &Job::krc_rolling_stock_inspector_ref, &industry::passesGate>}},
    {{"Overhaul + NDT"}, {.text = &industry::plainAmountCell<Job, industry::kLocoOverhaulPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Job, &Job::invoice_doc_number>}}};

constinit const CertifyDefinition<Job> kDefinition{
    .family = &FamilyRegistry::railwayLocomotiveOverhaulJobs, .records = &TransportVault::sharedRailwayLocomotiveJobs,
    .verifyAndBill = &industry::gatedPost<&TransportVault::verifyUltrasonicAndInvoiceLoco>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"Locomotive Cleared \u2014 %1", &Job::loco_job_number},
    .refusedTitle = "Railway KRC Ultrasonic NDT Gate Blocked",
    .prepare = &industry::referencePlaceholder<Job, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace loco_overhaul

const CertifyDefinition<RailwayLocomotiveOverhaulJob>& kLocoOverhaulRegister = loco_overhaul::kDefinition;

ZUVENIKA_REGISTER_RUN(kLocoOverhaulRegister);

} // namespace zuvenika
