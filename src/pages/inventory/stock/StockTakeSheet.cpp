/*
 * Lets the user count the shelves against the recorded stock and posts the differences. Each item,
 * or each of its variants, becomes a row that keeps the recorded stock, the unit cost and the box
 * for the count. Every change of a box recomputes the variances and the net value from those rows,
 * and committing collects the rows that differ, asks for confirmation and hands them to the store
 * in one call. The table's row numbers are indexes into the row list, so that list must not change
 * once the table is built.
 */
#include "pages/inventory/stock/StockTakeSheet.h"

#include "core/AppConstants.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "pages/inventory/InventoryRegisterTitles.h"
#include "ui/forms/StockSheetKeys.h"
#include "store/VaultDatabase.h"
#include "store/ledger/JournalEntry.h"
#include "store/settings/TenantConfig.h"
#include "ui/QuantityText.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace zuvenika {

namespace {

// The caller has to hand the cell to a table, which then owns it.
QTableWidgetItem* boldCell(const QString& text, const QString& colour)
{
    auto* cell = new QTableWidgetItem(text);
    QFont bold = cell->font();
    bold.setWeight(QFont::Bold);
    cell->setFont(bold);
    cell->setForeground(QColor(colour));
    return cell;
}

} // namespace

// The order of the steps matters: the rows come first, the table makes their count boxes, the key
// handling takes pointers to those boxes, and the closing update() needs the table, the boxes and
// the summary label. The store is held by reference and must outlive the sheet.
StockTakeSheet::StockTakeSheet(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page)
    : QDialog(page)
    , db(db)
{
    tenant = db.currentTenantId();
    currency = db.tenantConfig().base_currency.trimmed();
    if (currency.isEmpty())
        currency = AppConstants::defaultCurrency();
    for (const InventoryItem& item : items)
        addRows(item);

    setWindowTitle(QString::fromUtf8(inventory_row_titles::openStockTakeDialog));
    setMinimumSize(860, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* panelRow = new QHBoxLayout(panel);
    panelRow->setContentsMargins(16, 12, 16, 12);
    auto* guide = new QLabel(QStringLiteral("Enter actual shelf counts below, or scan each item to count it. Variances "
                                            "post automatically to Merchandise Inventory (1200) & COGS (5000)."),
                             panel);
    guide->setWordWrap(true);
    panelRow->addWidget(guide, 1);
    summary = new QLabel(currency + QStringLiteral(" 0.00"), panel);
    summary->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 800; color: #059669;"));
    panelRow->addWidget(summary);
    layout->addWidget(panel);

    notes = new QLineEdit(this);
    notes->setPlaceholderText(QStringLiteral(
        "Audit reference / notes (e.g. Monthly End-of-Day Shelf Audit \u2014 Supervised by Manager)"));
    layout->addWidget(notes);

    buildTable();
    layout->addWidget(table, 1);

    // The doubled ampersand shows as a single one; alone it would mark a keyboard shortcut.
    QPushButton* ok = RegisterDialog::addOkCancel(*this, layout, QStringLiteral("Commit Stock-Take && Post Ledger Adjustment"));
    connect(ok, &QPushButton::clicked, this, &StockTakeSheet::commit);
    QList<StockSheetKeys::Line> lines;
    for (const Row& row : std::as_const(rows))
        lines.append({row.codes, row.label, row.item.unit, row.stock, row.counted});
    // The 2 is the "Counted Qty" column of buildTable().
    keys = new StockSheetKeys(this, table, 2, lines, StockSheetKeys::Scan::AddOne);
    // Counting starts at the first count.
    if (!rows.isEmpty())
        rows.first().counted->setFocus(Qt::OtherFocusReason);
    update();
}

void StockTakeSheet::addRows(const InventoryItem& item)
{
    // Without a cost price the unit cost is 70 % of the selling price: a price of 200 and no cost
    // give 140. Variances are valued at this figure both on screen and in the lines that are
    // committed.
    const double itemCost = item.cost_price > 0.001 ? item.cost_price : item.unit_price * 0.7;
    if (item.variants.isEmpty()) {
        // The count box is null until buildTable() makes it, so nothing may ask for this row's
        // count before then.
        rows.append(Row{item, QString(), item.name, {item.sku, item.barcode}, item.stock_qty, itemCost, 0, nullptr});
        return;
    }
    // The item's stock is the total of its variants: each is counted on its own, at the item's
    // cost as the inventory account values it.
    for (const ProductVariant& v : item.variants)
        rows.append(Row{item, v.id, item.name + QStringLiteral(" \u2014 ") + v.name, {v.sku, v.barcode}, v.stock_qty,
                        itemCost, 0, nullptr});
}

void StockTakeSheet::buildTable()
{
    table = new QTableWidget(int(rows.size()), 5, this);
    table->setHorizontalHeaderLabels({QStringLiteral("Product"), QStringLiteral("System Stock"),
                                      QStringLiteral("Counted Qty"), QStringLiteral("Variance"),
                                      QStringLiteral("Cost Impact")});
    UiKit::styleTable(table, 42);
    // Makes the text cells read-only; the count boxes are widgets of their own and still take
    // input.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    for (int r = 0; r < rows.size(); ++r) {
        Row& row = rows[r];
        table->setItem(r, 0, new QTableWidgetItem(row.label));
        table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("%1 %2").arg(QuantityText::general(row.stock),
                                                                             row.item.unit)));
        row.counted = new TypedNumberBox(table);
        row.counted->setRange(0, 9999999);
        // Set before the value, which the box rounds to its decimals as it takes it.
        row.counted->setDecimals(2);
        row.counted->setValue(row.stock);
        // Read back from the box rather than copied from the stock, because countOf() compares it
        // with the box later: a stock of 2.346 is shown, and remembered here, as 2.35.
        row.shown = row.counted->value();
        // Connected only after the value is set. Setting it can emit the signal, and update() goes
        // through all rows, of which the later ones have no box yet.
        connect(row.counted, &QDoubleSpinBox::valueChanged, this, &StockTakeSheet::update);
        table->setCellWidget(r, 2, row.counted);
    }
}

