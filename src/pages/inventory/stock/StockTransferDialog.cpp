/*
 * Collects one stock transfer from a small form and a table of quantities, then hands it to the
 * database as a single record. The constructor lays out the form, the table, the note option and
 * the button in that order, and later steps rely on widgets made by earlier ones. Row r of the
 * table, items[r] and quantities[r] stand for the same product throughout, so the table must keep
 * its row order. complete() runs the checks, builds the record, asks through askToComplete() and
 * stores it; only a successful store fills done and accepts the dialog.
 */
#include "pages/inventory/stock/StockTransferDialog.h"

#include "core/MoneyText.h"
#include "store/ledger/BooksCurrency.h"
#include "core/PermissionMatrix.h"
#include "pages/inventory/InventoryRegisterTitles.h"
#include "ui/forms/StockSheetKeys.h"
#include "store/VaultDatabase.h"
#include "store/frame/FamilyRegistry.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/forms/LineEditRoom.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/tables/RowsInView.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace zuvenika {

StockTransferDialog::StockTransferDialog(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page)
    : QDialog(page)
    , db(db)
    , items(items)
{
    // The tenant is read once here, so the list of stored transfers and the later write use the
    // same one.
    tenant = db.currentTenantId();
    setWindowTitle(QString::fromUtf8(inventory_row_titles::openStockTransferDialog));
    setMinimumSize(820, 540);
    // This layout has to be installed before buildForm() and buildTable() run: both fetch it
    // through layout() and cast it to QVBoxLayout without a check.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    // Never narrower than its rows once the style has set their fonts.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    buildForm(db.tenantConfig().name);
    buildTable();

    const QList<StockTransferRecord> stored = db.getStockTransfers(tenant);
    if (!stored.isEmpty()) {
        const StockTransferRecord& latest = stored.first();
        // The count is filled first and the three stored texts in one call, so a branch name that
        // itself holds "%3" is printed as typed.
        auto* recent = new QLabel(QStringLiteral("Recent Transfers: %1 (Latest: %2 \u00B7 %3 \u2192 %4)")
                                      .arg(stored.size())
                                      .arg(latest.transfer_number, latest.from_branch, latest.to_branch),
                                  this);
        recent->setObjectName(QStringLiteral("Caption"));
        layout->addWidget(recent);
    }
    note = new QCheckBox(QStringLiteral("Export printable A4 Stock Transfer Note PDF after saving"), this);
    note->setChecked(true);
    layout->addWidget(note);

    QPushButton* ok = RegisterDialog::addOkCancel(*this, layout, QStringLiteral("Complete Stock Transfer"));
    connect(ok, &QPushButton::clicked, this, &StockTransferDialog::complete);
    // Built after buildTable(), which fills quantities; before it, quantities[r] would index an
    // empty list. Each line pairs the two codes of an item with the box of its row, and the 3
    // passed below is the Transfer Qty column.
    QList<StockSheetKeys::Line> lines;
    for (int r = 0; r < items.size(); ++r)
        lines.append({{items[r].sku, items[r].barcode}, items[r].name, items[r].unit, items[r].stock_qty, quantities[r]});
    keys = new StockSheetKeys(this, table, 3, lines, StockSheetKeys::Scan::Focus);

    // A stored list that cannot be read is not taken for an empty one: nothing is offered to write.
    const QString prefix = QString::fromUtf8(FamilyRegistry::stockTransfers.prefix);
    if (db.familyValueUnreadable(prefix, tenant)) {
        ok->setEnabled(false);
        // The toast waits for the event loop, so it is not raised from inside the constructor.
        // With the dialog as context object, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this, prefix] {
            UiKit::showToast(this, QStringLiteral("Records unreadable"),
                             QStringLiteral("Stored records could not be read (%1).").arg(prefix), true);
        });
    }
}

// Reads the check box itself, so it has to be asked while the dialog still exists.
bool StockTransferDialog::wantsNote() const
{
    return note->isChecked();
}

void StockTransferDialog::buildForm(const QString& businessName)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    direction = new QComboBox(this);
    // The second argument is the value kept in the record. askToComplete() compares it with
    // "inbound", so the shown words can change freely but these keys cannot.
    direction->addItem(QStringLiteral("Dispatch Stock OUT to Another Branch / Store"), QStringLiteral("outbound"));
    direction->addItem(QStringLiteral("Receive Stock IN from Warehouse / Branch"), QStringLiteral("inbound"));
    direction->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    notes = new QLineEdit(this);
    notes->setPlaceholderText(QStringLiteral("Driver / Vehicle / Gate-pass notes (optional)"));
    from = new QLineEdit(businessName + QStringLiteral(" \u2014 Main Store"), this);
    to = new QLineEdit(this);
    to->setPlaceholderText(QStringLiteral("e.g. Westlands Branch / Mombasa Road Warehouse"));
    for (QLineEdit* field : {notes, to}) {
        field->setMinimumWidth(260);
        LineEditRoom::holdHintWhole(field);
    }
    grid->addWidget(new QLabel(QStringLiteral("Transfer Type:"), this), 0, 0);
    grid->addWidget(direction, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Notes / Vehicle:"), this), 0, 2);
    grid->addWidget(notes, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("From Location:"), this), 1, 0);
    grid->addWidget(from, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("To Location *:"), this), 1, 2);
    grid->addWidget(to, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
}

