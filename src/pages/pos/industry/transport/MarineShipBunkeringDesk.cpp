/*
 * Defines the desk that settles a ship's fuel delivery by bank transfer once the delivery note is
 * signed and the port has cleared it. The form records the vessel, clearance reference, tonnage
 * and sign-off, which the bindings copy to the order. The desk definition submits the order to the
 * gated vault call and supplies the titles for a settled or blocked result. Stored orders appear
 * with their reference, amount and receipt.
 */
#include "pages/pos/industry/transport/MarineShipBunkeringDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace bunkering_desk {

using Bunker = MarineShipBunkeringOrder;
// Positions in kInputs, used as binding keys; Reference also tells prepare which input gets the
// hint.
enum Field { Vessel, Reference, Tons, Cleared };
// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Sign BDN && Settle");
// Cleared first, blocking second. The single answer stands for both the master's signature and the
// port clearance.
constexpr RegisterChoice kCleared[] = {{"Master BDN & KPA Cleared \u2713"}, {"Unsigned BDN (Block)"}};
// Tonnage accepts fractions from 0.5 to 5000 and starts at 40. Only the vessel is marked for
// clearing after a write.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Vessel Name & IMO Number", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Tonnage", .minimum = 0.5, .maximum = 5000, .start = 40, .suffix = " MT"},
    {.kind = FieldKind::SignOff, .choices = kCleared}, {.kind = FieldKind::Action, .action = &kSettle}};
// Tonnage goes into metric_tons_delivered unchanged, so the suffix on the input and the unit of
// the member must stay the same.
constexpr RecordBinding<Bunker> kBindings[] = {
    {Vessel, &Bunker::vessel_name_and_imo}, {Reference, &Bunker::kpa_bunker_clearance_ref},
    {Tons, &Bunker::metric_tons_delivered}, {Cleared, &Bunker::master_bdn_signed_and_kpa_cleared},
    {RecordSource::Currency, &Bunker::currency}};
// The vessel column joins the berth and fuel text from the record; that text has no input on this
// form.
constexpr RecordColumn<Bunker> kColumns[] = {
    {{"Bunker #"}, {.member = &Bunker::bunker_order_number}},
    {{"Vessel & Berth Spec", ColumnFit::Stretch},
     {.member = &Bunker::vessel_name_and_imo, .joined = &Bunker::fuel_grade_and_berth_spec}},
    {{"KPA BDN Ref"},
     {.text = &industry::referenceCell<Bunker, &Bunker::kpa_bunker_clearance_ref, &industry::passesGate>}},
    {{"Total Bunkering"}, {.text = &industry::amountCell<Bunker, industry::kShipBunkeringPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Bunker, &Bunker::receipt_doc_number>}}};

// The pay mode in gatedPost and the one in payMode must match.
constinit const DeskDefinition<Bunker> kDesk{
    .family = &FamilyRegistry::marineShipBunkeringOrders, .records = &TransportVault::sharedMarineShipBunkeringOrders,
    .verifyAndBill = &industry::gatedPost<&TransportVault::signBdnAndBillShipBunkering, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kSettle, .columns = kColumns,
    .doneTitle = {"Bunkering Settled \u2014 %1", &Bunker::bunker_order_number},
    .refusedTitle = "KPA Maritime BDN Gate Blocked",
    .prepare = &industry::referencePlaceholder<Bunker, Reference, &industry::referenceSample>};
// clang-format on

} // namespace bunkering_desk

// Makes the file-private definition available to other source files.
const DeskDefinition<MarineShipBunkeringOrder>& kMarineShipBunkeringDesk = bunkering_desk::kDesk;

ZUVENIKA_DESK_RUN(kMarineShipBunkeringDesk);

} // namespace zuvenika
