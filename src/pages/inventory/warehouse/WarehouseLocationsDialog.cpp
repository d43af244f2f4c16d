#include "pages/inventory/warehouse/WarehouseLocationsDialog.h"

#include "store/VaultDatabase.h"
#include "store/families/warehouse/WarehouseLocation.h"
#include "store/items/InventoryItem.h"
#include "store/stock/StockTransferRecord.h"
#include "ui/theme/IconFont.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace zuvenika {

namespace {

RegisterFrame locationsFrame()
{
    RegisterFrame f;
    f.title = QStringLiteral("Multi-Warehouse / Store Locations & Inter-Location Stock Balances (LOC)");
    f.minWidth = 940;
    f.minHeight = 650;
    f.top = 22;
    f.header = RegisterFrame::Header::TitleRow;
    f.headerText = QStringLiteral(
        "Multi-Warehouse / Store Locations, Cold Rooms & Inter-Location Stock Transfers");
    // The location columns come with the refresh.
    f.columns = {QStringLiteral("Product & SKU"), QStringLiteral("Total Catalog Stock"), QStringLiteral("Unit")};
    f.stretchColumn = 0;
    return f;
}

// The two first locations exist before anything of the register is read.
RegisterFrame seededLocationsFrame(VaultDatabase& db)
{
    db.ensureDefaultWarehouseLocations(db.currentTenantId());
    return locationsFrame();
}

// Fills a list with the locations (code, name, the default's mark; data the id) and selects the
// remembered id again when it is still there.
void fillLocations(QComboBox* list, const std::vector<WarehouseLocation>& locations, int preferred,
                   const QVariant& remembered)
{
    list->clear();
    for (const WarehouseLocation& l : locations)
        list->addItem(l.location_code + QStringLiteral(" \u2014 ") + l.name
                          + (l.is_default ? QStringLiteral(" (Default)") : QString()),
                      l.id);
    if (preferred < list->count())
        list->setCurrentIndex(preferred);
    const int again = remembered.isValid() ? list->findData(remembered) : -1;
    if (again >= 0)
        list->setCurrentIndex(again);
}

} // namespace

WarehouseLocationsDialog::WarehouseLocationsDialog(VaultDatabase& db, QWidget* page)
    : shell(seededLocationsFrame(db), db, page)
{
    shell.headerLabel()->setObjectName(QStringLiteral("CardTitle"));
    newLocation = shell.makeActionButton(QStringLiteral("  + New Location / Store"), 0xF067, &shell);
    newLocation->setObjectName(QString());
    newLocation->setIcon(IconFont::icon(0xF067, QColor(QStringLiteral("#4F46E5")), 12));
    shell.headerRow()->addWidget(newLocation);
    QObject::connect(newLocation, &QPushButton::clicked, &shell, [this] { addLocation(); });
    buildForm();
    // Unreadable locations or quantities are never written over: nothing is offered to change them.
    const bool unreadableList = shell.warnIfUnreadable(QStringLiteral("warehouse_locations_"));
    if (shell.warnIfUnreadable(QStringLiteral("warehouse_stock_")) || unreadableList) {
        newLocation->setEnabled(false);
        transferButton->setEnabled(false);
    }
    shell.setRefill([this] { refresh(); });
    shell.fitOpeningSize(QSize(1240, 700));
}

void WarehouseLocationsDialog::run(VaultDatabase& db, QWidget* page)
{
    if (!RegisterDialog::storeReady(&db))
        return;
    WarehouseLocationsDialog locations(db, page);
    locations.shell.run();
}

