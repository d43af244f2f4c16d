/*
 * Issues parcel waybills and follows each parcel until it is collected. Dispatching binds the form
 * to a CargoParcelWaybill and posts it with its payment through
 * TransportVault::dispatchCargoParcelWaybill. After that the row's own buttons drive the status:
 * dispatched and onTheWay decide which button is offered, and moveOn stores the next status and
 * then updates the row. Weights and freight in the list come from the shared cargo functions and
 * not from sums made here.
 */
#include "pages/pos/industry/transport/CargoParcelWaybillsDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/transport/TransportVault.h"
#include "ui/StatusWords.h"

#include <algorithm>

namespace zuvenika {

namespace waybill_desk {

using Waybill = CargoParcelWaybill;
// The values number the entries of kInputs from 0 to 8. The last three, Room, Mode and Dispatch,
// have no binding to the waybill.
enum Field { Sender, Receiver, Hub, Weight, Cube, Rate, Room, Mode, Dispatch };
// Action must remain the position of the last entry in kColumns, because the two row buttons are
// placed by it.
enum Column { Number, Route, Weights, Chargeable, Freight, Action };

// Both the choice of button and the choice of next status rest on this test, so a row's button and
// the step it stores cannot disagree.
bool dispatched(const Waybill& w)
{
    return w.status == QLatin1String(kCargoParcelWaybillDispatched);
}

// True for every status that is not collected, a dispatched one included; the offer of kCollected
// therefore excludes dispatched parcels separately.
bool onTheWay(const Waybill& w)
{
    return !desk_kit::collected(w.status);
}

// A dispatched parcel arrives at its hub; an arrived one is collected.
bool moveOn(RegisterDialog& d, Waybill& w, QString* error)
{
    // Any status other than dispatched leads to collected. A parcel already collected would be
    // stored as collected again, but neither row button is offered for it.
    const QString next = dispatched(w) ? QString::fromLatin1(kCargoParcelWaybillArrivedHub)
                                       : QString::fromLatin1(kCargoParcelWaybillCollected);
    // The vault is written first. If it fails, the row keeps its old status and the error goes
    // back to the caller.
    if (!d.face<TransportVault>().updateCargoWaybillStatus(d.tenant(), w.id, next, error))
        return false;
    // Both row actions set keepRows, so the row in hand has to take the new status itself. kMoved
    // also reads it, and would otherwise announce the old one.
    w.status = next;
    return true;
}

// clang-format off
constexpr RegisterAction kDispatch{.text = "  Dispatch Waybill (WB)", .glyph = 0xF067};
constexpr RegisterAction kArrived{.text = "Mark Arrived", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterAction kCollected{.text = "Mark Collected", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
constexpr RegisterField kInputs[] = {
    {.text = "Sender Name *", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Receiver Name *", .stretch = 1, .clearedAfterWrite = true},
    {.text = "Destination Hub", .value = "Mombasa Hub", .stretch = 1},
    {.kind = FieldKind::Number, .text = "Weight", .minimum = 0.1, .maximum = 50000, .start = 5, .suffix = " kg"},
    {.kind = FieldKind::Number, .text = "Cube ", .minimum = 5, .maximum = 500, .start = 40, .suffix = "cm"},
    {.kind = FieldKind::Money, .text = "Rate per kg", .minimum = 1, .maximum = 100000, .start = 120, .suffix = "/kg"},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kDispatch}};
// One Cube input fills length, width and height, so the parcel is treated as a cube. At 40 cm that
// is 64000 / 5000 = 12.8 kg, which outweighs 5 kg actual; at 120 a kilo the freight comes to 1536.
constexpr RecordBinding<Waybill> kBindings[] = {
    {Sender, &Waybill::sender_name}, {Receiver, &Waybill::receiver_name}, {Hub, &Waybill::destination_hub},
    {Weight, &Waybill::actual_weight_kg}, {Cube, &Waybill::length_cm}, {Cube, &Waybill::width_cm},
    {Cube, &Waybill::height_cm}, {Rate, &Waybill::rate_per_chargeable_kg}, {RecordSource::Currency, &Waybill::currency}};
constexpr RecordColumn<Waybill> kColumns[] = {
    {{"Waybill #"}, {.member = &Waybill::waybill_number, .look = CellLook::Number}},
    {{"Sender \u2192 Receiver (Hub)", ColumnFit::Stretch}, {.text = [](const Waybill& w) {
         // The names go in through one arg call with several strings. Chained calls would scan
         // text already inserted, so a sender name containing %2 could be replaced.
         return QStringLiteral("%1 \u2192 %2\n(%3 \u2192 %4)").arg(w.sender_name, w.receiver_name, w.origin_hub,
                                                                   w.destination_hub); }}},
    {{"Actual vs Volumetric"}, {.text = [](const Waybill& w) {
         // A negative stored weight is shown as 0.
         return QStringLiteral("Act %1 kg \u00B7 Vol %2 kg").arg(desk_kit::ungroupedFigure(std::max(w.actual_weight_kg, 0.0), 1),
                                                                 desk_kit::ungroupedFigure(cargoVolumetricWeight(w), 1)); }}},
    {{"Chargeable kg"}, {.text = [](const Waybill& w) { return desk_kit::ungroupedFigure(cargoChargeableWeight(w), 2) + QStringLiteral(" kg"); }}},
    {{"Freight Paid"}, {.text = [](const Waybill& w) { return industry::money(cargoFreightAmount(w), w.currency, 2); }}},
    {{"Status / Action"}, {.text = [](const Waybill& w) {
         // The cell is left empty until collection, since a row button stands in this column for
         // as long as the parcel is on its way.
         return desk_kit::collected(w.status) ? QStringLiteral("\u2713 Collected") : QString(); }}}};
constexpr RecordText<Waybill> kMoved{.make = [](const RegisterDialog&, const Waybill& w) {
    return QStringLiteral("%1 \u2192 %2").arg(w.waybill_number, StatusWords::of(w.status)); }};
// The two row actions exclude each other: a dispatched parcel is offered kArrived, one at its hub
// kCollected, and a collected one neither. Both share moveOn, which works out the step from the
// status and not from the button pressed.
constexpr RecordAction<Waybill> kActions[] = {
    {.button = &kDispatch, .post = &industry::paidPost<&TransportVault::dispatchCargoParcelWaybill>,
     .refusedTitle = "Waybill Blocked",
     .doneTitle = {"Waybill Dispatched \u2014 %1", &Waybill::waybill_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kArrived, .column = Action, .offered = &dispatched, .keepRows = true, .store = &moveOn,
     .fallback = "The change could not be stored.", .doneTitle = kMoved,
     .doneDetail = {"%1", &Waybill::receiver_name}},
    {.button = &kCollected, .column = Action, .offered = [](const Waybill& w) { return onTheWay(w) && !dispatched(w); },
     .keepRows = true, .store = &moveOn, .fallback = "The change could not be stored.", .doneTitle = kMoved,
     .doneDetail = {"%1", &Waybill::receiver_name}}};
// clang-format on

} // namespace waybill_desk

// The row height of 48 leaves room for the route cell, which puts the names on one line and the
// hubs on a second.
constinit const RecordRegister<CargoParcelWaybill> kCargoParcelWaybillsDesk{
    .frame = industry::cardFrame(
        {.minimum = {960, 630},
         .headerText = "Cargo Parcel Waybill Manifest \u2014 Chargeable Weight = max(Actual kg, L\u00D7W\u00D7H / 5000)",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = waybill_desk::kInputs, .spacing = 8},
         .rowHeight = 48,
         .family = &FamilyRegistry::cargoParcelWaybills}),
    .columns = waybill_desk::kColumns,
    .form = waybill_desk::kBindings,
    .actions = waybill_desk::kActions,
    .records = &TransportVault::getCargoParcelWaybills};

ZUVENIKA_DESK_RUN(kCargoParcelWaybillsDesk);

} // namespace zuvenika
