/*
 * Holds the galvanizing dialog as a set of linked constants. A client, a certificate, a tonnage
 * and a zinc reading are bound to a batch record, which the dispatch action hands to the vault's
 * gated invoicing call. The list shows the shared batches, with the fee taken from a pricing
 * policy and the gauge marked by the gate's verdict.
 */
#include "pages/inventory/industry/construction/HotDipGalvanizingRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace galvanizing_batches {

using Batch = HotDipGalvanizingBatch;
// The order is that of kInputs, with Client at 0 and Microns at 3. Swapping two inputs there
// without swapping them here would bind a figure to the wrong member, and the compiler need not
// object.
enum Field { Client, Certificate, Tonnes, Microns };

// clang-format off
// The steel profile, the tonne rate and the pickling fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify um && Dispatch");
// The second input is left bare because kSpec's prepare step supplies its placeholder. Tonnage
// opens on 18.5 and moves by 0.5, so half tonnes can be billed; the coating has no start and moves
// by 5.
constexpr RegisterField kInputs[] = {
    {.text = "Steel Fabricator / Tower Contractor Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Tonnage", .minimum = 0.5, .maximum = 500, .start = 18.5, .step = 0.5, .suffix = " MT"},
    {.kind = FieldKind::Measured, .label = "Zinc Coating", .minimum = 20, .maximum = 250, .step = 5,
     .suffix = " um Zn"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::steel_fabricator_client}, {Certificate, &Batch::iso1461_qc_cert_ref},
    {Tonnes, &Batch::metric_tonnes_coated}, {Microns, &Batch::zinc_coating_microns},
    {RecordSource::Currency, &Batch::currency}};
// The first column's number and the last column's invoice are never typed in: neither has a
// binding above.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::galv_batch_number}},
    {{"Fabricator & Steel Coating Spec", ColumnFit::Stretch},
     {.member = &Batch::steel_fabricator_client, .joined = &Batch::steel_profile_and_coating_spec}},
    {{"Zinc Gauge"}, {.text = [](const Batch& b) {
         // A thin coating is still listed with its figure; passesGate decides only how the reading
         // is marked, and the thickness limit stays out of this table.
         return industry::measuredMark(b.zinc_coating_microns, 1, " um", industry::passesGate(b)); }}},
    {{"Galv + Pickle Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kGalvanizingBatchPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// The post is the vault's gated call, so a refused batch ends under refusedTitle and the done
// texts apply only to one that was invoiced.
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&ConstructionVault::verifyMicronsAndInvoiceGalvanizing>,
    .refusedTitle = "ISO-1461 Zinc Thickness Gate Blocked",
    .doneTitle = {"Steel Dispatched \u2014 %1", &Batch::galv_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The template argument Certificate ties the placeholder to its input at compile time, so it
// follows the enum when positions change.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::hotDipGalvanizingBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &ConstructionVault::sharedHotDipGalvanizingBatches,
    .prepare = &industry::referencePlaceholder<Batch, Certificate, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace galvanizing_batches

const industry::DialogSpec<HotDipGalvanizingBatch>& kHotDipGalvanizingRegister = galvanizing_batches::kSpec;

ZUVENIKA_REGISTER_RUN(kHotDipGalvanizingRegister);

} // namespace zuvenika
