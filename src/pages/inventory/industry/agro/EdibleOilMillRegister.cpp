/*
 * Dispatches and invoices drums of edible oil behind a peroxide check. Client, certificate, drum
 * count and reading are bound into a batch, gatedPost passes it to AgroVault, and the posted
 * invoice number appears in the done message. The table reads the stored batches back, with the
 * amount taken from the oil mill policy and the pass mark from passesGate.
 */
#include "pages/inventory/industry/agro/EdibleOilMillRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace oil_mill_batches {

using Batch = EdibleOilMillBatch;
// Keeps the order of kInputs. Certificate serves twice, in kBindings and as the input that
// receives the placeholder, so it must stay the second entry.
enum Field { Client, Certificate, Drums, Peroxide };

// clang-format off
// The oil grade, the drum price and the flush and lab fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify PV && Dispatch");
// The second entry is the certificate input. It has no text because the prepare step in kSpec
// gives it the family's sample as a placeholder; without that step it would appear unlabelled.
constexpr RegisterField kInputs[] = {
    {.text = "Export Buyer / Food Processor Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .text = "Drums", .minimum = 1, .maximum = 500, .start = 15, .decimals = 0, .suffix = " drums"},
    {.kind = FieldKind::Measured, .label = "Peroxide Value", .minimum = 0.5, .maximum = 40, .step = 0.5,
     .suffix = " meq/kg"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// Only what the user types and the currency are bound. The other members keep the values that the
// batch itself starts with.
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::export_buyer_or_food_processor}, {Certificate, &Batch::oil_lab_coa_cert_ref},
    {Drums, &Batch::drums_packed}, {Peroxide, &Batch::peroxide_value_meq_per_kg},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::oil_batch_number}},
    {{"Buyer & Cold-Press Oil Spec", ColumnFit::Stretch},
     {.member = &Batch::export_buyer_or_food_processor, .joined = &Batch::oil_grade_and_drum_spec}},
    {{"Peroxide PV"}, {.text = [](const Batch& b) {
         // For peroxide a low reading is the good one, the reverse of a staple length or a
         // uniformity. The direction lies in passesGate, so this cell looks the same as in those
         // registers.
         return industry::measuredMark(b.peroxide_value_meq_per_kg, 1, " meq", industry::passesGate(b)); }}},
    {{"Drums + Lab Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kOilMillPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// The title names the batch, the detail the invoice: the first is read from the record, the second
// is what the post reported.
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&AgroVault::verifyPeroxideAndInvoiceOilMill>,
    .refusedTitle = "Edible Oil Peroxide QC Gate Blocked",
    .doneTitle = {"Oil Drums Dispatched \u2014 %1", &Batch::oil_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// The prepare entry is a function template fixed to this record type and input, so its address can
// stand in a constant table.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::edibleOilMillBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedEdibleOilMillBatches,
    .prepare = &industry::referencePlaceholder<Batch, Certificate, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace oil_mill_batches

const industry::DialogSpec<EdibleOilMillBatch>& kEdibleOilMillRegister = oil_mill_batches::kSpec;

ZUVENIKA_REGISTER_RUN(kEdibleOilMillRegister);

} // namespace zuvenika
