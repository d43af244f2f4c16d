/*
 * Runs the window for stock locations: a table with one column per location, a form that moves
 * stock between two of them, and a header button that adds a location. The constructor makes sure
 * the default locations exist, keeps pointers to the form's boxes and hands refresh to the shell
 * as its refill. Both addLocation and transfer ask mayWrite first, write through the store, then
 * call refill so that lists and table are read again before the message is shown.
 */
#include "pages/inventory/warehouse/WarehouseLocationsDialog.h"

#include "pages/inventory/InventoryRegisterTitles.h"
#include "store/VaultDatabase.h"
#include "store/families/warehouse/WarehouseLocation.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/stock/StockTransferRecord.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace zuvenika {

namespace {

constexpr RegisterAction kLocationsNew[] = {
    {.text = "  New Location / Store",
     .glyph = 0xF067,
     .glyphColour = "#4F46E5",
     .look = RegisterAction::Look::Plain},
};
// The form's Transfer field points at this object, and the constructor connects that button to
// transfer().
constexpr RegisterAction kLocationsTransfer{.text = "  Transfer Between Locations", .glyph = 0xF362};

// Must keep the order of kLocationFields, since the constructor fetches the boxes by these names.
enum class LocationField : int { From, To, Product, Qty, Reason, Transfer };
using LocationKind = RegisterField::Kind;
// A long name widens its list, which shows its choice whole.
constexpr RegisterField kLocationFields[] = {
    {.kind = LocationKind::Choice, .label = "From Location:", .row = 0, .column = 1, .minimumContents = 30},
    {.kind = LocationKind::Choice, .label = "To Location:", .row = 0, .column = 3, .minimumContents = 30},
    {.kind = LocationKind::Choice, .label = "Product:", .row = 1, .column = 1, .minimumContents = 22},
    {.kind = LocationKind::Figure,
     .label = "Qty:",
     .row = 1,
     .column = 3,
     .minimum = 0.01,
     .maximum = 1000000,
     .start = 1},
    {.kind = LocationKind::Text,
     .text = "Transfer reason / requisition ref",
     .row = 1,
     .column = 3,
     .stretch = 1,
     .minimumWidth = 160},
    {.kind = LocationKind::Action,
     .row = 1,
     .column = 3,
     .width = RegisterField::Width::Fixed,
     .action = &kLocationsTransfer},
};
// Weights of grid columns 0 to 3; columns 2 and 3 hold the destination list above the quantity,
// reason and button.
constexpr int kLocationStretch[] = {1, 1, 3, 3};

// The location columns come with the refresh.
constexpr RegisterColumn kLocationColumns[] = {
    {"Product & SKU", RegisterColumn::Fit::Stretch},
    {"Total Catalog Stock"},
    {"Unit"},
};

// Unreadable locations or quantities are never written over: nothing is offered to change them.
constexpr RegisterFrame kLocationsFrame{
    .title = inventory_row_titles::openWarehouseLocationsDialog,
    .minimum = {940, 650},
    .open = {1240, 700},
    .opening = RegisterFrame::Opening::Fit,
    .margins = {.top = 22},
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Multi-Warehouse / Store Locations, Cold Rooms & Inter-Location Stock Transfers",
    .headerName = "CardTitle",
    .headerActions = kLocationsNew,
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kLocationFields,
             .spacing = 10,
             .columnStretch = kLocationStretch},
    .columns = kLocationColumns,
    .family = &FamilyRegistry::warehouseLocations,
    .alsoFamily = &FamilyRegistry::warehouseStock,
};

// The two first locations exist before anything of the register is read.
const RegisterFrame& seededLocationsFrame(VaultDatabase& db)
{
    // Called from the constructor's initializer list, because the shell is built from the returned
    // frame and the locations have to be there by then. The returned reference is to a constant,
    // so it outlives the dialog.
    db.ensureDefaultWarehouseLocations(db.currentTenantId());
    return kLocationsFrame;
}

