/*
 * Turns a sale into a delivery dispatch and lists the dispatches kept in the vault. Most of it is
 * constant tables the register machinery reads: fields, their bindings to the record, columns and
 * actions, gathered in one description at the end. prepareDispatch fills the form from the sale; a
 * create copies the fields through the bindings, lets takeRider settle rider and status, and saves
 * through the vault. The row buttons start from a listed dispatch, to write its gate pass or to
 * close the delivery in deliver.
 */
#include "pages/pos/desks/PosDispatchDesk.h"

#include "pages/pos/desks/PosDesk.h"
#include "services/printing/GatePassDocument.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/StatusWords.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Dispatch = DeliveryDispatchOrder;

// takeRider knows this entry by index 0 and by the word "Assign" its text begins with. Reword one
// without the other and an untouched list would be stored as a rider's name.
constexpr RegisterChoice kDispatchUnassigned[] = {{"Assign Rider / Courier...", ""}};
constexpr RegisterChoice kDispatchTenders[] = {{"Cash"}, {"M-Pesa"}, {"Bank Transfer"}};
constexpr RegisterAction kDispatchCreate{.text = "  + Create Dispatch", .glyph = 0xF0D1, .glyphSize = 13};
constexpr RegisterAction kDispatchGatePass{.text = "Gate Pass", .look = RegisterAction::Look::TableAction, .writes = false,
                                           .height = -1};
// Fitted to the row as every row button: at a fixed height of their own their text was cut.
constexpr RegisterAction kDispatchDeliver{.text = "Deliver && COD"};
constexpr RegisterAction kDispatchDeliverPrepaid{.text = "Mark Delivered"};
// The enumerators follow kDispatchFields entry by entry (Rider = 3 is the fourth field), so a
// field added or moved there must move here too.
enum class DispatchField : int { Name, Phone, Address, Rider, Vehicle, Fee, Cod, Create };
constexpr RegisterField kDispatchFields[] = {
    {.kind = FieldKind::Text, .text = "Customer / Recipient Name *", .row = 0, .stretch = 1},
    {.kind = FieldKind::Text, .text = "Recipient Phone *", .row = 0, .stretch = 1},
    {.kind = FieldKind::Text, .text = "Delivery Address / Estate / Landmark *", .row = 0, .stretch = 2, .clearedAfterWrite = true},
    // Never narrower than its longest entry.
    {.kind = FieldKind::Editable, .label = "Rider:", .row = 1, .stretch = 1, .choices = kDispatchUnassigned, .width = RegisterField::Width::Minimum},
    {.kind = FieldKind::Text, .text = "Bike / Vehicle Reg (e.g. KMFD 412T)", .row = 1, .stretch = 1,
     .width = RegisterField::Width::Placeholder},
    {.kind = FieldKind::Money, .text = "Fee ", .row = 1, .maximum = 999999, .start = 250},
    {.kind = FieldKind::Money, .text = "COD ", .row = 1, .maximum = 99999999},
    {.kind = FieldKind::Action, .row = 1, .action = &kDispatchCreate}};
// The rider list is bound to the phone; the name is taken from its text in takeRider. The currency
// has no field and comes from the record source.
constexpr RecordBinding<Dispatch> kDispatchBindings[] = {
    {DispatchField::Name, &Dispatch::customer_name}, {DispatchField::Phone, &Dispatch::customer_phone},
    {DispatchField::Address, &Dispatch::delivery_address}, {DispatchField::Vehicle, &Dispatch::vehicle_or_plate},
    {DispatchField::Fee, &Dispatch::delivery_fee}, {DispatchField::Cod, &Dispatch::cod_amount},
    {DispatchField::Rider, &Dispatch::rider_phone, RecordRead::Matched}, {RecordSource::Currency, &Dispatch::currency}};
constexpr int kDispatchRequired[] = {int(DispatchField::Name), int(DispatchField::Address)};

// The order matters: the row buttons name their column by number, and Actions is column 6 counting
// from 0.
constexpr RecordColumn<Dispatch> kDispatchColumns[] = {
    {{"Dispatch #"}, {.member = &Dispatch::dispatch_number}},
    {{"Recipient & Destination", ColumnFit::Stretch}, {.member = &Dispatch::customer_name, .joined = &Dispatch::delivery_address}},
    {{"Rider / Plate"}, {.text = [](const auto& d) {
        // Without a rider but with plate KMFD 412T this shows "Unassigned [KMFD 412T]"; without a
        // plate the brackets are left out.
        return (d.rider_name.isEmpty() ? QStringLiteral("Unassigned") : d.rider_name)
            + (d.vehicle_or_plate.isEmpty() ? QString() : QStringLiteral(" [") + d.vehicle_or_plate + u']'); }}},
    {{"OTP"}, {.member = &Dispatch::recipient_otp}},
    {{"COD Due"}, {.make = [](const RegisterDialog& r, const Dispatch& d) {
        return d.prepaid() ? QStringLiteral("Prepaid") : r.money(d.cod_amount) + (d.cod_collected ? QStringLiteral(" (PAID)") : QString()); }}},
    {{"Status"}, {.text = [](const auto& d) { return StatusWords::of(d.status).toUpper(); }}},
    {{"Actions", ColumnFit::Actions}, {}, RecordSteps::Buttons::Shared}};