// With a stock of 2.346 shown as 2.35, an untouched box gives 2.346 and thus no variance, while
// typing 2.40 gives 2.40. Typing 2.35 again also counts as untouched.
double StockTakeSheet::countOf(const Row& row)
{
    // The box holds two decimals: a stock of more, left as it was, is counted as it stands.
    const double value = row.counted->value();
    return value == row.shown ? row.stock : value;
}

// The margin absorbs floating-point noise and is smaller than the box's step of two decimals: a
// stock of 10 counted as 9.99 is still an adjustment. The display and the commit both use this
// test, so they agree on which rows changed.
bool StockTakeSheet::adjusted(const Row& row)
{
    return std::abs(countOf(row) - row.stock) > 0.001;
}

// Recomputes every row rather than just the edited one, so the totals can't drift. A stock of 10
// counted as 8 at a unit cost of 140 gives a variance of -2 and an impact of -280.
void StockTakeSheet::update()
{
    int changed = 0;
    double net = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const double variance = countOf(row) - row.stock;
        const bool isAdjusted = adjusted(row);
        const double impact = variance * row.unitCost;
        // Rows within the margin stay out of the net, which keeps it equal to the sum commit()
        // makes from the collected lines.
        if (isAdjusted) {
            ++changed;
            net += impact;
        }
        // Only the plus is added by hand; a negative number brings its own minus.
        const QString varianceText = isAdjusted ? (variance > 0 ? QStringLiteral("+") : QString())
                + QString::number(variance, 'f', 1) + u' ' + row.item.unit
                                                : QStringLiteral("Exact");
        const QString varianceColour = !isAdjusted ? QStringLiteral("#64748B")
            : variance > 0                         ? QStringLiteral("#059669")
                                                   : QStringLiteral("#DC2626");
        // The table deletes the cell it held here before, so replacing it on each change leaks
        // nothing.
        table->setItem(r, 3, boldCell(varianceText, varianceColour));
        const QString impactText = std::abs(impact) <= 0.01
            ? QStringLiteral("\u2014")
            : (impact > 0 ? QStringLiteral("+") : QString()) + moneyText(impact, {.currency = currency});
        auto* impactCell = new QTableWidgetItem(impactText);
        impactCell->setForeground(QColor(impact < -0.01 ? "#DC2626" : "#059669"));
        table->setItem(r, 4, impactCell);
    }
    summary->setText(QStringLiteral("%1 item(s) adjusted \u00B7 Net %2 %3").arg(changed).arg(currency, moneyText(net)));
    // Green also covers a net of zero, as when a gain of 280 and a loss of 280 cancel out; the
    // count of adjusted items still shows both.
    summary->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 800; color: %1;")
                               .arg(net < -0.01 ? QStringLiteral("#DC2626") : QStringLiteral("#059669")));
}

