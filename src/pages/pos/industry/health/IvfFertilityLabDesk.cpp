/*
 * Describes, as constant tables, a counter desk where a fertility cycle is entered, put through a
 * sign-off gate and billed in one step. kBindings carries the form's values into a Cycle, and the
 * kSettle button sends that record through gatedPost to HealthVault::verifyWitnessAndBillIvfCycle.
 * The stored cycles are read back with sharedIvfFertilityCycleCases and laid out by kColumns.
 * kDesk joins these parts.
 */
#include "pages/pos/industry/health/IvfFertilityLabDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace ivf_desk {

using Cycle = IvfFertilityCycleCase;
// Positions in kInputs, used by kBindings and by the prepare step, so a box added or moved there
// must be moved here too.
enum Field { Client, Reference, Cycles, Signed };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Verify && Bill Cycle");
// The signed wording stands first and the blocking one second; the field feeds
// double_witness_and_consent_signed, so each place must keep its meaning.
constexpr RegisterChoice kSigned[] = {{"Double-Witness & Consent OK \u2713"}, {"Missing Witness (Block)"}};
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Patient Couple / Fertility Panel Cohort", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Cycles", .minimum = 1, .maximum = 10, .start = 1, .suffix = " cycle"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSettle}};
constexpr RecordBinding<Cycle> kBindings[] = {
    {Client, &Cycle::patient_couple_or_panel}, {Reference, &Cycle::kmpdc_witness_log_ref},
    {Cycles, &Cycle::cycles_billed}, {Signed, &Cycle::double_witness_and_consent_signed},
    {RecordSource::Currency, &Cycle::currency}};
constexpr RecordColumn<Cycle> kColumns[] = {
    {{"Cycle #"}, {.member = &Cycle::ivf_cycle_number}},
    {{"Patient & Embryology Protocol", ColumnFit::Stretch},
     {.member = &Cycle::patient_couple_or_panel, .joined = &Cycle::protocol_and_embryo_spec}},
    {{"Witness Log"}, {.text = &industry::referenceCell<Cycle, &Cycle::kmpdc_witness_log_ref, &industry::passesGate>}},
    {{"Cycle + Lab/Cryo"}, {.text = &industry::amountCell<Cycle, industry::kIvfCyclePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Cycle, &Cycle::receipt_doc_number>}}};

// M-Pesa is named twice, once for the post and once for the desk; change both together. The
// reference box has no text in kInputs because prepare is pointed at it.
constinit const DeskDefinition<Cycle> kDesk{
    .family = &FamilyRegistry::ivfFertilityCycleCases, .records = &HealthVault::sharedIvfFertilityCycleCases,
    .verifyAndBill = &industry::gatedPost<&HealthVault::verifyWitnessAndBillIvfCycle, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"IVF Cycle Settled \u2014 %1", &Cycle::ivf_cycle_number},
    .refusedTitle = "IVF Embryology Double-Witness Gate Blocked",
    .prepare = &industry::referencePlaceholder<Cycle, Reference, &industry::referenceSample>};
// clang-format on

} // namespace ivf_desk

const DeskDefinition<IvfFertilityCycleCase>& kIvfFertilityLabDesk = ivf_desk::kDesk;

ZUVENIKA_DESK_RUN(kIvfFertilityLabDesk);

} // namespace zuvenika
