/*
 * Invoices drip irrigation projects on handover, after a uniformity reading and an agronomist's
 * signature. The four bound inputs fill a project, gatedPost sends it to AgroVault, and the
 * invoice number returns for the done message. Amounts, invoice texts and the pass mark come from
 * shared helpers working on the project itself, so these tables hold only layout and wording.
 */
#include "pages/inventory/industry/agro/DripIrrigationRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace drip_projects {

using Project = PrecisionDripIrrigationProject;
// The order is that of kInputs without its button. kBindings depends on it, so the client, acres,
// reading and signature must stay in step in both places.
enum Field { Client, Acres, Uniformity, Signed };

// clang-format off
// The cost an acre, the injector fee and the drip spec are the record's own 145,000, 95,000 and spec.
constexpr RegisterAction kHandover = industry::primaryAction("  Verify DU && Handover");
// The entries carry only a text, with no value of their own. The chosen one ends up in
// agronomist_handover_signed, so changing their order or wording may change what counts as signed.
constexpr RegisterChoice kSigned[] = {{"Agronomist Signed \u2713"}, {"Unsigned (Block)"}};
// The area starts at 5 acres and may go down to a quarter acre. The uniformity has no start value,
// only its range of 40 to 100.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Farm / Commercial Greenhouse Client", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Area", .minimum = 0.25, .maximum = 500, .start = 5, .step = 0.5, .suffix = " acres"},
    {.kind = FieldKind::Measured, .label = "Emitter DU", .minimum = 40, .maximum = 100, .step = 1, .suffix = "% DU"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kHandover}};
constexpr RecordBinding<Project> kBindings[] = {
    {Client, &Project::farm_or_greenhouse_client}, {Acres, &Project::irrigated_acres},
    {Uniformity, &Project::emitter_uniformity_percent}, {Signed, &Project::agronomist_handover_signed},
    {RecordSource::Currency, &Project::currency}};
constexpr RecordColumn<Project> kColumns[] = {
    {{"Project #"}, {.member = &Project::irrigation_project_number}},
    {{"Farm & Drip/Fertigation Spec", ColumnFit::Stretch},
     {.member = &Project::farm_or_greenhouse_client, .joined = &Project::drip_line_and_fertigation_spec}},
    {{"Emitter DU"}, {.text = [](const Project& p) {
         // The pass mark is given by passesGate for the whole project, not by comparing the
         // percentage here, so a change of the rule needs no change in this column.
         return industry::measuredMark(p.emitter_uniformity_percent, 1, "%", industry::passesGate(p)); }}},
    {{"System Total"}, {.text = &industry::plainAmountCell<Project, industry::kDripIrrigationPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Project, &Project::invoice_doc_number>}}};
// A refusal is shown under the gate's own title. Success raises the page change, which goes with
// the refreshPage entry in kSpec.
constexpr RecordAction<Project> kActions[] = {{.button = &kHandover,
    .post = &industry::gatedPost<&AgroVault::verifyUniformityAndInvoiceIrrigation>,
    .refusedTitle = "Irrigation Pressure-Uniformity Gate Blocked",
    .doneTitle = {"Irrigation Commissioned \u2014 %1", &Project::irrigation_project_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// There is no prepare step, since this form has no reference input that would need a sample as its
// placeholder.
constinit const industry::DialogSpec<Project> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs},
        .family = &FamilyRegistry::precisionDripIrrigationProjects}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedPrecisionDripIrrigationProjects},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace drip_projects

const industry::DialogSpec<PrecisionDripIrrigationProject>& kDripIrrigationRegister = drip_projects::kSpec;

ZUVENIKA_REGISTER_RUN(kDripIrrigationRegister);

} // namespace zuvenika
