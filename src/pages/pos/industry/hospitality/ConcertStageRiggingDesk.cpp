/*
 * Certifies a stage rig and bills it at one press, with the promoter, certificate reference, days
 * and sign-off read from the form. Where other desks fill a RecordRegister, this one fills a
 * DeskDefinition with its tables, the vault's calls and a single action, and offers it to the
 * program through a reference.
 */
#include "pages/pos/industry/hospitality/ConcertStageRiggingDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika {

namespace rigging_desk {

using Rig = ConcertStageRiggingOrder;
enum Field { Client, Reference, Days, Signed };
// clang-format off
constexpr RegisterAction kCertify = industry::primaryAction("  Certify && Bill Rig");
constexpr RegisterChoice kSigned[] = {{"Load-Test & 3-Phase Safe \u2713"}, {"Uncertified Rig (Block)"}};
// There is no input for a fee or for the way of paying: the first comes from kStageRiggingPolicy
// in the list, the second from payMode in kDesk. The reference input has no hint text here, as
// prepare in kDesk names it for referencePlaceholder.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Event Promoter / Festival Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Days", .minimum = 1, .maximum = 30, .start = 3, .suffix = " days"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kCertify}};
// The currency has no input, so it is bound to a RecordSource in place of a position.
constexpr RecordBinding<Rig> kBindings[] = {
    {Client, &Rig::promoter_or_event_client}, {Reference, &Rig::safety_cert_ref},
    {Days, &Rig::show_days_booked}, {Signed, &Rig::rigger_load_and_power_safe_signed},
    {RecordSource::Currency, &Rig::currency}};
constexpr RecordColumn<Rig> kColumns[] = {
    {{"Order #"}, {.member = &Rig::rigging_order_number}},
    {{"Promoter & Stage/LED Rig", ColumnFit::Stretch},
     {.member = &Rig::promoter_or_event_client, .joined = &Rig::stage_audio_and_led_spec}},
    {{"Safety Cert"}, {.text = &industry::referenceCell<Rig, &Rig::safety_cert_ref, &industry::passesGate>}},
    {{"Rig + Crew Fee"}, {.text = &industry::amountCell<Rig, industry::kStageRiggingPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Rig, &Rig::receipt_doc_number>}}};

// Bank transfer is named twice, for the desk and for gatedPost, and the two have to agree.
constinit const DeskDefinition<Rig> kDesk{
    .family = &FamilyRegistry::concertStageRiggingOrders, .records = &HospitalityVault::sharedConcertStageRiggingOrders,
    .verifyAndBill = &industry::gatedPost<&HospitalityVault::certifyLoadAndBillStageRigging, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kCertify, .columns = kColumns,
    .doneTitle = {"Stage Rig Certified \u2014 %1", &Rig::rigging_order_number},
    .refusedTitle = "Stage Rigging & Power Safety Gate Blocked",
    .prepare = &industry::referencePlaceholder<Rig, Reference, &industry::referenceSample>};
// clang-format on

} // namespace rigging_desk

// A const object at namespace scope is private to its source, so this reference is what the header
// can declare for others.
const DeskDefinition<ConcertStageRiggingOrder>& kConcertStageRiggingDesk = rigging_desk::kDesk;

ZUVENIKA_DESK_RUN(kConcertStageRiggingDesk);

} // namespace zuvenika