// Fills a list with the locations (code, name, the default's mark; data the id) and selects the
// remembered id again when it is still there.
void fillLocations(QComboBox* list, const std::vector<WarehouseLocation>& locations, int preferred,
                   const QVariant& remembered)
{
    // Clearing also drops the current choice, which is why the caller reads the remembered id
    // beforehand.
    list->clear();
    for (const WarehouseLocation& l : locations)
        list->addItem(l.location_code + QStringLiteral(" \u2014 ") + l.name
                          + (l.is_default ? QStringLiteral(" (Default)") : QString()),
                      l.id);
    // The first fallback. With a single location, preferred 1 is out of range and the list stays
    // on the entry Qt selected when it was added.
    if (preferred < list->count())
        list->setCurrentIndex(preferred);
    // An invalid value means the list was empty before, as on the first fill; findData gives -1
    // when the location is gone. In both cases the preferred entry stays.
    const int again = remembered.isValid() ? list->findData(remembered) : -1;
    if (again >= 0)
        list->setCurrentIndex(again);
}

} // namespace

// The lambdas capture this, so the object must stay in place while the shell is in use. Their
// context is the shell, so the connections end with it.
WarehouseLocationsDialog::WarehouseLocationsDialog(VaultDatabase& db, QWidget* page)
    : shell(seededLocationsFrame(db), db, page)
{
    QObject::connect(shell.headerButton(), &QPushButton::clicked, &shell, [this] { addLocation(); });
    const RegisterFormFields& form = shell.fields();
    from = form.list(LocationField::From);
    to = form.list(LocationField::To);
    product = form.list(LocationField::Product);
    qty = form.number(LocationField::Qty);
    reason = form.edit(LocationField::Reason);
    QObject::connect(form.button(LocationField::Transfer), &QPushButton::clicked, &shell, [this] { transfer(); });
    // Each later shell.refill() comes back to refresh() through this.
    shell.setRefill([this] { refresh(); });
}

void WarehouseLocationsDialog::run(VaultDatabase& db, QWidget* page)
{
    // Checked before the dialog is built, since its constructor already writes to the store when
    // it seeds the locations.
    if (!RegisterDialog::storeReady(&db))
        return;
    WarehouseLocationsDialog locations(db, page);
    locations.shell.run();
}

void WarehouseLocationsDialog::refresh()
{
    const std::vector<WarehouseLocation> locations = shell.store().getWarehouseLocations(shell.tenant());
    const QList<InventoryItem> items = shell.store().getInventoryItems(shell.tenant(), true);
    // The three choices are read before their lists are rebuilt, so a refresh after a transfer
    // leaves the user on the same locations and product.
    const QVariant fromId = from->currentData();
    const QVariant toId = to->currentData();
    const QVariant itemId = product->currentData();
    // The lists prefer entries 0 and 1, so that with two or more locations they open on different
    // ones.
    fillLocations(from, locations, 0, fromId);
    fillLocations(to, locations, 1, toId);
    product->clear();
    for (const InventoryItem& it : items)
        product->addItem(it.name + QStringLiteral(" (") + QString::number(it.stock_qty, 'f', 1) + u' ' + it.unit
                             + u')',
                         it.id);
    // Found by id and not by text, because the text holds the stock quantity and may differ after
    // a write.
    if (const int again = itemId.isValid() ? product->findData(itemId) : -1; again >= 0)
        product->setCurrentIndex(again);

    QTableView* table = shell.table();
    // Product, total and unit around the locations: two locations make 5 columns, with the
    // locations at 2 and 3 and the unit at 4. The headers below and the cell numbers in the row
    // function have to follow the same layout.
    const int columns = int(locations.size()) + 3;
    QStringList headers{QStringLiteral("Product & SKU"), QStringLiteral("Total Catalog Stock")};
    for (const WarehouseLocation& l : locations)
        headers << l.location_code + u'\n' + l.name;
    headers << QStringLiteral("Unit");
    // Set on each refresh because a new location adds a column; the resize modes below are then
    // given for the new set.
    shell.rows()->setColumns(headers);
    // The frame's header is one line high: a location's heading has two.
    table->horizontalHeader()->setFixedHeight(2 * table->fontMetrics().height() + 24);
    // Only the product column takes the spare width; the others fit their contents.
    for (int c = 0; c < columns; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch
                                                                  : QHeaderView::ResizeToContents);
    // Each row reads what the locations hold of its item when it is first shown.
    shell.setRows(int(items.size()), [this, locations, items, columns](int r, RegisterRow& row) {
        // The row function runs after refresh has returned, so it holds its own copies of the
        // locations and items; references to the locals would be dangling.
        const InventoryItem& it = items[r];
        row.setRecordNumber(it.sku.isEmpty() ? it.name : it.name + QStringLiteral(" [") + it.sku + u']');
        row.setCell(1, QString::number(it.stock_qty, 'f', 2));
        for (int l = 0; l < int(locations.size()); ++l) {
            // One store call per location for each row shown, which is why the work is left until
            // a row is needed.
            const double held = shell.store().getLocationStockQty(shell.tenant(), locations[std::size_t(l)].id, it.id);
            const QString text = QString::number(held, 'f', 2);
            // The limit matches the two decimals shown: 0.004 prints as 0.00 and stays plain,
            // while 0.01 is coloured as stock held.
            if (held > 0.005)
                row.setStatusCell(2 + l, text, QStringLiteral("#059669"));
            else
                row.setCell(2 + l, text);
        }
        row.setCell(columns - 1, it.unit);
    });
}

