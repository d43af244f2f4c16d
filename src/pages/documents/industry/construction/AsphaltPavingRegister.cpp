/*
 * Sets up the asphalt paving register, where a road section is billed by area once its measured
 * compaction is accepted. Unlike the agro registers it reads and posts through ConstructionVault,
 * though it uses the same shared certify-and-invoice screen. The entered section goes through
 * kBindings to verifyCompactionAndInvoiceAsphalt, and the table marks each stored section with
 * passesGate.
 */
#include "pages/documents/industry/construction/AsphaltPavingRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace asphalt_paving {

using Section = AsphaltRoadPavingSection;
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify MDD && Bill IPC");
// Compaction may be entered up to 102, because a field density can exceed the laboratory maximum
// it is compared with. The area takes whole square metres only, so decimals is set to 0.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Road Authority / Main Highway Contractor", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Area", .minimum = 10, .maximum = 100000, .start = 3200, .decimals = 0, .suffix = " sqm"},
    {.kind = FieldKind::Measured, .label = "Compaction", .minimum = 85, .maximum = 102, .step = 0.5,
     .suffix = "% MDD"},
    {.kind = FieldKind::Action, .action = &kBill}};
// The resident engineer's reference and the compaction figure are bound separately: the gate
// position holds the measured percentage, not the sign-off.
constexpr RecordBinding<Section> kBindings[] = {
    {certify::Client, &Section::authority_or_main_contractor},
    {certify::Reference, &Section::resident_engineer_sign_off_ref}, {certify::Quantity, &Section::paved_area_sqm},
    {certify::Gate, &Section::compaction_mdd_percent}, {RecordSource::Currency, &Section::currency}};
constexpr RecordColumn<Section> kColumns[] = {
    {{"Section #"}, {.member = &Section::road_section_number}},
    {{"Contractor & Asphalt Spec", ColumnFit::Stretch},
     {.member = &Section::authority_or_main_contractor, .joined = &Section::paving_and_marking_spec}},
    {{"Proctor MDD"}, {.text = [](const Section& r) {
         // The percentage and its pass mark come from the same record, so a low figure stays
         // visible next to its verdict.
         return industry::measuredMark(r.compaction_mdd_percent, 1, "%", industry::passesGate(r)); }}},
    {{"Paving + Marking IPC"}, {.text = &industry::amountCell<Section, industry::kAsphaltPavingPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Section, &Section::invoice_doc_number>}}};

// prepare is instantiated for certify::Reference, the box that kInputs leaves without a hint. If
// the reference moves to another position, this argument and the binding must move with it.
constinit const CertifyDefinition<Section> kDefinition{
    .family = &FamilyRegistry::asphaltRoadPavingSections, .records = &ConstructionVault::sharedAsphaltRoadPavingSections,
    .verifyAndBill = &industry::gatedPost<&ConstructionVault::verifyCompactionAndInvoiceAsphalt>,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Asphalt Section Billed \u2014 %1", &Section::road_section_number},
    .refusedTitle = "Asphalt Compaction MDD Gate Blocked",
    .prepare = &industry::referencePlaceholder<Section, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace asphalt_paving

const CertifyDefinition<AsphaltRoadPavingSection>& kAsphaltPavingRegister = asphalt_paving::kDefinition;

ZUVENIKA_REGISTER_RUN(kAsphaltPavingRegister);

} // namespace zuvenika