void WarehouseLocationsDialog::buildForm()
{
    QFrame* card = shell.addFormPanel(RegisterDialog::Panel::CardGrid);
    auto* grid = static_cast<QGridLayout*>(card->layout());
    grid->setSpacing(10);
    const auto label = [&](const char* text, int row, int column) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), card), row, column);
    };
    label("From Location:", 0, 0);
    from = new QComboBox(card);
    to = new QComboBox(card);
    product = new QComboBox(card);
    // Long names are cut in the closed list rather than widening the form.
    for (QComboBox* list : {from, to, product}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(list == product ? 22 : 30);
    }
    grid->addWidget(from, 0, 1);
    label("To Location:", 0, 2);
    grid->addWidget(to, 0, 3);
    label("Product:", 1, 0);
    grid->addWidget(product, 1, 1);
    label("Qty:", 1, 2);
    qty = RegisterDialog::numberBox(0.01, 1000000, 1, 2, card);
    reason = new QLineEdit(card);
    reason->setMinimumWidth(160);
    reason->setPlaceholderText(
        QStringLiteral("Transfer reason / requisition ref (e.g. Restock front counter shelf)..."));
    transferButton = shell.makeActionButton(QStringLiteral("  Transfer Between Locations"), 0xF362, card);
    QObject::connect(transferButton, &QPushButton::clicked, &shell, [this] { transfer(); });
    transferButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout;
    row->addWidget(qty);
    row->addWidget(reason, 1);
    row->addWidget(transferButton);
    grid->addLayout(row, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 3);
}

void WarehouseLocationsDialog::refresh()
{
    const std::vector<WarehouseLocation> locations = shell.store().getWarehouseLocations(shell.tenant());
    const QList<InventoryItem> items = shell.store().getInventoryItems(shell.tenant(), true);
    const QVariant fromId = from->currentData();
    const QVariant toId = to->currentData();
    const QVariant itemId = product->currentData();
    fillLocations(from, locations, 0, fromId);
    fillLocations(to, locations, 1, toId);
    product->clear();
    for (const InventoryItem& it : items)
        product->addItem(it.name + QStringLiteral(" (") + QString::number(it.stock_qty, 'f', 1) + u' ' + it.unit
                             + u')',
                         it.id);
    if (const int again = itemId.isValid() ? product->findData(itemId) : -1; again >= 0)
        product->setCurrentIndex(again);

    QTableView* table = shell.table();
    const int columns = int(locations.size()) + 3;
    QStringList headers{QStringLiteral("Product & SKU"), QStringLiteral("Total Catalog Stock")};
    for (const WarehouseLocation& l : locations)
        headers << l.location_code + u'\n' + l.name;
    headers << QStringLiteral("Unit");
    shell.rows()->setColumns(headers);
    // The frame's header is one line high: a location's heading has two.
    table->horizontalHeader()->setFixedHeight(2 * table->fontMetrics().height() + 24);
    for (int c = 0; c < columns; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, c == 0 ? QHeaderView::Stretch
                                                                  : QHeaderView::ResizeToContents);
    // Each row reads what the locations hold of its item when it is first shown.
    shell.setRows(int(items.size()), [this, locations, items, columns](int r, RegisterRow& row) {
        const InventoryItem& it = items[r];
        row.setRecordNumber(it.sku.isEmpty() ? it.name : it.name + QStringLiteral(" [") + it.sku + u']');
        row.setCell(1, QString::number(it.stock_qty, 'f', 2));
        for (int l = 0; l < int(locations.size()); ++l) {
            const double held = shell.store().getLocationStockQty(shell.tenant(), locations[std::size_t(l)].id, it.id);
            const QString text = QString::number(held, 'f', 2);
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
    bool ok = false;
    const QString name = QInputDialog::getText(&shell, QStringLiteral("New Warehouse / Store Location"),
                                               QStringLiteral("Location Name (e.g. Cold Room A, Upstairs Store, "
                                                              "Westlands Branch):"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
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
    if (!shell.store().upsertWarehouseLocation(shell.tenant(), location)) {
        shell.notSaved(QString());
        return;
    }
    shell.refill();
    shell.notify(QStringLiteral("Location Created \u2014 ") + location.location_code, location.name);
}

void WarehouseLocationsDialog::transfer()
{
    if (!shell.mayWrite())
        return;
    StockTransferRecord moved;
    QString error;
    if (!shell.store().transferBetweenLocations(shell.tenant(), from->currentData().toString(),
                                                to->currentData().toString(), product->currentData().toString(),
                                                qty->value(), reason->text().trimmed(), &moved, &error)) {
        shell.warn(QStringLiteral("Transfer Blocked"), error.isEmpty() ? QStringLiteral("Unable to transfer stock.") : error);
        return;
    }
    reason->clear();
    shell.refill();
    shell.notify(QStringLiteral("Location Transfer Logged \u2014 ") + moved.transfer_number,
                 moved.from_branch + QStringLiteral(" \u2192 ") + moved.to_branch);
}

} // namespace zuvenika