// Makes one quantity box per item, in item order, and appends each to quantities. Nothing may sort
// or remove rows afterwards, because complete() pairs boxes and items by index alone.
void StockTransferDialog::buildTable()
{
    table = new QTableWidget(int(items.size()), 4, this);
    table->setHorizontalHeaderLabels({QStringLiteral("Product"), QStringLiteral("Available Stock"),
                                      QStringLiteral("Unit"), QStringLiteral("Transfer Qty")});
    UiKit::styleTable(table, 40);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    for (int r = 0; r < items.size(); ++r) {
        const InventoryItem& item = items[r];
        table->setItem(r, 0, new QTableWidgetItem(item.name));
        table->setItem(r, 1, new QTableWidgetItem(QString::number(item.stock_qty, 'f', 1)));
        table->setItem(r, 2, new QTableWidgetItem(item.unit));
        // With one decimal the smallest quantity above zero is 0.1, which is well over the 0.001
        // limit that complete() tests.
        auto* qty = new TypedNumberBox(table);
        qty->setRange(0, 999999);
        qty->setDecimals(1);
        table->setCellWidget(r, 3, qty);
        quantities.append(qty);
    }
    table->resizeRowsToContents();
    RowsInView::keep(table);
    // The stretch of 1 gives the table the spare height when the dialog grows; the form above it
    // keeps its own.
    static_cast<QVBoxLayout*>(layout())->addWidget(table, 1);
}

// Works from the cheapest refusal to the final write: permission, the sheet's own confirmation,
// destination, at least one line, the question, the store. Each refusal returns before done is
// touched and without closing, so the entries stay for another try.
void StockTransferDialog::complete()
{
    // The short circuit matters: confirmAll() is not reached when the permission is refused.
    if (!UiKit::writeAllowed(db.activePermissions(), QStringLiteral("inventory.stock_adjust"), this)
        || !keys->confirmAll())
        return;
    const QString destination = to->text().trimmed();
    if (destination.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("Destination Required"),
                         QStringLiteral("Enter the receiving branch or location."), true);
        to->setFocus();
        return;
    }
    StockTransferRecord record;
    record.from_branch = from->text().trimmed();
    record.to_branch = destination;
    record.direction = direction->currentData().toString();
    record.notes = notes->text().trimmed();
    for (int r = 0; r < items.size(); ++r) {
        const double qty = quantities[r]->value();
        // Rows left at zero are skipped, so the record holds just the products being moved. With
        // boxes at 0, 2.5 and 0 it gets one line of 2.5.
        if (!(qty > 0.001))
            continue;
        const InventoryItem& item = items[r];
        StockTransferItem line;
        line.item_id = item.id;
        line.sku = item.sku;
        line.name = item.name;
        // An item without a unit keeps the default unit that StockTransferItem starts with.
        line.unit = item.unit.isEmpty() ? line.unit : item.unit;
        line.qty = qty;
        // An item without a cost price is valued at its selling price: cost 0 and price 150 give
        // 150, while cost 90 and price 150 give 90. The question and the printed note both
        // multiply by this figure.
        line.unit_cost = item.cost_price > 0.001 ? item.cost_price : item.unit_price;
        record.items.append(line);
    }
    if (record.items.isEmpty()) {
        UiKit::showToast(this, QStringLiteral("No Items Selected"),
                         QStringLiteral("Enter a transfer quantity greater than zero."), true);
        return;
    }
    if (!askToComplete(record))
        return;
    QString error;
    if (!db.createStockTransfer(tenant, record, &error)) {
        RegisterDialog::showNotSaved(this, error);
        return;
    }
    // Copied only after the store has succeeded, so completed() never shows a transfer that was
    // refused.
    done = record;
    accept();
}

// Sums the lines of the finished record rather than the boxes, so the question names exactly what
// is about to be stored. Lines of 3 at 100 and 1.5 at 40 read as 4.5 units worth 360.
bool StockTransferDialog::askToComplete(const StockTransferRecord& record)
{
    double units = 0;
    double value = 0;
    for (const StockTransferItem& line : record.items) {
        units += line.qty;
        value += line.qty * line.unit_cost;
    }
    // The currency comes from the books, not from the record, and serves only the wording of the
    // question here.
    const QString currency = BooksCurrency::shopCurrency(db);
    const bool inbound = record.direction == QLatin1String("inbound");
    return StockSheetKeys::askToCommit(
        this, QStringLiteral("Complete Stock Transfer"),
        QStringLiteral("%1 %2 line(s), %3 unit(s) worth %4 %5, %6 %7?")
            .arg(inbound ? QStringLiteral("Receive") : QStringLiteral("Dispatch"))
            .arg(record.items.size())
            .arg(QString::number(units, 'f', units == std::floor(units) ? 0 : 1), currency, moneyText(value),
                 inbound ? QStringLiteral("from") : QStringLiteral("to"), record.to_branch),
        QStringLiteral("Complete Stock Transfer"));
}

} // namespace zuvenika
