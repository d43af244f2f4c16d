/*
 * Describes the desk that bills refined oil tankers once their free fatty acid assay passes. The
 * form fills a batch through the bindings, and the button posts it through gatedPost to
 * verifyFfaAndBillRefinedOil in the store. The table lists the stored batches, with the assay
 * marked by the same passesGate test the other agro desks use.
 */
#include "pages/pos/industry/agro/EdibleOilRefineryDesk.h"

#include "core/MoneyText.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika {

namespace refinery_desk {

using Batch = EdibleOilRefineryBatch;
// These positions serve the bindings, and Reference also tells the prepare step which input gets
// the sample hint; that input has no text of its own.
enum Field { Client, Reference, Tonnes, Acidity };
// clang-format off
constexpr RegisterAction kBill = industry::primaryAction("  Verify FFA && Bill");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "FMCG Oil Distributor / Soap Maker", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Tonnage", .minimum = 1, .maximum = 500, .start = 25, .step = 1, .suffix = " MT"},
    {.kind = FieldKind::Measured, .label = "Free Fatty Acid", .minimum = 0.01, .maximum = 2, .step = 0.02,
     .suffix = "% FFA"},
    {.kind = FieldKind::Action, .action = &kBill}};
constexpr RecordBinding<Batch> kBindings[] = {
    {Client, &Batch::fmcg_distributor_or_soap_maker}, {Reference, &Batch::kebs_fortification_cert_ref},
    {Tonnes, &Batch::metric_tonnes_refined}, {Acidity, &Batch::free_fatty_acid_percent},
    {RecordSource::Currency, &Batch::currency}};
// The assay is printed with two decimals, which keeps the 0.02 steps of its input apart; one
// decimal would show 0.12 and 0.14 alike.
constexpr RecordColumn<Batch> kColumns[] = {
    {{"Refinery #"}, {.member = &Batch::refinery_batch_number}},
    {{"Distributor & RBD Tanker Spec", ColumnFit::Stretch},
     {.member = &Batch::fmcg_distributor_or_soap_maker, .joined = &Batch::refined_oil_and_tanker_spec}},
    {{"FFA Assay"}, {.text = [](const Batch& r) {
         return industry::measuredMark(r.free_fatty_acid_percent, 2, "% FFA", industry::passesGate(r)); }}},
    {{"Tanker Batch Fee"}, {.text = &industry::amountCell<Batch, industry::kOilRefineryPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Batch, &Batch::receipt_doc_number>}}};

constinit const DeskDefinition<Batch> kDesk{
    .family = &FamilyRegistry::edibleOilRefineryBatches, .records = &AgroVault::sharedEdibleOilRefineryBatches,
    .verifyAndBill = &industry::gatedPost<&AgroVault::verifyFfaAndBillRefinedOil, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kBill, .columns = kColumns,
    .doneTitle = {"Refined Oil Dispatched \u2014 %1", &Batch::refinery_batch_number},
    .refusedTitle = "Edible-Oil Refinery FFA Gate Blocked",
    .prepare = &industry::referencePlaceholder<Batch, Reference, &industry::referenceSample>};
// clang-format on

} // namespace refinery_desk

// kDesk is const and so local to this file; the reference gives other files a name for it without
// copying the definition.
const DeskDefinition<EdibleOilRefineryBatch>& kEdibleOilRefineryDesk = refinery_desk::kDesk;

ZUVENIKA_DESK_RUN(kEdibleOilRefineryDesk);

} // namespace zuvenika
