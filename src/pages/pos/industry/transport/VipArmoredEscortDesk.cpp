/*
 * Defines the desk that clears an armored escort assignment and bills it in one step. The bindings
 * carry the client, guard reference, shifts and sign-off into an ArmoredVipCitAssignment, which
 * goes through a gated post to TransportVault by bank transfer. The columns read stored
 * assignments back, with the amount worked out under the VIP escort policy.
 */
#include "pages/pos/industry/transport/VipArmoredEscortDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace escort_desk {

using Escort = ArmoredVipCitAssignment;
// Positions in kInputs, used by the bindings and by the reference placeholder; reordering the
// inputs means reordering these.
enum Field { Client, Reference, Shifts, Signed };
// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Clear && Dispatch");
constexpr RegisterChoice kSigned[] = {{"PSRA Licensed & Briefed \u2713"}, {"Unverified Guard (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Bank Treasury / Diplomatic VIP Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Shifts", .minimum = 1, .maximum = 100, .start = 5, .suffix = " shifts"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kDispatch}};
// Nothing here fills armored_fleet_and_route_spec, although the client column shows it joined to
// the client's name.
constexpr RecordBinding<Escort> kBindings[] = {
    {Client, &Escort::bank_or_diplomatic_client}, {Reference, &Escort::psra_guard_clearance_ref},
    {Shifts, &Escort::escort_shifts_billed}, {Signed, &Escort::psra_licensed_and_briefed},
    {RecordSource::Currency, &Escort::currency}};
constexpr RecordColumn<Escort> kColumns[] = {
    {{"Escort #"}, {.member = &Escort::escort_order_number}},
    {{"Client & Armored Fleet Spec", ColumnFit::Stretch},
     {.member = &Escort::bank_or_diplomatic_client, .joined = &Escort::armored_fleet_and_route_spec}},
    {{"PSRA Ref"}, {.text = &industry::referenceCell<Escort, &Escort::psra_guard_clearance_ref, &industry::passesGate>}},
    {{"Escort + Vault Ins"}, {.text = &industry::amountCell<Escort, industry::kVipEscortPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Escort, &Escort::receipt_doc_number>}}};

// Bank transfer is named twice, as an argument of the gated post and as the desk's payMode, so a
// change of mode has to touch both.
constinit const DeskDefinition<Escort> kDesk{
    .family = &FamilyRegistry::armoredVipCitAssignments, .records = &TransportVault::sharedArmoredVipCitAssignments,
    .verifyAndBill = &industry::gatedPost<&TransportVault::clearPsraAndBillVipEscort, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kDispatch, .columns = kColumns,
    .doneTitle = {"Armored Escort Cleared \u2014 %1", &Escort::escort_order_number},
    .refusedTitle = "PSRA Guard Compliance Gate Blocked",
    .prepare = &industry::referencePlaceholder<Escort, Reference, &industry::referenceSample>};
// clang-format on

} // namespace escort_desk

// kDesk is a namespace-scope constant and so has internal linkage; this reference gives other
// sources a name to reach it by, without copying the definition.
const DeskDefinition<ArmoredVipCitAssignment>& kVipArmoredEscortDesk = escort_desk::kDesk;

ZUVENIKA_DESK_RUN(kVipArmoredEscortDesk);

} // namespace zuvenika
