/*
 * Builds the dialog that packs a harvest of cut stems into export boxes and raises the invoice for
 * it. Form values reach the batch record by position, a prepare step adds the box size, and the
 * vault then grades, stores and invoices the batch in one call. The grid works out stems, boxes
 * and total from the stored record through shared helper functions, so it keeps no figures of its
 * own.
 */
#include "pages/inventory/industry/agro/FloricultureExportRegister.h"

#include "pages/industry/RegisterRun.h"
#include "store/families/industry/agro/AgroVault.h"

#include <algorithm>

namespace zuvenika {

namespace flower_export {

using Batch = FloricultureExportPackBatch;
// Positions of the first five inputs in kInputs. Both kBindings and wholeTexts rely on them, so a
// reordered form needs a reordered enum.
enum Field { Consignee, Variety, Gross, Rejected, Fob };

// Every export carton of this packhouse holds 200 stems.
bool boxSize(RegisterDialog&, Batch& b)
{
    // The form does not ask for this, so it has to be on the record before packAndInvoice passes
    // it on. At 200 a box, 9,600 stems fill 48 boxes.
    b.stems_per_export_box = 200;
    return true;
}

// Success goes back as the return value, the invoice number through posted and the reason for a
// refusal through error, which the vault is given directly.
bool packAndInvoice(RegisterDialog& d, Batch& b, QString* posted, QString* error)
{
    // Its number is read after the call whether or not the batch was stored, so go by the returned
    // flag before trusting posted.
    FinancialDocument invoice;
    const bool stored = d.face<AgroVault>().gradeAndInvoiceFloricultureExportBatch(d.tenant(), b, &invoice, error);
    *posted = invoice.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kPack = industry::primaryAction("  Pack && Invoice Export");
// The first two inputs carry a value, real text that can be submitted as it stands, where the stem
// and price inputs carry a label in text.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "Nairobi Flower Auction \u00B7 Consignee 12", .stretch = 1},
    {.kind = FieldKind::Text, .value = "Red Naomi Roses \u00B7 60cm", .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Stems", .minimum = 100, .maximum = 1000000, .start = 10000, .suffix = " stems"},
    {.kind = FieldKind::Whole, .text = "Rejected Stems", .minimum = 0, .maximum = 500000, .start = 400, .suffix = " reject"},
    {.kind = FieldKind::Number, .text = "FOB: ", .minimum = 1, .maximum = 5000, .start = 38},
    {.kind = FieldKind::Action, .action = &kPack}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Consignee, &Batch::buyer_or_auction_consignee}, {Variety, &Batch::variety_and_length_grade},
    {Gross, &Batch::harvested_stems_gross}, {Rejected, &Batch::rejected_defect_stems},
    {Fob, &Batch::fob_price_per_stem}, {RecordSource::Currency, &Batch::currency}};
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Export Batch #"}, {.member = &Batch::export_batch_number}},
    {{"Auction / Buyer & Variety", ColumnFit::Stretch},
     {.member = &Batch::buyer_or_auction_consignee, .joined = &Batch::variety_and_length_grade}},
    {{"Export Stems & Boxes"}, {.text = [](const Batch& b) {
         // Both counts are numbers, so each arg call fills the lowest marker left: stems first,
         // then boxes.
         return QStringLiteral("%1 stems (%2 boxes)").arg(flowerExportStems(b)).arg(flowerExportBoxes(b)); }}},
    {{"FOB Invoice Total"}, {.text = [](const Batch& b) {
         // Uses the same stem count as the column before it, so quantity and total agree: 9,600
         // stems at 38 come to 364,800. A negative price counts as zero.
         return industry::money(std::max(b.fob_price_per_stem, 0.0) * flowerExportStems(b), b.currency); }}},
    {{"Invoice"}, {.text = &industry::documentCell<Batch, &Batch::invoice_doc_number>}}};
// Only the table changes: packed stems leave as an export, not as stock on this page.
constexpr RecordAction<Batch> kActions[] = {{.button = &kPack, .prepare = &boxSize, .post = &packAndInvoice,
    .refusedTitle = "Packhouse Blocked", .doneTitle = {"Export Packed \u2014 %1", &Batch::export_batch_number},
    .doneDetail = {.format = "Invoice %1", .posted = true}}};

bool wholeTexts(RegisterDialog& d)
{
    // Names just the two inputs that have a ready value in kInputs. The spec runs this as its
    // prepare hook.
    return industry::startingTexts<Consignee, Variety>(d);
}

// No page refresh is set here, in step with the action, which does not mark the page as changed.
constinit const industry::DialogSpec<Batch> kSpec{.reg = {
    .frame = industry::compactFrame({
        .open = {980, 600}, .form = {.fields = kInputs}, .family = &FamilyRegistry::floricultureExportBatches}),
    .columns = kColumns, .form = kBindings, .actions = kActions,
    .records = &AgroVault::getFloricultureExportBatches, .prepare = &wholeTexts}};
// clang-format on

} // namespace flower_export

const industry::DialogSpec<FloricultureExportPackBatch>& kFloricultureExportRegister = flower_export::kSpec;

ZUVENIKA_REGISTER_RUN(kFloricultureExportRegister);

} // namespace zuvenika
