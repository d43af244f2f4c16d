/*
 * Describes the consignment loadout register as constant tables: the form's fields, their bindings
 * to the record, the list's columns and the two actions, joined in one register at the end. When
 * it opens, prepareLoadouts() fills the product list and wires the price to it. A dispatch takes
 * the bound form values, needs a party name and goes to the store. A row that is still open offers
 * reconcile(), which gathers all its answers before it makes a single store call. The direction
 * and status strings decide how a row reads and which of these steps apply to it.
 */
#include "pages/inventory/stock/ConsignmentLoadoutDialog.h"

#include "core/MoneyText.h"
#include "pages/inventory/stock/StockRegisterCatalogue.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Loadout = ConsignmentLoadout;

// This value is stored as the direction and compared again in the columns, in reconcile() and in
// startingPrice(). Those places test for this one value, so any other direction is treated as an
// outward loadout.
constexpr const char* kInwardSupplier = "inward_supplier";

constexpr RegisterChoice kLoadoutDirections[] = {{"Outward Field Agent / Van Loadout", "outward_agent"},
                                                 {"Inward Supplier Consignment Stock", kInwardSupplier}};
// The form's action field and the entry in kLoadoutActions both point at this object, which ties
// the button to what it does.
constexpr RegisterAction kLoadoutDispatch{.text = "  + Dispatch Loadout", .glyph = 0xF0D1, .glyphSize = 13};
constexpr RegisterAction kLoadoutReconcile{.text = " Reconcile", .height = 30};
// The ways an agent hands over the day's takings, cash (the van's usual) first.
constexpr RegisterChoice kRemittedWays[] = {{"Cash"}, {"M-Pesa"}, {"Bank Transfer"}, {"Card"}};

