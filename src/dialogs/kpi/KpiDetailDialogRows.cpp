// The chips and buttons of the KPI rows on screen, and what the buttons do. Each button keeps the
// record its row showed; an action reads the stored record again and tells what the store said.
#include "dialogs/kpi/KpiDetailDialog.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "dialogs/kpi/KpiDetailTableModel.h"
#include "services/SyncEngine.h"
#include "store/VaultDatabase.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/UiKit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace zuvenika {

namespace {

QPushButton* rowButton(const QString& text, char32_t glyph, const QColor& colour, bool enabled, QWidget* cell)
{
    auto* b = new QPushButton(text, cell);
    b->setObjectName(QStringLiteral("TableActionBtn"));
    b->setFixedHeight(30);
    b->setIcon(IconFont::icon(glyph, colour, 11));
    b->setCursor(Qt::PointingHandCursor);
    b->setEnabled(enabled);
    cell->layout()->addWidget(b);
    return b;
}

} // namespace

bool KpiDetailDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Rows filled while the table was out of sight got nothing: its show or new size fills them.
    if ((watched == table && event->type() == QEvent::Show)
        || (watched == table->viewport() && event->type() == QEvent::Resize))
        fillShownRows();
    return QDialog::eventFilter(watched, event);
}

void KpiDetailDialog::dropRowWidgets()
{
    // A reset of the model takes the widgets of every row with it.
    rowsWithWidgets.clear();
}

void KpiDetailDialog::fillShownRows()
{
    const int rows = model->rowCount();
    if (!table->isVisible() || rows == 0)
        return;
    const int first = qMax(0, table->rowAt(0));
    int last = table->rowAt(table->viewport()->height() - 1);
    if (last < 0)
        last = rows - 1;
    last = qMin(last + 1, rows - 1); // one row ahead, for a smooth scroll

    const int chipColumn = model->chipColumn();
    const int actionColumn = model->hasActionColumn() ? KpiDetailTableModel::ColumnCount - 1 : -1;
    for (auto it = rowsWithWidgets.begin(); it != rowsWithWidgets.end();) {
        if (*it >= first && *it <= last) {
            ++it;
            continue;
        }
        for (int c : {chipColumn, actionColumn})
            if (c >= 0)
                table->setIndexWidget(model->index(*it, c), nullptr);
        it = rowsWithWidgets.erase(it);
    }
    bool added = false;
    for (int row = first; row <= last; ++row) {
        if (rowsWithWidgets.contains(row))
            continue;
        if (chipColumn >= 0)
            table->setIndexWidget(model->index(row, chipColumn), makeChip(row));
        if (actionColumn >= 0)
            table->setIndexWidget(model->index(row, actionColumn), makeActionCell(row));
        rowsWithWidgets.insert(row);
        added = true;
    }
    // The chip and action columns are as wide as the widgets on screen need.
    if (added)
        QMetaObject::invokeMethod(table->horizontalHeader(), "resizeSections");
}

QWidget* KpiDetailDialog::makeChip(int row) const
{
    const KpiDetailTableModel::Chip chip = model->chip(row);
    QWidget* w = IconFont::makePillChip(chip.text, chip.colour, chip.background, chip.glyph, nullptr);
    w->setObjectName(QStringLiteral("KpiRowChip"));
    return w;
}

QWidget* KpiDetailDialog::makeActionCell(int row)
{
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(8, 4, 14, 4);
    layout->setSpacing(6);
    if (mode == LowStock) {
        const InventoryItem* item = model->item(row);
        if (!item)
            return cell;
        QPushButton* add = rowButton(QStringLiteral(" +10"), 0xF067, QColor(QStringLiteral("#059669")),
                                     stockAdjustAllowed, cell);
        connect(add, &QPushButton::clicked, this,
                [this, tenant = tenantId, id = item->id, name = item->name] { addTenUnits(tenant, id, name); });
    } else if (const FinancialDocument* doc = model->document(row)) {
        const bool unpaid = mode == UnpaidInvoices;
        QPushButton* view = rowButton(QStringLiteral(" View"), unpaid ? 0xF06E : 0xF02F, Theme::accentIndigo(), true,
                                      cell);
        connect(view, &QPushButton::clicked, this, [this, shown = *doc] { showDocumentPreview(this, vault, shown); });
        if (unpaid) {
            QPushButton* paid = rowButton(QStringLiteral(" Mark Paid"), 0xF00C, QColor(QStringLiteral("#059669")),
                                          paymentsAllowed, cell);
            connect(paid, &QPushButton::clicked, this, [this, shown = *doc] { markInvoicePaid(shown); });
        }
    }
    layout->addStretch();
    return UiKit::polishTableActionCell(cell);
}

void KpiDetailDialog::previewRow(int row)
{
    if (row >= 0 && row < rowDocuments.size())
        showDocumentPreview(this, vault, rowDocuments.at(row));
}

void KpiDetailDialog::showRefusal(const QString& storeText)
{
    UiKit::showToast(this, QStringLiteral("Not saved"),
                     storeText.isEmpty() ? QStringLiteral("The change could not be stored.") : storeText, true);
}

void KpiDetailDialog::markInvoicePaid(const FinancialDocument& shown)
{
    if (!vault || !vault->isOpen())
        return;
    // The button may have been pressed by a role that lost the right since the row was drawn.
    if (vault->activePermissions().effectiveLevel(QStringLiteral("documents.payments")) < AccessLevel::FullAccess)
        return;
    FinancialDocument stored;
    const QString key = shown.id.isEmpty() ? shown.local_uuid : shown.id;
    const bool stillOpen = vault->findDocument(tenantId, key, &stored) && stored.doc_type == QLatin1String("invoice")
        && (stored.status == QLatin1String("sent") || stored.status == QLatin1String("draft"));
    if (!stillOpen) {
        UiKit::showToast(this, QStringLiteral("Record changed"), VaultDatabase::recordChangedText(), true);
        refresh();
        return;
    }
    stored.status = QStringLiteral("paid");
    QString error;
    if (!vault->saveDocument(stored, true, &error)) {
        showRefusal(error);
        return;
    }
    if (syncEngine)
        syncEngine->pushOutboxFast();
    UiKit::showToast(this, QStringLiteral("Invoice marked as paid"), stored.doc_number);
    refresh();
}

void KpiDetailDialog::addTenUnits(const QString& tenant, const QString& itemId, const QString& itemName)
{
    if (!vault || !vault->isOpen())
        return;
    if (vault->activePermissions().effectiveLevel(QStringLiteral("inventory.stock_adjust")) < AccessLevel::FullAccess)
        return;
    QString error;
    if (!vault->adjustStock(tenant, itemId, 10, QString(), &error)) {
        showRefusal(error);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Stock updated"), QStringLiteral("Added 10 units to ") + itemName);
    refresh();
}

} // namespace zuvenika
