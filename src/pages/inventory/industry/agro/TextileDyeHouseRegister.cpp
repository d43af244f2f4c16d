/*
 * Describes the dialog that bills a dyed fabric batch to a garment buyer once its wash
 * colourfastness has been graded. The client, length and grade are bound into a
 * TextileDyeHouseMillBatch, which the button sends to AgroVault for checking and invoicing. The
 * table shows the shared batches with their grade, gate result, fee and invoice. A successful post
 * also refreshes the inventory page.
 */
#include "pages/inventory/industry/agro/TextileDyeHouseRegister.h"

#include "pages/industry/RegisterRun.h"
#include "pages/inventory/InventoryPage.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace dye_house {

using Batch = TextileDyeHouseMillBatch;
enum Field { Client, Yards, Grade };

// clang-format off
// The fabric, the shade and the rate per yard are the record's own.
constexpr RegisterAction kBill = industry::primaryAction("  Verify QC && Bill Mill");
// Steps of 0.5 from 1 give the grades 1, 1.5, 2 and so on up to 5. A low grade can still be
// entered: the limits belong to the box, and the post decides whether the batch passes.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Apparel Buyer / Garment Factory", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Length", .minimum = 10, .maximum = 500000, .start = 1500, .suffix = " yds"},
    {.kind = FieldKind::Measured, .label = "Colorfastness Grade", .minimum = 1, .maximum = 5,
     .step = 0.5},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::garment_buyer_or_apparel_client}, {Yards, &Batch::yards_dyed_and_finished},
    {Grade, &Batch::aatcc_wash_colorfastness_grade}, {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Batch #"}, {.member = &Batch::dye_batch_number}},
    {{"Apparel Client & Pantone Shade", ColumnFit::Stretch},
     {.member = &Batch::garment_buyer_or_apparel_client, .joined = &Batch::fabric_and_pantone_shade}},
    {{"AATCC Grade"}, {.text = [](const Batch& b) {
         // The suffix is empty because the word Grade already stands in front. The mark beside the
         // number follows passesGate for this batch.
         return QStringLiteral("Grade ")
             + industry::measuredMark(b.aatcc_wash_colorfastness_grade, 1, "", industry::passesGate(b)); }}},
    {{"Mill Batch Fee"}, {.text = &industry::plainAmountCell<Batch, industry::kDyeBatchPolicy>}},
    {{"Invoice #"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
constexpr RecordAction<Batch> kActions[] = {{.button = &kBill,
    .post = &industry::gatedPost<&AgroVault::verifyColorfastAndInvoiceDyeBatch>,
    .refusedTitle = "Textile AATCC Colorfastness Gate Blocked",
    .doneTitle = {"Dye Batch Dispatched \u2014 %1", &Batch::dye_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}, .pageChanges = true}};

// No prepare hook is set, as this form has no reference box that needs a sample placeholder.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {1040, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::textileDyeHouseBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .shared = &AgroVault::sharedTextileDyeHouseBatches},
    .refreshPage = &industry::refreshOf<InventoryPage>};
// clang-format on

} // namespace dye_house

// The reference binds to an object with static lifetime, so it stays valid for the whole run of
// the program.
const industry::DialogSpec<TextileDyeHouseMillBatch>& kTextileDyeHouseRegister = dye_house::kSpec;

ZUVENIKA_REGISTER_RUN(kTextileDyeHouseRegister);

} // namespace zuvenika
