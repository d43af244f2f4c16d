/*
 * Sets up the filling line dialog, where a batch of cases is released and invoiced against its lab
 * result. The form fills a BottledWaterFillingBatch with the client, certificate, case count and
 * coliform reading, and gatedPost passes it to HealthVault, which refuses it or posts the invoice.
 * The table marks each stored reading by industry::passesGate, and a successful release also
 * refreshes the inventory page.
 */
#include "pages/inventory/industry/health/BottledWaterLineRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika {

namespace water_line_batches {

using Batch = BottledWaterFillingBatch;
// Positions in kInputs from 0. Certificate is used twice, in kBindings and in the prepare step of
// kSpec, so both follow this one name.
enum Field { Client, Certificate, Cases, Coliform };

// clang-format off
// The bottle SKU, the case price and the palletizing fee are the record's own.
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify 0-CFU && Dispatch");
// The second input, the certificate reference, is bare here because its sample text is put in by
// referencePlaceholder. The case count takes no decimals, since only whole cases are billed.
constexpr RegisterField kInputs[] = {
    {.text = "Beverage Distributor / Retail Chain Client", .stretch = 2, .clearedAfterWrite = true},
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 50000, .start = 500, .decimals = 0, .suffix = " cases", .caption = "Cases"},
    {.kind = FieldKind::Measured, .label = "Coliform Count", .minimum = 0, .maximum = 50, .suffix = " CFU/100mL"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::distributor_or_retail_chain}, {Certificate, &Batch::kebs_batch_lab_cert_ref},
    {Cases, &Batch::cases_produced}, {Coliform, &Batch::coliform_cfu_per_100ml},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::filling_batch_number}},
    {{"Distributor & Bottle SKU", ColumnFit::Stretch},
     {.member = &Batch::distributor_or_retail_chain, .joined = &Batch::bottle_sku_and_pallet_spec}},
    {{"Coliform CFU"}, {.text = [](const Batch& b) {
         // The verdict comes from passesGate and is handed to the mark, so no coliform limit is
         // written in this table.
         return industry::measuredMark(b.coliform_cfu_per_100ml, 0, " CFU", industry::passesGate(b)); }}},
    {{"Pallet Batch Total"}, {.text = &industry::plainAmountCell<Batch, industry::kFillingBatchPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// The lab check and the invoice are one store call, so the dialog never holds a batch that is
// released but still to be invoiced. The done message quotes the posted document.
constexpr RecordAction<Batch> kActions[] = {{.button = &kDispatch,
    .post = &industry::gatedPost<&HealthVault::verifyMicrobialZeroAndInvoiceWater>,
    .refusedTitle = "KEBS Microbial Lab Gate Blocked",
    .doneTitle = {"Water Batch Released \u2014 %1", &Batch::filling_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::bottledWaterFillingBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &HealthVault::sharedBottledWaterFillingBatches,
    .prepare = &industry::referencePlaceholder<Batch, Certificate, &industry::referenceSample>},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace water_line_batches

const industry::DialogSpec<BottledWaterFillingBatch>& kBottledWaterLineRegister = water_line_batches::kSpec;

ZUVENIKA_REGISTER_RUN(kBottledWaterLineRegister);

} // namespace zuvenika
