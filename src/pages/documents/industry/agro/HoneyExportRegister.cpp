/*
 * Sets up the honey export register on the shared certify-and-invoice screen, where the gate is a
 * measured moisture figure instead of a sign-off. The entered batch is filled through kBindings
 * and posted by verifyMoistureAndInvoiceHoney behind gatedPost. The moisture column marks each
 * stored batch by passesGate.
 */
#include "pages/documents/industry/agro/HoneyExportRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace honey_export {

using Batch = ApiaryHoneyExportBatch;
// clang-format off
constexpr RegisterAction kDispatch = industry::primaryAction("  Verify H2O && Dispatch");
// The moisture range of 10 to 35 only bounds what can be entered and is not the limit for passing.
// Steps of 0.5 allow readings such as 18.5. The reference box has no hint of its own, and prepare
// in kDefinition is set up for that box.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Honey Buyer / Organic Export Packer", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Weight", .minimum = 10, .maximum = 50000, .start = 400, .suffix = " kg"},
    {.kind = FieldKind::Measured, .label = "Moisture", .minimum = 10, .maximum = 35, .step = 0.5, .suffix = "% H2O"},
    {.kind = FieldKind::Action, .action = &kDispatch}};
// certify::Gate is bound to a number here, so the percentage itself goes into the batch and no
// separate pass flag is filled from the form.
constexpr RecordBinding<Batch> kBindings[] = {
    {certify::Client, &Batch::buyer_or_export_packer}, {certify::Reference, &Batch::antibiotic_free_kebs_cert_ref},
    {certify::Quantity, &Batch::net_kilograms_packed}, {certify::Gate, &Batch::moisture_percent},
    {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::honey_batch_number}},
    {{"Buyer & Floral Pack Spec", ColumnFit::Stretch},
     {.member = &Batch::buyer_or_export_packer, .joined = &Batch::floral_source_and_pack_spec}},
    {{"Moisture"}, {.text = [](const Batch& r) {
         // The verdict is asked for from the row's own record whenever the text is made, so no
         // result is kept in this table that could drift from the batch.
         return industry::measuredMark(r.moisture_percent, 1, "%", industry::passesGate(r)); }}},
    {{"Honey + Lab Fee"}, {.text = &industry::amountCell<Batch, industry::kHoneyExportPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};

// The reader says Extraction where the family says Export, but both belong to the same Batch type.
// Take care to keep the pair together when renaming or copying.
constinit const CertifyDefinition<Batch> kDefinition{
    .family = &FamilyRegistry::apiaryHoneyExportBatches, .records = &AgroVault::sharedApiaryHoneyExtractionBatches,
    .verifyAndBill = &industry::gatedPost<&AgroVault::verifyMoistureAndInvoiceHoney>,
    .inputs = kInputs, .bindings = kBindings, .action = &kDispatch, .columns = kColumns,
    .doneTitle = {"Honey Batch Dispatched \u2014 %1", &Batch::honey_batch_number},
    .refusedTitle = "KEBS Honey Moisture Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, certify::Reference, &industry::referenceSample>};
// clang-format on

} // namespace honey_export

const CertifyDefinition<ApiaryHoneyExportBatch>& kHoneyExportRegister = honey_export::kDefinition;

ZUVENIKA_REGISTER_RUN(kHoneyExportRegister);

} // namespace zuvenika