QList<StockCountLine> StockTakeSheet::countedLines() const
{
    QList<StockCountLine> lines;
    for (const Row& row : rows) {
        if (!adjusted(row))
            continue;
        StockCountLine line;
        line.item_id = row.item.id;
        line.variant_id = row.variantId;
        line.sku = row.item.sku;
        line.name = row.label;
        // An item without a unit keeps the one a new line starts with.
        line.unit = row.item.unit.isEmpty() ? line.unit : row.item.unit;
        line.system_qty = row.stock;
        line.counted_qty = countOf(row);
        line.unit_cost = row.unitCost;
        lines.append(line);
    }
    return lines;
}

void StockTakeSheet::commit()
{
    // The permission is tested first, so without it confirmAll() isn't run; a refusal from either
    // leaves the sheet open.
    if (!UiKit::writeAllowed(db.activePermissions(), QLatin1String(kWriteKey), this) || !keys->confirmAll())
        return;
    const QList<StockCountLine> lines = countedLines();
    QWidget* page = parentWidget();
    // Nothing differs, so the store isn't called and the notes aren't saved.
    if (lines.isEmpty()) {
        accept();
        UiKit::showToast(page, QStringLiteral("Stock Verified Exact"),
                         QStringLiteral("All physical counts matched system stock \u2014 no variance adjustment needed."));
        return;
    }
    double net = 0;
    for (const StockCountLine& line : lines)
        net += (line.counted_qty - line.system_qty) * line.unit_cost;
    if (!StockSheetKeys::askToCommit(
            this, QStringLiteral("Commit Stock-Take"),
            QStringLiteral("Set the counted stock of %1 item(s), net variance %2 %3, and post it to the ledger?")
                .arg(lines.size())
                .arg(currency, moneyText(net)),
            QStringLiteral("Commit Stock-Take")))
        return;
    JournalEntry journal;
    QString error;
    // On failure the sheet stays open with its counts, so the user can try again.
    if (!db.commitPhysicalStockTake(tenant, lines, notes->text(), &journal, &error)) {
        RegisterDialog::showNotSaved(this, error);
        return;
    }
    // The page rebuilds once from the store's change signal.
    accept();
    // Shown on the page because the sheet has just closed. The ledger number is mentioned only
    // when the store filled one in.
    UiKit::showToast(page, QStringLiteral("Stock-Take Committed"),
                     journal.entry_number.isEmpty()
                         ? QStringLiteral("Updated %1 item(s).").arg(lines.size())
                         : QStringLiteral("Updated %1 item(s) \u00B7 Posted Ledger %2").arg(lines.size()).arg(journal.entry_number));
}

} // namespace zuvenika
