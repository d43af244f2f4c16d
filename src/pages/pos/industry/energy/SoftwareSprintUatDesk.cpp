/*
 * Bills a software milestone by its logged hours once the client's acceptance is recorded. The
 * form fills a milestone record with client, certificate reference, hours and the acceptance
 * answer, and gatedPost sends it to verifyUatAndBillSoftwareSprint in the energy vault. The list
 * reads the stored milestones and prices each under kSprintUatPolicy. All of this is constant
 * data, collected in kDesk for the shared desk code.
 */
#include "pages/pos/industry/energy/SoftwareSprintUatDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika {

namespace sprint_desk {

using Sprint = SoftwareSprintUatMilestone;
// The order must stay that of kInputs: Hours is 2, the third entry. A mismatch would still compile
// but bind a member to the wrong input.
enum Field { Client, Reference, Hours, Passed };
// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify UAT && Bill Sprint");
constexpr RegisterChoice kPassed[] = {{"Client UAT Passed \u2713"}, {"Pending UAT (Block)"}};
// Hours run from 1 to 5000 and start at 80. The untitled text input is the certificate reference,
// whose placeholder comes from .prepare.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Enterprise Client Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Hours", .minimum = 1, .maximum = 5000, .start = 80, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kPassed}, {.kind = FieldKind::Action, .action = &kVerify}};
// The button has no binding since it carries no value, and the currency comes from a record
// source.
constexpr RecordBinding<Sprint> kBindings[] = {
    {Client, &Sprint::enterprise_client_name}, {Reference, &Sprint::uat_approval_cert_ref},
    {Hours, &Sprint::engineering_hours_logged}, {Passed, &Sprint::client_uat_sign_off_passed},
    {RecordSource::Currency, &Sprint::currency}};
constexpr RecordColumn<Sprint> kColumns[] = {
    {{"Sprint #"}, {.member = &Sprint::sprint_milestone_number}},
    {{"Enterprise Client & Cloud Scope", ColumnFit::Stretch},
     {.member = &Sprint::enterprise_client_name, .joined = &Sprint::module_and_cloud_scope}},
    {{"UAT Cert Ref"},
     {.text = &industry::referenceCell<Sprint, &Sprint::uat_approval_cert_ref, &industry::passesGate>}},
    {{"Milestone Fee"}, {.text = &industry::amountCell<Sprint, industry::kSprintUatPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Sprint, &Sprint::receipt_doc_number>}}};

// The tables named here are constexpr at namespace scope, so they live as long as the program and
// kDesk may safely point to them.
constinit const DeskDefinition<Sprint> kDesk{
    .family = &FamilyRegistry::softwareSprintUatMilestones, .records = &EnergyVault::sharedSoftwareSprintUatMilestones,
    .verifyAndBill = &industry::gatedPost<&EnergyVault::verifyUatAndBillSoftwareSprint, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kVerify, .columns = kColumns,
    .doneTitle = {"UAT Go-Live Billed \u2014 %1", &Sprint::sprint_milestone_number},
    .refusedTitle = "Software UAT Sign-Off Gate Blocked",
    .prepare = &industry::referencePlaceholder<Sprint, Reference, &industry::referenceSample>};
// clang-format on

} // namespace sprint_desk

// Gives the file-private kDesk a name other files can link to.
const DeskDefinition<SoftwareSprintUatMilestone>& kSoftwareSprintUatDesk = sprint_desk::kDesk;

ZUVENIKA_DESK_RUN(kSoftwareSprintUatDesk);

} // namespace zuvenika