void WarehouseLocationsDialog::addLocation()
{
    if (!shell.mayWrite())
        return;
    // Shared by both questions; each call sets it anew, so it is tested after each one.
    bool ok = false;
    const QString name = QInputDialog::getText(&shell, QStringLiteral("New Warehouse / Store Location"),
                                               QStringLiteral("Location Name (e.g. Cold Room A, Upstairs Store, "
                                                              "Westlands Branch):"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    // The name is trimmed first, so one made of spaces ends here just like a cancelled question.
    if (!ok || name.isEmpty())
        return;
    // The list is not editable, so the type is one of these four keys, stored as shown.
    const QString type = QInputDialog::getItem(&shell, QStringLiteral("Location Type"),
                                               QStringLiteral("Select location category:"),
                                               {QStringLiteral("warehouse"), QStringLiteral("shop_floor"),
                                                QStringLiteral("cold_room"), QStringLiteral("branch")},
                                               0, false, &ok);
    if (!ok)
        return;
    WarehouseLocation location;
    location.name = name;
    location.location_type = type;
    // The location's code is not set here; the message below reads it from the same object after
    // the store call.
    if (!shell.store().upsertWarehouseLocation(shell.tenant(), location)) {
        shell.notSaved(QString());
        return;
    }
    // Brings the new location into both lists and adds its column.
    shell.refill();
    shell.notify(QStringLiteral("Location Created \u2014 ") + location.location_code, location.name);
}

void WarehouseLocationsDialog::transfer()
{
    if (!shell.mayWrite())
        return;
    // Filled by the store during the transfer; the message takes the transfer number and both
    // branch names from it.
    StockTransferRecord moved;
    QString error;
    // The lists give ids, not the texts shown. No rule on the stock or the locations is checked
    // here: the store's answer decides, and its error is what the user reads.
    if (!shell.store().transferBetweenLocations(shell.tenant(), from->currentData().toString(),
                                                to->currentData().toString(), product->currentData().toString(),
                                                qty->value(), reason->text().trimmed(), &moved, &error)) {
        // Returning here leaves the reason and the choices as they were, so the user can correct
        // and try again. The general sentence is used only when the store gave no error text.
        shell.warn(QStringLiteral("Transfer Blocked"), error.isEmpty() ? QStringLiteral("Unable to transfer stock.") : error);
        return;
    }
    // Only the reason is emptied; the quantity stays and the refill restores the chosen locations
    // and product, ready for another transfer.
    reason->clear();
    shell.refill();
    shell.notify(QStringLiteral("Location Transfer Logged \u2014 ") + moved.transfer_number,
                 moved.from_branch + QStringLiteral(" \u2192 ") + moved.to_branch);
}

} // namespace zuvenika
