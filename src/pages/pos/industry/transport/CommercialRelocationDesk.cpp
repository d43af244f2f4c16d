/*
 * Defines the desk that bills an office or household move by M-Pesa once its pre-load inventory is
 * signed. Form, bindings and columns are constant tables joined in one desk definition, whose post
 * goes through the gated vault call. There is no reference to type here, so the desk prepares a
 * starting route text where a placeholder would otherwise be set. A successful post is announced
 * with the move number, a refused one under its own title.
 */
#include "pages/pos/industry/transport/CommercialRelocationDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace relocation_desk {

using Move = CommercialRelocationMoveJob;
// Positions in kInputs. Route is also the template argument of startingTexts in kDesk, so it must
// keep naming the input that has a starting value.
enum Field { Client, Route, Volume, Signed };
// clang-format off
constexpr RegisterAction kSign = industry::primaryAction("  Sign && Bill Relocation");
// Signed first, blocking second: this pair feeds pre_load_condition_inventory_signed.
constexpr RegisterChoice kSigned[] = {{"Pre-Load Inventory Signed \u2713"}, {"Unsigned (Block)"}};
// The starting volume of 35 also appears inside the starting route text. Nothing here links the
// two, so a new default has to be written in both places.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Corporate Office / Relocation Client", .stretch = 2, .clearedAfterWrite = true},
    // The route and crating, which no check reads: it starts at the usual move.
    {.kind = FieldKind::Text, .value = "Westlands to Karen \u00B7 35 cbm Crated Office & Art", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Volume", .minimum = 1, .maximum = 2000, .start = 35, .suffix = " cbm"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kSign}};
// The action input has no binding, since it holds nothing to store; currency comes from a record
// source.
constexpr RecordBinding<Move> kBindings[] = {
    {Client, &Move::client_or_corporate_office}, {Route, &Move::route_and_packing_spec},
    {Volume, &Move::volume_cubic_meters}, {Signed, &Move::pre_load_condition_inventory_signed},
    {RecordSource::Currency, &Move::currency}};
constexpr RecordColumn<Move> kColumns[] = {
    {{"Move #"}, {.member = &Move::move_job_number}},
    {{"Client & Crating Route", ColumnFit::Stretch},
     {.member = &Move::client_or_corporate_office, .joined = &Move::route_and_packing_spec}},
    {{"Volume"}, {.text = [](const Move& r) {
         // One decimal is kept, so a volume of 35 reads 35.0 cbm.
         return industry::fixed(r.volume_cubic_meters, 1) + QStringLiteral(" cbm"); }}},
    {{"Move + Transit Ins"}, {.text = &industry::amountCell<Move, industry::kRelocationMovePolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Move, &Move::receipt_doc_number>}}};

// constinit makes the compiler reject any part that would need code to run at startup, so the desk
// is complete before other static objects are built.
constinit const DeskDefinition<Move> kDesk{
    .family = &FamilyRegistry::commercialRelocationJobs, .records = &TransportVault::sharedCommercialRelocationJobs,
    .verifyAndBill = &industry::gatedPost<&TransportVault::signInventoryAndBillRelocation, industry::kMPesa>,
    .payMode = industry::kMPesa,
    .inputs = kInputs, .bindings = kBindings, .action = &kSign, .columns = kColumns,
    .doneTitle = {"Relocation Settled \u2014 %1", &Move::move_job_number},
    .refusedTitle = "Relocation Pre-Load Gate Blocked", .prepare = &industry::startingTexts<Route>};
// clang-format on

} // namespace relocation_desk

// Gives the file-private kDesk a name other files can link to.
const DeskDefinition<CommercialRelocationMoveJob>& kCommercialRelocationDesk = relocation_desk::kDesk;

ZUVENIKA_DESK_RUN(kCommercialRelocationDesk);

} // namespace zuvenika
