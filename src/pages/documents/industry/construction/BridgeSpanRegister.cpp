/*
 * Describes, wholly as constant data, a form and table for certifying and invoicing post-tensioned
 * bridge spans. kBindings ties the typed inputs to members of the record, the action hands the
 * record through gatedPost to ConstructionVault::verifyDeflectionAndInvoiceBridge, and kColumns
 * reads the stored records back. Both the Action input and kDefinition point at the same kInvoice
 * object.
 */
#include "pages/documents/industry/construction/BridgeSpanRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace bridge_span {

using Span = BridgePostTensionSpanJob;
// clang-format off
constexpr RegisterAction kInvoice = industry::primaryAction("  Verify Load && Invoice");
// Only position and wording tell the two answers apart, the signed one standing first, so swapping
// the entries would change what an answer means.
constexpr RegisterChoice kSigned[] = {{"Static Load-Deflection & KeNHA Signed"},
                                      {"Pending Deflection Test (Blocked)"}};
// The order has to match the certify positions used in kBindings. The reference field has no text
// because kDefinition's prepare gives it a sample placeholder.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Highway Authority / Expressway EPC JV", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50, .start = 3, .decimals = 0, .suffix = " spans", .caption = "Spans"},
    {.kind = FieldKind::SignOff, .choices = kSigned},
    {.kind = FieldKind::Action, .action = &kInvoice}};
constexpr RecordBinding<Span> kBindings[] = {
    {certify::Client, &Span::highway_authority_or_epc_client},
    {certify::Reference, &Span::kenha_resident_engineer_ref}, {certify::Quantity, &Span::spans_stressed_count},
    {certify::Gate, &Span::load_deflection_and_kenha_signed}, {RecordSource::Currency, &Span::currency}};
// The job number, the tendon spec and the invoice number are shown but have no input in kBindings.
constexpr RecordColumn<Span> kColumns[] = {
    {{"Bridge #"}, {.member = &Span::bridge_span_job_number}},
    {{"Highway Client & Box-Girder Spec", ColumnFit::Stretch},
     {.member = &Span::highway_authority_or_epc_client, .joined = &Span::span_and_tendon_stress_spec}},
    {{"KeNHA Engineer"},
     {.text = &industry::referenceCell<Span, &Span::kenha_resident_engineer_ref, &industry::passesGate>}},
    {{"Stressing + Load Fee"}, {.text = &industry::plainAmountCell<Span, industry::kBridgeSpanPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Span, &Span::invoice_doc_number>}}};

// constinit makes the compiler reject a table that would need code at startup.
constinit const CertifyDefinition<Span> kDefinition{
    .family = &FamilyRegistry::bridgePostTensionJobs, .records = &ConstructionVault::sharedBridgePostTensionJobs,
    .verifyAndBill = &industry::gatedPost<&ConstructionVault::verifyDeflectionAndInvoiceBridge>,
    .inputs = kInputs, .bindings = kBindings, .action = &kInvoice, .columns = kColumns,
    .doneTitle = {"Bridge Span Handed Over \u2014 %1", &Span::bridge_span_job_number},
    .refusedTitle = "Bridge KeNHA Load-Deflection Gate Blocked",
    .prepare = &industry::referencePlaceholder<Span, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace bridge_span

const CertifyDefinition<BridgePostTensionSpanJob>& kBridgeSpanRegister = bridge_span::kDefinition;

ZUVENIKA_REGISTER_RUN(kBridgeSpanRegister);

} // namespace zuvenika