// The rider picked, or typed (its phone bound: the entry it names exactly, else none); none while
// the list still asks for one. A dispatch with a rider is on its way.
bool takeRider(RegisterDialog& r, Dispatch& d)
{
    const QComboBox* rider = r.fields().list(DispatchField::Rider);
    // Both tests are needed. The list is editable, and typing can leave the index at 0, so index 0
    // with "Courier Two" typed still gives a rider, while index 0 with the "Assign" text gives
    // none. At another index the text is taken as it is.
    if (rider->currentIndex() != 0 || !rider->currentText().startsWith(QLatin1String("Assign")))
        d.rider_name = rider->currentText().trimmed();
    // The trimmed name decides, so a rider typed as spaces leaves the dispatch pending.
    d.status = d.rider_name.isEmpty() ? QStringLiteral("pending") : QStringLiteral("dispatched");
    return true;
}

void deliver(RegisterDialog& r, const Dispatch& d)
{
    // A prepaid dispatch has nothing to collect, so no question is asked. It still needs a method,
    // because an empty one means the question was given up and ends the handler before anything is
    // written.
    const QString method = d.prepaid() ? QStringLiteral("Cash") : r.askChoice(QStringLiteral("Settle Cash-on-Delivery"),
        QStringLiteral("Select tender collected by rider (%1):").arg(r.money(d.cod_amount)), kDispatchTenders);
    if (method.isEmpty())
        return;
    FinancialDocument doc;
    if (!r.face<VaultCore>().markDeliveryDeliveredAndSettleCod(r.tenant(), d.id, method, QString(), &doc)) {
        r.notSaved(QString());
        return;
    }
    // The store fills in the document it posts. With no document number the notice just says the
    // delivery is completed.
    r.changed(d.dispatch_number + QStringLiteral(" Delivered"), doc.doc_number.isEmpty() ? QStringLiteral("Delivery completed.")
                                                                : QStringLiteral("Receipt ") + doc.doc_number + QStringLiteral(" posted."));
}

constexpr RecordFile<Dispatch> kGatePassFile{
    .caption = "Export Delivery Gate Pass PDF", .name = [](const Dispatch& d) { return d.dispatch_number + QStringLiteral("_GatePass.pdf"); },
    .filter = "PDF Documents (*.pdf)", .write = [](RegisterDialog& r, const Dispatch& d, const QString& path) {
        return GatePassDocument::write(d, r.businessName(), path); },
    .doneTitle = "Gate Pass PDF Saved", .opens = false};

// Create is tied to the form's button by the address of kDispatchCreate, which the field table
// holds too. Both delivery buttons run deliver, and their conditions exclude each other: an open
// row offers one of them, a closed row neither.
constexpr RecordAction<Dispatch> kDispatchActions[] = {
    {.button = &kDispatchCreate, .required = kDispatchRequired, .missing = "Enter recipient name and delivery destination.",
     .prepare = takeRider, .save = &VaultCore::upsertDeliveryDispatch, .doneTitle = {"Dispatch Created — %1", &Dispatch::dispatch_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Dispatch& d) {
         return QStringLiteral("OTP: ") + d.recipient_otp + (d.rider_name.isEmpty() ? QString() : QStringLiteral(" · Rider: ") + d.rider_name); }},
     .pageChanges = true},
    {.button = &kDispatchGatePass, .column = 6, .file = &kGatePassFile},
    {.button = &kDispatchDeliver, .column = 6, .offered = [](const Dispatch& d) { return d.open() && !d.prepaid(); },
     .own = deliver},
    {.button = &kDispatchDeliverPrepaid, .column = 6, .offered = [](const Dispatch& d) { return d.open() && d.prepaid(); },
     .own = deliver}};

// The sale's customer is the recipient and its total the cash to collect; the staff are the riders,
// each entry carrying the phone.
constexpr RecordEntries kDispatchEntries[] = {
    {.field = DispatchField::Rider, .source = EntrySource::Staff, .value = RecordEntries::Value::Phone}};

bool prepareDispatch(RegisterDialog& r)
{
    deskCustomerInto(r, DispatchField::Name, DispatchField::Phone);
    // A sale total below zero, say -300, becomes 0, so the rider is not asked to collect a
    // negative amount. The cashier can still change the figure.
    r.fields().number(DispatchField::Cod)->setValue(std::max(deskSale(r).grandTotal(), 0.0));
    return true;
}

} // namespace

// The desk needs an open store: .opens is not industry::storePresent, so opensOverAnyStore answers
// false for it.
constexpr RecordRegister<Dispatch> kPosDispatchDesk{
    .frame = deskBookingFrame({.minimum = {900, 600},
                               .open = {1080, 640}, .headerText = "Delivery Dispatch, Rider Tracking & Cash-on-Delivery (COD)",
                               .family = &FamilyRegistry::deliveryDispatches}, kDispatchFields),
    .columns = kDispatchColumns, .form = kDispatchBindings, .actions = kDispatchActions, .entries = kDispatchEntries,
    .records = &VaultCore::getDeliveryDispatches, .opens = RecordSteps::storeOpen, .prepare = prepareDispatch,
    .changed = deskCountersChanged};
// clang-format on

} // namespace zuvenika