// The names stand in the order of the entries in kLoadoutFields. A field added or moved there has
// to be added or moved here too, as the bindings and prepareLoadouts() address the boxes by these
// names.
enum class LoadoutField : int { Direction, Party, Phone, Route, Product, Quantity, Price, Dispatch };
constexpr RegisterField kLoadoutFields[] = {
    {.kind = FieldKind::Choice, .label = "Direction:", .row = 0, .choices = kLoadoutDirections},
    {.kind = FieldKind::Text, .text = "Sales Agent or Supplier Name *", .row = 0, .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Phone (optional)", .row = 0},
    {.kind = FieldKind::Text, .text = "Van Reg / Route (e.g. KDA 123X \u00B7 Westlands)", .row = 0, .stretch = 1,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Records, .label = "Item:", .row = 1, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Quantity: ", .row = 1, .minimum = 1, .maximum = 1000000, .start = 20},
    {.kind = FieldKind::Money, .text = "Unit Price ", .row = 1, .maximum = 100000000},
    {.kind = FieldKind::Action, .row = 1, .action = &kLoadoutDispatch}};
// The currency has no box in the form; it comes from the register itself.
constexpr RecordBinding<Loadout> kLoadoutBindings[] = {
    {LoadoutField::Direction, &Loadout::direction}, {LoadoutField::Party, &Loadout::party_name},
    {LoadoutField::Phone, &Loadout::party_phone}, {LoadoutField::Route, &Loadout::vehicle_or_route},
    {LoadoutField::Product, &Loadout::item_id}, {LoadoutField::Quantity, &Loadout::loaded_qty},
    {LoadoutField::Price, &Loadout::unit_price}, {RecordSource::Currency, &Loadout::currency}};

// The columns and the Reconcile button share this test, so a row's texts and its button agree on
// its state. Any status other than this exact string counts as still out.
bool reconciled(const Loadout& l)
{
    return l.status == QLatin1String("reconciled");
}

// The button column is the sixth, index 5, and the Reconcile action names it by that number; a
// column put in before it shifts the number.
constexpr RecordColumn<Loadout> kLoadoutColumns[] = {
    {{"CSG #"}, {.member = &Loadout::consignment_number, .look = CellLook::Number}},
    {{"Type & Agent / Supplier", ColumnFit::Stretch}, {.text = [](const Loadout& l) {
        return (l.direction == QLatin1String(kInwardSupplier) ? QStringLiteral("[SUPPLIER] ") : QStringLiteral("[VAN AGENT] "))
            + l.party_name + (l.vehicle_or_route.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + l.vehicle_or_route); }}},
    // the agent and the product share the spare width
    {{"Product & Loaded", ColumnFit::Stretch}, {.text = [](const Loadout& l) {
        return QStringLiteral("%1 (%2 %3 @ %4)").arg(l.item_name, QString::number(l.loaded_qty, 'f', 1), l.unit, moneyText(l.unit_price)); }}},
    {{"Sold / Returned"}, {.text = [](const Loadout& l) {
        return !reconciled(l) ? QStringLiteral("Out in Field")
                              : QStringLiteral("Sold %1 \u00B7 Ret %2").arg(QString::number(l.sold_qty, 'f', 1), QString::number(l.returned_qty, 'f', 1)); }}},
    {{"Settlement & Shortage"}, {.text = [](const Loadout& l) {
        // An open loadout shows what it should bring in: 20 loaded at 150 read as 3,000 expected.
        // Once reconciled, a shortage of up to 0.01 counts as balanced, so a rounding remainder
        // isn't reported as missing cash.
        return !reconciled(l) ? QStringLiteral("Expected ") + moneyText(l.loaded_qty * l.unit_price, {.currency = l.currency})
            : l.shortage_amount > 0.01 ? QStringLiteral("%1 \u00B7 SHORT %2 %3").arg(l.settlement_doc_number, l.currency, moneyText(l.shortage_amount))
                                       : l.settlement_doc_number + QStringLiteral(" \u00B7 Balanced"); },
                                 .look = CellLook::Status, .colourOf = [](const Loadout& l) -> const char* {
        // Uses the same 0.01 limit as the text above, so a row marked SHORT is the one in red. The
        // two limits have to change together.
        return !reconciled(l) ? nullptr : l.shortage_amount > 0.01 ? "#DC2626" : "#059669"; }}},
    {{"Action", ColumnFit::Buttons, 132}}};

// The returned quantity and the cash remitted, asked for in turn; either cancelled, nothing moves.
void reconcile(RegisterDialog& d, const Loadout& l)
{
    bool ok = false;
    // The input is held between 0 and the loaded quantity, which keeps the sold quantity from
    // being entered as negative.
    const double returned = QInputDialog::getDouble(
        &d, QStringLiteral("Reconcile Unsold Return \u2014 ") + l.consignment_number,
        QStringLiteral("Enter UNSOLD %1 returned to store out of %2 %1 loaded:").arg(l.unit, QString::number(l.loaded_qty, 'f', 2)),
        0, 0, l.loaded_qty, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    // With 20 loaded at 150 and 5 returned, 15 were sold and 2,250 is expected. The next prompt
    // starts at 2,250 and accepts 0 to 104,500, twice the expected sum plus 100,000, so there is
    // room to enter an amount even when nothing was sold.
    const double sold = l.loaded_qty - returned;
    const double expected = std::max(sold * l.unit_price, 0.0);
    const double remitted = QInputDialog::getDouble(
        &d, QStringLiteral("Cash / Settlement Remitted \u2014 ") + l.consignment_number,
        QStringLiteral("Sold %1 %2 = Expected %3 %4.\nEnter actual cash / M-Pesa remitted:")
            .arg(QString::number(sold, 'f', 2), l.unit, l.currency, moneyText(expected)),
        expected, 0, expected * 2 + 100000, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    // What an agent sold is receipted the way the takings came in; a supplier's stock moves none.
    QString way;
    // When everything came back, or for a supplier's consignment, the question is skipped and way
    // goes to the store empty. Where it is asked, an empty answer means it was cancelled, so the
    // two cases must not be merged.
    if (l.direction != QLatin1String(kInwardSupplier) && sold > 0.0005) {
        way = d.askChoice(QStringLiteral("Settlement Received \u2014 ") + l.consignment_number,
                          QStringLiteral("%1 %2 remitted by %3, received by:").arg(l.currency, moneyText(remitted), l.party_name),
                          kRemittedWays);
        if (way.isEmpty())
            return;
    }
    FinancialDocument document;
    // The first write of the whole exchange: each prompt above can still be cancelled without
    // leaving a trace. The store fills document, and an empty number in it after success means
    // there is no posting to name in the notice.
    if (!d.face<VaultCore>().reconcileConsignmentLoadout(d.tenant(), l.id, returned, remitted, way, &document)) {
        // The store gives no reason: the loadout stays open and nothing moved.
        d.notSaved(QString());
        return;
    }
    d.refill();
    d.notify(QStringLiteral("Consignment Reconciled \u2014 ") + l.consignment_number,
             document.doc_number.isEmpty() ? QStringLiteral("Unsold stock returned to store.") : QStringLiteral("Posted ") + document.doc_number);
}

// Dispatch takes its record from the form, while Reconcile works on the record of its row and has
// a function of its own because it needs several prompts.
constexpr RecordAction<Loadout> kLoadoutActions[] = {
    {.button = &kLoadoutDispatch, .prepare = [](RegisterDialog& d, Loadout& l) {
         // Returning false stops the dispatch before the store is called; the focus moves to the
         // party box so the user can type the name at once.
         if (!l.party_name.isEmpty())
             return true;
         d.fields().edit(LoadoutField::Party)->setFocus();
         d.warn(QStringLiteral("Party Required"), QStringLiteral("Enter the Field Agent or Supplier name."));
         return false; },
     .saveWithError = &VaultCore::dispatchConsignmentLoadout, .refusedTitle = "Dispatch Blocked",
     .fallback = "Could not dispatch loadout.", .doneTitle = {"Dispatched \u2014 %1", &Loadout::consignment_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Loadout& l) { return l.party_name + QStringLiteral(" \u00B7 ") + l.item_name; }}},
    {.button = &kLoadoutReconcile, .column = 5, .offered = [](const Loadout& l) { return !reconciled(l); },
     .doneText = "Reconciled", .own = reconcile}};

// The price a loadout of the item starts at: its cost price for a supplier's consignment (when
// above 0.01), else its retail price.
double startingPrice(const InventoryItem& item, const QString& direction)
{
    // With a cost of 80 and a retail price of 120, a supplier's consignment starts at 80 and a van
    // loadout at 120. With no cost recorded, both start at 120.
    return direction == QLatin1String(kInwardSupplier) && item.cost_price > 0.01 ? item.cost_price : item.unit_price;
}

// The products of the catalogue; choosing one sets the price (the direction alone leaves it).
bool prepareLoadouts(RegisterDialog& d)
{
    // Needs at least one product. Without it the function ends here, before the price is set or
    // any signal is connected.
    if (!StockRegisterCatalogue::fill(d, LoadoutField::Product, 1, "Catalog Empty",
                                      "Add at least one product before dispatching a van loadout or consignment.",
                                      [](const RegisterDialog& r, const InventoryItem& it) {
                                          return QStringLiteral("%1 (%2 %3 in stock \u00B7 %4 %5)")
                                              .arg(it.name, QString::number(it.stock_qty, 'f', 1), it.unit, r.currency(), moneyText(it.unit_price)); }))
        return false;
    QComboBox* product = d.fields().list(LoadoutField::Product);
    // The item is looked up in the store at each choice, so the price is the current one even
    // though the list's texts date from the opening. With nothing selected, or an item that is no
    // longer found, the price box keeps its value.
    const auto priced = [&d, product](bool byDirection) {
        InventoryItem item;
        if (product->currentIndex() >= 0 && d.face<VaultCore>().findInventoryItem(d.tenant(), product->currentData().toString(), &item))
            d.fields().number(LoadoutField::Price)->setValue(
                byDirection ? startingPrice(item, d.fields().text(LoadoutField::Direction)) : item.unit_price);
    };
    // Called directly because the list was filled before the connection below exists. This opening
    // price is the retail price whatever the direction; later product choices go through
    // startingPrice().
    priced(false);
    QObject::connect(product, &QComboBox::currentIndexChanged, &d, [priced] { priced(true); });
    return true;
}

} // namespace

// The header's extern declaration gives this constant external linkage; without that include a
// constexpr object would be private to this source file and its users would not link. The tables
// it refers to are namespace-scope constants, so they live as long as it does.
constexpr RecordRegister<Loadout> kConsignmentLoadoutRegister{
    .frame = {.minimum = {980, 640},
              .open = {1240, 680}, // wider than its minimum, so agents and products have room
              .opening = RegisterFrame::Opening::Fit, .spacing = 14, .header = RegisterFrame::Header::Badge,
              .headerText = "Field-Agent / Van-Sales Loadout & Supplier Consignment",
              .captionText = "Dispatch morning stock to field sales vans/agents or receive inward supplier consignment stock "
                             "\u2014 then reconcile unsold returns, automatic receipts/bills & cash shortages.",
              .badgeGlyph = 0xF0D1, .titleWraps = true, .accent = "#0D9488",
              .form = {.fields = kLoadoutFields, .top = 14, .bottom = 14, .spacing = 8}, .rowHeight = 46,
              .family = &FamilyRegistry::consignmentLoadouts},
    .columns = kLoadoutColumns, .form = kLoadoutBindings, .actions = kLoadoutActions,
    .shared = &VaultCore::sharedConsignmentLoadouts, .opens = RecordSteps::storeOpen, .prepare = prepareLoadouts};

} // namespace zuvenika
