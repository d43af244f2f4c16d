/*
 * Defines the desk that settles crane hire by bank transfer after the lifting certificate and lift
 * plan are signed. Constant tables describe the form, the link from each input to the job record,
 * and the columns for stored jobs. The desk definition brings them together with the gated vault
 * call, so one button both verifies the lift and bills it. The outcome is shown under either the
 * dispatched title with the job number or the blocked title.
 */
#include "pages/pos/industry/transport/HeavyCraneHireDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace crane_desk {

using Crane = HeavyCraneRiggingJob;
// Positions in kInputs; Hours is 2, the third input. The action comes after them and needs no
// enumerator, because nothing is bound to it.
enum Field { Client, Reference, Hours, Signed };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify DOSH && Settle");
// Signed comes first, blocked second. One choice covers both the load certificate and the lift
// plan, so they cannot be recorded separately.
constexpr RegisterChoice kSigned[] = {{"DOSH Load Cert & Lift Plan Signed"}, {"Unsigned Lift Plan (Blocked)"}};
// Hours go from 1 to 500 in steps of 1, so one step up from the starting 12 gives 13. The
// certificate input gets its hint from prepare.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "EPC Contractor / Port Terminal Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Hours", .minimum = 1, .maximum = 500, .start = 12, .step = 1, .suffix = " hrs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSettle}};
// Each form position is paired with one record member; the currency comes from a record source.
constexpr RecordBinding<Crane> kBindings[] = {
    {Client, &Crane::contractor_or_port_client}, {Reference, &Crane::dosh_lifting_gear_cert_ref},
    {Hours, &Crane::boom_hours_hired}, {Signed, &Crane::dosh_load_cert_and_lift_plan_signed},
    {RecordSource::Currency, &Crane::currency}};
constexpr RecordColumn<Crane> kColumns[] = {
    {{"Crane Job #"}, {.member = &Crane::crane_job_number}},
    {{"Contractor & Tonnage Rig Spec", ColumnFit::Stretch},
     {.member = &Crane::contractor_or_port_client, .joined = &Crane::crane_tonnage_and_rig_spec}},
    {{"DOSH Gear Cert"},
     {.text = &industry::referenceCell<Crane, &Crane::dosh_lifting_gear_cert_ref, &industry::passesGate>}},
    {{"Hire + Mob Fee"}, {.text = &industry::amountCell<Crane, industry::kHeavyCraneHirePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Crane, &Crane::receipt_doc_number>}}};

// kSettle is given here and in kInputs; both must point at the same action.
constinit const DeskDefinition<Crane> kDesk{
    .family = &FamilyRegistry::heavyCraneRiggingJobs, .records = &TransportVault::sharedHeavyCraneRiggingJobs,
    .verifyAndBill = &industry::gatedPost<&TransportVault::verifyDoshLiftAndBillCrane, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Heavy Crane Dispatched \u2014 %1", &Crane::crane_job_number},
    .refusedTitle = "DOSH Heavy-Lift Gate Blocked",
    .prepare = &industry::referencePlaceholder<Crane, Reference, &industry::referenceSample>};
// clang-format on

} // namespace crane_desk

// The one name other files can link to, since constants in crane_desk are private to this file.
const DeskDefinition<HeavyCraneRiggingJob>& kHeavyCraneHireDesk = crane_desk::kDesk;

ZUVENIKA_DESK_RUN(kHeavyCraneHireDesk);

} // namespace zuvenika
