/*
 * Builds the dialog that dispatches and invoices milled flour once its assay is signed off. The
 * buyer, lot seal, tonnage and sign-off are bound by position to a batch record, which a shared
 * gated-post template passes to the vault. There is no local logic: checks, pricing and numbering
 * lie behind the templates and the vault method named in the tables. The gate's result shows up
 * again in the grid, in the lot seal cell.
 */
#include "pages/inventory/industry/agro/FortifiedFlourMillRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace flour_mill_batches {

using Batch = FortifiedFlourMillBatch;
// Positions in kInputs. Seal also tells the placeholder hook in kSpec which input to fill, so keep
// the order the same in all three places.
enum Field { Client, Seal, Tonnes, Assayed };

// clang-format off
// The flour spec, the tonne price and the premix and lab fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify Assay && Dispatch");
// Both outcomes can be picked, the failing one too, so a blocked batch is a normal answer on this
// form and is met by the refusal title in kActions.
constexpr RegisterChoice kAssayed[] = {{"Vitamin-A/Iron Assay OK \u2713"}, {"Under-Fortified (Block)"}};
constexpr RegisterField kInputs[] = {
    {.text = "Wholesale Chain / Supermarket Flour Buyer", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Tonnage", .minimum = 1, .maximum = 500, .start = 25, .suffix = " MT"},
    {.kind = FieldKind::SignOff, .choices = kAssayed}, {.kind = FieldKind::Action, .action = &kDispatch}};
// The sign-off is bound like any other input, so the gate judges the record and not the widget.
// Currency comes from a record source, as the form has no input for it.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::wholesale_chain_or_distributor}, {Seal, &Batch::kebs_fortification_lot_ref},
    {Tonnes, &Batch::metric_tonnes_milled}, {Assayed, &Batch::vitamin_a_and_iron_assay_passed},
    {RecordSource::Currency, &Batch::currency}};
// The seal cell is given passesGate along with the reference, so how it looks depends on the whole
// record's verdict and not on the seal text alone.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::mill_batch_number}},
    {{"Distributor & Fortified Flour Spec", ColumnFit::Stretch},
     {.member = &Batch::wholesale_chain_or_distributor, .joined = &Batch::flour_and_fortification_spec}},
    {{"KEBS Lot Seal"},
     {.text = &industry::referenceCell<Batch, &Batch::kebs_fortification_lot_ref, &industry::passesGate>}},
    {{"Batch + Premix Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kFlourMillPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// No prepare step is needed, since nothing has to be added to the record between reading the form
// and posting it.
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&AgroVault::verifyFortificationAndInvoiceFlour>,
    .refusedTitle = "KEBS Flour Fortification Gate Blocked",
    .doneTitle = {"Fortified Flour Dispatched \u2014 %1", &Batch::mill_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The grid is fed through the shared batch list of the vault, and the prepare hook puts a sample
// reference into the Seal input as a placeholder, which is not a value and so is not submitted.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::fortifiedFlourMillBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedFortifiedFlourMillBatches,
    .prepare = &industry::referencePlaceholder<Batch, Seal, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace flour_mill_batches

const industry::DialogSpec<FortifiedFlourMillBatch>& kFortifiedFlourMillRegister = flour_mill_batches::kSpec;

ZUVENIKA_REGISTER_RUN(kFortifiedFlourMillRegister);

} // namespace zuvenika
