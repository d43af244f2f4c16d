#include "pages/inventory/stock/StockTakeSheet.h"

#include "core/AppConstants.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "pages/inventory/InventoryRegisterTitles.h"
#include "store/VaultDatabase.h"
#include "store/ledger/JournalEntry.h"
#include "store/settings/TenantConfig.h"
#include "store/stock/StockCountLine.h"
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

StockTakeSheet::StockTakeSheet(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page)
    : QDialog(page)
    , db(db)
{
    tenant = db.currentTenantId();
    currency = db.tenantConfig().base_currency.trimmed();
    if (currency.isEmpty())
        currency = AppConstants::defaultCurrency();
    for (const InventoryItem& item : items)
        rows.append(Row{item, item.cost_price > 0.001 ? item.cost_price : item.unit_price * 0.7, 0, nullptr});

    setWindowTitle(QString::fromUtf8(inventory_row_titles::openStockTakeDialog));
    setMinimumSize(860, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* panelRow = new QHBoxLayout(panel);
    panelRow->setContentsMargins(16, 12, 16, 12);
    auto* guide = new QLabel(QStringLiteral("Enter actual shelf counts below. Variances post automatically to "
                                            "Merchandise Inventory (1200) & COGS (5000)."),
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

    QPushButton* ok = RegisterDialog::addOkCancel(*this, layout, QStringLiteral("Commit Stock-Take && Post Ledger Adjustment"));
    connect(ok, &QPushButton::clicked, this, &StockTakeSheet::commit);
    update();
}

void StockTakeSheet::buildTable()
{
    table = new QTableWidget(int(rows.size()), 5, this);
    table->setHorizontalHeaderLabels({QStringLiteral("Product"), QStringLiteral("System Stock"),
                                      QStringLiteral("Counted Qty"), QStringLiteral("Variance"),
                                      QStringLiteral("Cost Impact")});
    UiKit::styleTable(table, 42);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    for (int r = 0; r < rows.size(); ++r) {
        Row& row = rows[r];
        table->setItem(r, 0, new QTableWidgetItem(row.item.name));
        table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("%1 %2").arg(QuantityText::general(row.item.stock_qty),
                                                                             row.item.unit)));
        row.counted = new TypedNumberBox(table);
        row.counted->setRange(0, 9999999);
        row.counted->setDecimals(2);
        row.counted->setValue(row.item.stock_qty);
        row.shown = row.counted->value();
        connect(row.counted, &QDoubleSpinBox::valueChanged, this, &StockTakeSheet::update);
        table->setCellWidget(r, 2, row.counted);
    }
}

double StockTakeSheet::countOf(const Row& row)
{
    // The box holds two decimals: a stock of more, left as it was, is counted as it stands.
    const double value = row.counted->value();
    return value == row.shown ? row.item.stock_qty : value;
}

bool StockTakeSheet::adjusted(const Row& row)
{
    return std::abs(countOf(row) - row.item.stock_qty) > 0.001;
}

void StockTakeSheet::update()
{
    int changed = 0;
    double net = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const double variance = countOf(row) - row.item.stock_qty;
        const bool isAdjusted = adjusted(row);
        const double impact = variance * row.unitCost;
        if (isAdjusted) {
            ++changed;
            net += impact;
        }
        const QString varianceText = isAdjusted ? (variance > 0 ? QStringLiteral("+") : QString())
                + QString::number(variance, 'f', 1) + u' ' + row.item.unit
                                                : QStringLiteral("Exact");
        const QString varianceColour = !isAdjusted ? QStringLiteral("#64748B")
            : variance > 0                         ? QStringLiteral("#059669")
                                                   : QStringLiteral("#DC2626");
        table->setItem(r, 3, boldCell(varianceText, varianceColour));
        const QString impactText = std::abs(impact) <= 0.01
            ? QStringLiteral("\u2014")
            : (impact > 0 ? QStringLiteral("+") : QString()) + moneyText(impact, {.currency = currency});
        auto* impactCell = new QTableWidgetItem(impactText);
        impactCell->setForeground(QColor(impact < -0.01 ? "#DC2626" : "#059669"));
        table->setItem(r, 4, impactCell);
    }
    summary->setText(QStringLiteral("%1 item(s) adjusted \u00B7 Net %2 %3").arg(changed).arg(currency, moneyText(net)));
    summary->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 800; color: %1;")
                               .arg(net < -0.01 ? QStringLiteral("#DC2626") : QStringLiteral("#059669")));
}

void StockTakeSheet::commit()
{
    if (!UiKit::writeAllowed(db.activePermissions(), QLatin1String(kWriteKey), this))
        return;
    QList<StockCountLine> lines;
    for (const Row& row : std::as_const(rows)) {
        if (!adjusted(row))
            continue;
        StockCountLine line;
        line.item_id = row.item.id;
        line.sku = row.item.sku;
        line.name = row.item.name;
        line.unit = row.item.unit.isEmpty() ? line.unit : row.item.unit;
        line.system_qty = row.item.stock_qty;
        line.counted_qty = countOf(row);
        line.unit_cost = row.unitCost;
        lines.append(line);
    }
    QWidget* page = parentWidget();
    if (lines.isEmpty()) {
        accept();
        UiKit::showToast(page, QStringLiteral("Stock Verified Exact"),
                         QStringLiteral("All physical counts matched system stock \u2014 no variance adjustment needed."));
        return;
    }
    JournalEntry journal;
    QString error;
    if (!db.commitPhysicalStockTake(tenant, lines, notes->text(), &journal, &error)) {
        RegisterDialog::showNotSaved(this, error);
        return;
    }
    // The page rebuilds once from the store's change signal.
    accept();
    UiKit::showToast(page, QStringLiteral("Stock-Take Committed"),
                     journal.entry_number.isEmpty()
                         ? QStringLiteral("Updated %1 item(s).").arg(lines.size())
                         : QStringLiteral("Updated %1 item(s) \u00B7 Posted Ledger %2").arg(lines.size()).arg(journal.entry_number));
}

} // namespace zuvenika
