// Floriculture export batches: graded, packed and invoiced to the buyer in one commit, every
// export stem billed whether or not it fills a box.
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/FloricultureExportPackBatch.h"

#include <algorithm>

namespace zuvenika {

using FlowerBatch = FloricultureExportPackBatch;

ZUVENIKA_RECORD_DEFINE(FloricultureExportPackBatch, ZUVENIKA_FLORICULTURE_EXPORT_PACK_BATCH);

namespace {

// Shared by the spec's buyer and price rule and by the count check in the invoicing method, so
// either refusal reads the same.
constexpr const char* kEnterBatch =
    "Enter buyer/auction consignee, gross stems, valid defect count (< gross), stems/box, and FOB price.";

} // namespace

// The rules here cover the buyer and the price, while the stem counts depend on one another and
// are checked in the invoicing method. The audit summary prints the invoice number as %4, which is
// why the pack step has to write it onto the batch.
const FamilySpec<FlowerBatch> kFloricultureExportBatches{
    .family = FamilyRegistry::floricultureExportBatches, .initialStatus = kFloricultureExportPackBatchPackedInvoiced,
    .require = {{.texts = {&FlowerBatch::buyer_or_auction_consignee}, .above = {{&FlowerBatch::fob_price_per_stem, 0.01}},
                 .message = kEnterBatch}},
    .audit = {.type = "floriculture_export_invoiced", .summary = [](const FlowerBatch& b) {
                  return QStringLiteral("Packed %1 (%2 export stems · %3 boxes -> %4)")
                      .arg(b.export_batch_number, QString::number(flowerExportStems(b)),
                           QString::number(flowerExportBoxes(b)), b.invoice_doc_number);
              }}};
// Stands below the spec it names, since objects at namespace scope in one file are initialised in
// the order they are defined.
const Policy<FlowerBatch> industry::kFlowerExportPolicy{.spec = kFloricultureExportBatches,
                                                        .party = &FlowerBatch::buyer_or_auction_consignee,
                                                        .document = &FlowerBatch::invoice_doc_number,
                                                        .money = FamilyMoney::Kind::Goods};
ZUVENIKA_FAMILY_GET(AgroVault::getFloricultureExportBatches, kFloricultureExportBatches);

int flowerExportStems(const FlowerBatch& b)
{
    // The inner max keeps a negative reject count from adding stems: 100 gross with -5 rejects
    // gives 100, not 105. The outer one turns 100 gross with 120 rejects into 0.
    return std::max(b.harvested_stems_gross - std::max(b.rejected_defect_stems, 0), 0);
}

int flowerExportBoxes(const FlowerBatch& b)
{
    // Integer division drops a part-filled box: 9,450 stems at 200 a box give 47 boxes, with 50
    // stems over. A box size below 1 gives 0 instead of dividing by zero.
    return b.stems_per_export_box < 1 ? 0 : flowerExportStems(b) / b.stems_per_export_box;
}

bool AgroVault::gradeAndInvoiceFloricultureExportBatch(const QString& tenantId, FlowerBatch& batch,
                                                       FinancialDocument* outDocument, QString* error)
{
    // Rejects must stay below the gross, so at least one stem is left to bill: 10,000 gross with
    // 10,000 rejects is refused, with 9,999 it passes.
    const auto counted = [error](FamilyList<FlowerBatch>&, FlowerBatch& b) {
        return (b.harvested_stems_gross >= 1 && b.rejected_defect_stems >= 0
                && b.rejected_defect_stems < b.harvested_stems_gross && b.stems_per_export_box >= 1)
            || failWith(error, QString::fromUtf8(kEnterBatch));
    };
    // Declared outside the step, which fills it by reference, so that it is still there for
    // postedOut once the step has returned.
    FinancialDocument invoice;
    const auto pack = [&](FamilyList<FlowerBatch>& list, FlowerBatch& b) {
        const int stems = flowerExportStems(b);
        const QString boxes = QString::number(flowerExportBoxes(b));
        // Multiplying by 100.0 makes the division a floating-point one: 600 rejects of 10,000 give
        // 6.0.
        const double defectRate = b.harvested_stems_gross < 1
            ? 0
            : std::max(b.rejected_defect_stems, 0) * 100.0 / b.harvested_stems_gross;
        // The total counts stems, not boxes: 9,400 stems at 38 come to 357,200. The line below
        // uses the same count and price, so change both together.
        Issue doc{.variant = Variant::Invoice, .currency = b.currency, .customer = b.buyer_or_auction_consignee,
                  .total = std::max(b.fob_price_per_stem, 0.0) * stems,
                  .failure = QStringLiteral("Failed to issue floriculture export invoice."),
                  .kind = kFlowerExportPolicy.money};
        // All values go into one arg call, which substitutes in a single pass, so a percent sign
        // typed into the grade is not taken for a placeholder.
        doc.notes = QStringLiteral("Floriculture Export Packhouse %1 (%2 · %3 boxes · %4% defect reject)")
                        .arg(b.export_batch_number, b.variety_and_length_grade, boxes, fixed(defectRate, 1));
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — Graded %2 (%3 cold boxes)")
                                              .arg(b.export_batch_number, b.variety_and_length_grade, boxes),
                                          QStringLiteral("stems"), stems, b.fob_price_per_stem)};
        if (!issue(core(), list.tenant(), doc, &invoice, error))
            return false;
        // Reached only after the invoice was issued, so a failed issue leaves the batch's number
        // as it was.
        b.invoice_doc_number = invoice.doc_number;
        return true;
    };
    return postedOut(FamilyList<FlowerBatch>::create(core(), kFloricultureExportBatches, tenantId, batch, error,
                                                     {.check = counted, .step = pack}),
                     outDocument, invoice);
}

} // namespace zuvenika
