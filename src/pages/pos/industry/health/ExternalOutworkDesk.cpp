#include "pages/pos/industry/health/ExternalOutworkDesk.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/VaultCore.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/Vendor.h"
#include "store/sales/CartLine.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

namespace zuvenika {

namespace outwork_desk {

using Order = ExternalOutworkOrder;
enum Field { Customer, Phone, Lab, Job, Cost, Charge, Due, Dispatch };
enum Column { Number, CustomerLab, Work, Money, Status, Actions };

bool sentOut(const Order& o)
{
    return o.status == QLatin1String("sent_out");
}

bool notBilled(const Order& o)
{
    return o.status != QLatin1String("billed");
}

// The tenant's vendors in the store's order, each carrying its id; a shop without any starts from
// a sample lab's name, which it may type over.
bool listVendors(RegisterDialog& d)
{
    QComboBox* box = d.fields().list(Lab);
    for (const Vendor& v : d.face<VaultCore>().getVendors(d.tenant()))
        box->addItem(v.name, v.id);
    if (box->count() == 0) {
        box->setEditText(QStringLiteral("Precision Optical & Specialist Lab"));
        box->lineEdit()->setCursorPosition(0); // the name's start, not its tail, in a narrow box
    }
    return true;
}

bool dispatchable(RegisterDialog&, Order& o)
{
    if (o.customer_name.isEmpty())
        o.customer_name = QStringLiteral("Walk-in Client");
    return true;
}

// The work back from the specialist: its cost owed on a vendor bill, whose number the toast names.
bool receive(RegisterDialog& d, Order& o, QString* posted, QString*)
{
    ExpenseBill bill;
    if (!d.face<VaultCore>().receiveOutworkAndPostVendorBill(d.tenant(), o.id, &bill))
        return false;
    *posted = bill.ref_number;
    return true;
}

// The finished job joins the sale only once its billed state is stored, so it cannot be sold twice;
// the sale keeps its own customer where the order names none.
void loadToSale(RegisterDialog& d, const Order& o)
{
    const PosSaleAccess sale = deskSale(d);
    if (sale.refusedWhileCheckingOut())
        return;
    Order billed = o;
    billed.status = QStringLiteral("billed");
    if (!d.face<VaultCore>().upsertExternalOutworkOrder(d.tenant(), billed)) {
        d.notSaved(QString());
        return;
    }
    PosCartItem line;
    line.item = unstockedCartItem(QStringLiteral("out_") + o.id,
                                  o.item_or_work_description + QStringLiteral(" [") + o.outwork_number + u']',
                                  QStringLiteral("service"));
    line.item.tenant_id = d.tenant();
    line.item.unit_price = o.customer_charge;
    line.item.cost_price = o.vendor_cost;
    line.item.is_taxable = false;
    line.qty = 1;
    sale.addFor(line, o.customer_name.isEmpty() ? sale.customerName() : o.customer_name,
                o.customer_phone.isEmpty() ? sale.customerPhone() : o.customer_phone, QString());
    deskHandsOver(d, QStringLiteral("Outwork Order Loaded to POS"),
                  o.outwork_number + QStringLiteral(" \u00B7 ") + o.customer_name);
}

// clang-format off
constexpr RegisterAction kDispatch{.text = "  Dispatch External Outwork (OUT)"};
constexpr RegisterAction kReceive{.text = " Receive && Post Bill"};
constexpr RegisterAction kLoad{.text = " Load POS", .look = RegisterAction::Look::TableAction};
constexpr RegisterField kInputs[] = {
    {.text = "Customer Name", .label = "Customer:", .column = 1},
    {.text = "+2547XXXXXXXX", .label = "Phone:", .column = 3},
    {.kind = FieldKind::Editable, .label = "Specialist Vendor:", .row = 1, .column = 1, .minimumWidth = 340},
    // A row of its own, across the card: the specification's hint shows whole.
    {.text = "Item / Outwork Specification (e.g. Progressive Photochromic Lens Glazing / Crankshaft Regrind)",
     .label = "Outwork Spec:", .row = 2, .column = 1, .columnSpan = 3, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .text = "", .label = "Vendor Cost:", .row = 3, .column = 1, .maximum = 999999999,
     .start = 2500},
    // Kept to the width its figures need, so the lab's name beside it shows whole.
    {.kind = FieldKind::Money, .text = "", .label = "Customer Charge:", .row = 3, .column = 3, .maximum = 999999999,
     .start = 4500, .maximumWidth = 150},
    {.kind = FieldKind::Date, .row = 3, .column = 3, .start = 2, .dateFormat = "dd MMM yyyy", .caption = "Due Back"},
    {.kind = FieldKind::Action, .row = 3, .column = 3, .action = &kDispatch}};
constexpr int kRequired[] = {Job};
constexpr RecordBinding<Order> kBindings[] = {
    {Customer, &Order::customer_name}, {Phone, &Order::customer_phone},
    {Lab, &Order::specialist_vendor_name, RecordRead::Shown}, {Job, &Order::item_or_work_description},
    {Cost, &Order::vendor_cost}, {Charge, &Order::customer_charge}, {Due, &Order::expected_return_date},
    {RecordSource::Currency, &Order::currency}};
constexpr RecordColumn<Order> kColumns[] = {
    {{"Outwork #"}, {.member = &Order::outwork_number, .look = CellLook::Number}},
    // The customer and lab columns start narrower than their longest names (which wrap), so the
    // work described keeps the spare width.
    {{"Customer & Specialist Lab", ColumnFit::Width, 210}, {.text = [](const Order& o) {
         return o.customer_name + QStringLiteral("\nLab: ") + o.specialist_vendor_name; }}},
    {{"Work Description", ColumnFit::Stretch}, {.text = [](const Order& o) {
         return o.item_or_work_description + QStringLiteral("\nDue: ") + o.expected_return_date; }}},
    {{"Cost / Price / Margin"}, {.text = [](const Order& o) {
         return QStringLiteral("Cost %1 \u00B7 Charge %2\nMargin: %3 %4")
             .arg(desk_kit::wholeFigure(o.vendor_cost), desk_kit::wholeFigure(o.customer_charge), o.currency, desk_kit::wholeFigure(o.customer_charge - o.vendor_cost)); }}},
    {{"Status & Bill", ColumnFit::Width, 200}, {.text = [](const Order& o) {
         return sentOut(o) ? QStringLiteral("SENT OUT TO LAB")
                           : QStringLiteral("RETURNED \u00B7 ") + (o.bill_ref_number.isEmpty() ? QStringLiteral("Ready")
                                                                                                : o.bill_ref_number); },
     .look = CellLook::Status, .colourOf = [](const Order& o) { return sentOut(o) ? "#D97706" : "#059669"; }}},
    {{"Actions", ColumnFit::Actions}, {}, RecordSteps::Buttons::Packed}};
constexpr RecordAction<Order> kActions[] = {
    {.button = &kDispatch, .required = kRequired, .missing = "Describe the item or external lab work.",
     .missingTitle = "Missing Outwork Spec", .prepare = &dispatchable,
     .save = &VaultCore::upsertExternalOutworkOrder, .fallback = desk_kit::kNotStored,
     .doneTitle = {"Outwork Dispatched \u2014 %1", &Order::outwork_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Order& o) {
         return o.specialist_vendor_name + QStringLiteral(" \u00B7 Margin ")
             + industry::money(o.customer_charge - o.vendor_cost, o.currency, 2); }}},
    {.button = &kReceive, .column = Actions, .offered = &sentOut, .keepRows = true, .post = &receive,
     .fallback = desk_kit::kNotStored, .doneTitle = {"Outwork Returned \u2014 %1", &Order::outwork_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Order&, const QString& bill) {
         return bill.isEmpty() ? QStringLiteral("Ready for customer collection")
                               : QStringLiteral("Posted Vendor A/P ") + bill; }}},
    {.button = &kLoad, .column = Actions, .offered = &notBilled, .own = &loadToSale}};
constexpr int kStretch[] = {1, 1, 3, 2};
// clang-format on

} // namespace outwork_desk

constinit const RecordRegister<ExternalOutworkOrder> kExternalOutworkDesk{
    .frame = industry::cardFrame(
        {.minimum = {940, 640},
         // Six columns of two-line cells and two row buttons: opened wide enough that the work
         // keeps its room and five orders show.
         .open = {1320, 760},
         .headerText = "External Specialist Lab / Workshop Outwork (Optical, Machining, Embroidery, Motherboard Repair)",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = outwork_desk::kInputs, .spacing = 10,
                  .columnStretch = outwork_desk::kStretch},
         .rowHeight = 46,
         .family = &FamilyRegistry::externalOutworkOrders}),
    .columns = outwork_desk::kColumns,
    .form = outwork_desk::kBindings,
    .actions = outwork_desk::kActions,
    .records = &VaultCore::getExternalOutworkOrders,
    .prepare = &outwork_desk::listVendors};

ZUVENIKA_DESK_RUN(kExternalOutworkDesk);

} // namespace zuvenika
