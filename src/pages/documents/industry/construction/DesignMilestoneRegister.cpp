/*
 * Sets up the form and table through which an architect's drawing stage is approved and billed.
 * What is typed reaches an ArchitecturalDesignMilestone through kBindings, and gatedPost passes it
 * to ConstructionVault::approveBoraqsAndInvoiceDesign, which takes the approval and the invoice in
 * one call. The tables are constants that kRegister joins by address, and the page outside sees
 * only the reference at the end.
 */
#include "pages/documents/industry/construction/DesignMilestoneRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace design_milestone {

using namespace certify;
using Stage = ArchitecturalDesignMilestone;
// clang-format off
// The row's number is the stage's fee as a percentage of the record's own budget estimate.
constexpr RegisterAction kApprove = industry::primaryAction("  Approve && Bill Stage");
// The approving answer comes first and the blocking one second, as in the other sign-off lists.
constexpr RegisterChoice kApproved[] = {{"NCA/County Approved \u2713"}, {"Pending Approval (Block)"}};
// The rate is a percentage and not a fraction: the starting 1.5 means 1.5%, within 0.1 to 20.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Property Developer / Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Fee Rate", .minimum = 0.1, .maximum = 20, .start = 1.5, .step = 0.5, .suffix = "% fee"},
    {.kind = FieldKind::SignOff, .choices = kApproved}, {.kind = FieldKind::Action, .action = &kApprove}};
// Client, Reference, Quantity and Gate come from certify. A name declared in this namespace with
// the same spelling would hide them without a warning.
constexpr RecordBinding<Stage> kBindings[] = {
    {Client, &Stage::developer_client_name}, {Reference, &Stage::boraqs_architect_stamp_ref},
    {Quantity, &Stage::milestone_fee_percent}, {Gate, &Stage::nca_county_drawings_approved},
    {RecordSource::Currency, &Stage::currency}};
constexpr RecordColumn<Stage> kColumns[] = {
    {{"Design #"}, {.member = &Stage::design_milestone_number}},
    {{"Developer & Drawing Stage", ColumnFit::Stretch},
     {.member = &Stage::developer_client_name, .joined = &Stage::project_stage_and_drawing_spec}},
    {{"BORAQS Stamp"},
     {.text = &industry::referenceCell<Stage, &Stage::boraqs_architect_stamp_ref, &industry::passesGate>}},
    {{"Milestone Fee"}, {.text = &industry::amountCell<Stage, industry::kDesignMilestonePolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Stage, &Stage::invoice_doc_number>}}};

// The prepare step names the Reference position, so it must move along with that field in kInputs.
constinit const CertifyDefinition<Stage> kRegister{
    .family = &FamilyRegistry::architecturalDesignMilestones,
    .records = &ConstructionVault::sharedArchitecturalDesignMilestones,
    .verifyAndBill = &industry::gatedPost<&ConstructionVault::approveBoraqsAndInvoiceDesign>,
    .inputs = kInputs, .bindings = kBindings, .action = &kApprove, .columns = kColumns,
    .doneTitle = {"Design Approved \u2014 %1", &Stage::design_milestone_number},
    .refusedTitle = "BORAQS / NCA Design Gate Blocked",
    .prepare = &industry::referencePlaceholder<Stage, Reference, &industry::referenceSample>};
// clang-format on

} // namespace design_milestone

const CertifyDefinition<ArchitecturalDesignMilestone>& kDesignMilestoneRegister = design_milestone::kRegister;

ZUVENIKA_REGISTER_RUN(kDesignMilestoneRegister);

} // namespace zuvenika
