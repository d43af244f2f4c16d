// The chips and buttons of the KPI rows on screen, and what the buttons do. Each button keeps the
// record its row showed; an action reads the stored record again and tells what the store said.
#include "dialogs/kpi/KpiDetailDialog.h"

#include "core/AccessLevel.h"
#include "core/PermissionMatrix.h"
#include "dialogs/kpi/KpiDetailTableModel.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/tables/CellWidgets.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <array>

namespace zuvenika {

namespace {

// The room a text cell needs besides its text, as the table's cell delegate measures it: the
// padding the cells draw around it and a little for the bold text of a selected row.
constexpr int kCellTextRoom = 36;
// The least width the stretching column keeps before the row buttons drop their words.
constexpr int kStretchLeast = 150;

// A row button; a compact one shows its glyph alone and says what it does in its tool tip.
QPushButton* rowButton(const QString& text, char32_t glyph, const QColor& colour, bool enabled, bool compact,
                       QWidget* cell)
{
    auto* b = new QPushButton(compact ? QString() : text, cell);
    b->setObjectName(QStringLiteral("TableActionBtn"));
    b->setProperty("actionText", text);
    if (compact)
        b->setToolTip(text.trimmed());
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
    // Rows the model removed took their widgets with them.
    const int rows = model->rowCount();
    for (auto it = rowsWithWidgets.begin(); it != rowsWithWidgets.end();)
        it = *it >= rows ? rowsWithWidgets.erase(it) : std::next(it);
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
                CellWidgets::giveBack(table, model->index(*it, c));
        it = rowsWithWidgets.erase(it);
    }
    for (int row = first; row <= last; ++row) {
        if (chipColumn >= 0)
            placeChip(row, chipColumn);
        if (actionColumn >= 0) {
            const QModelIndex at = model->index(row, actionColumn);
            if (QWidget* cell = table->indexWidget(at)) {
                // The row shows another record now, perhaps under other rights: its buttons act
                // on the row's record when pressed, so only their state follows.
                for (QPushButton* b : cell->findChildren<QPushButton*>())
                    if (b->property("needsStockRight").toBool())
                        b->setEnabled(stockAdjustAllowed);
                    else if (b->property("needsPaymentRight").toBool())
                        b->setEnabled(paymentsAllowed);
            } else {
                table->setIndexWidget(at, makeActionCell(row));
            }
        }
        rowsWithWidgets.insert(row);
    }
    fitColumns(first, last);
}

void KpiDetailDialog::fitColumns(int first, int last)
{
    // What the header's own fit to contents would give, measured with the font alone: the
    // style's measure of a cell costs far more than a keystroke may.
    QHeaderView* header = table->horizontalHeader();
    if (headerWidths.isEmpty())
        for (int c = 0; c < KpiDetailTableModel::ColumnCount; ++c)
            headerWidths << qMax(header->sectionSizeHint(c), header->minimumSectionSize());
    const int actionColumn = model->hasActionColumn() ? KpiDetailTableModel::ColumnCount - 1 : -1;
    QFont bold = table->font();
    const QFontMetrics plain(table->font());
    std::array<int, KpiDetailTableModel::ColumnCount> widths{};
    int others = 0;
    for (int c = 0; c < KpiDetailTableModel::ColumnCount; ++c) {
        if (c == model->stretchColumn())
            continue;
        int width = headerWidths.at(c);
        const bool widgetColumn = c == model->chipColumn() || c == actionColumn;
        for (int row = first; row <= last; ++row) {
            const QModelIndex at = model->index(row, c);
            if (widgetColumn) {
                if (QWidget* w = table->indexWidget(at))
                    width = qMax(width, w->sizeHint().width());
                continue;
            }
            const QString text = at.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant font = at.data(Qt::FontRole);
            int needed;
            if (font.isValid()) {
                bold.setWeight(font.value<QFont>().weight());
                needed = QFontMetrics(bold).horizontalAdvance(text);
            } else {
                needed = plain.horizontalAdvance(text);
            }
            width = qMax(width, needed + kCellTextRoom);
        }
        widths[c] = width;
        others += width;
    }

    // The row buttons drop their words when they would leave the stretching column (the names)
    // too little room, and take them back once there is room again.
    const int room = table->viewport()->width();
    const bool hasButtons = actionColumn >= 0 && table->indexWidget(model->index(first, actionColumn));
    if (hasButtons && !compactButtons && room - others < kStretchLeast) {
        wordButtonsWidth = widths[actionColumn];
        setCompactButtons(true);
        return;
    }
    if (hasButtons && compactButtons && wordButtonsWidth > 0
        && room - (others - widths[actionColumn] + wordButtonsWidth) >= kStretchLeast + 40) {
        setCompactButtons(false);
        return;
    }

    for (int c = 0; c < KpiDetailTableModel::ColumnCount; ++c) {
        if (c == model->stretchColumn())
            continue;
        // Between two reads of the store a column only grows, so typing and scrolling never make
        // the columns jump back and forth; each read measures afresh.
        if (widths[c] > header->sectionSize(c) || (columnsMayShrink && widths[c] != header->sectionSize(c)))
            header->resizeSection(c, widths[c]);
    }
    columnsMayShrink = false;
}

void KpiDetailDialog::setCompactButtons(bool compact)
{
    compactButtons = compact;
    const int actionColumn = KpiDetailTableModel::ColumnCount - 1;
    for (int row : std::as_const(rowsWithWidgets))
        CellWidgets::giveBack(table, model->index(row, actionColumn));
    columnsMayShrink = true;
    fillShownRows();
}

void KpiDetailDialog::placeChip(int row, int column)
{
    const KpiDetailTableModel::Chip chip = model->chip(row);
    const QString look = chip.text + u'|' + chip.colour + u'|' + chip.background + u'|' + QString::number(chip.glyph);
    const QModelIndex at = model->index(row, column);
    if (QWidget* shown = table->indexWidget(at); shown && shown->property("chipLook").toString() == look)
        return;
    QWidget* w = IconFont::makePillChip(chip.text, chip.colour, chip.background, chip.glyph, nullptr);
    w->setObjectName(QStringLiteral("KpiRowChip"));
    w->setProperty("chipLook", look);
    CellWidgets::giveBack(table, at);
    table->setIndexWidget(at, w);
}

QWidget* KpiDetailDialog::makeActionCell(int row)
{
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(8, 4, 14, 4);
    layout->setSpacing(6);
    // Each button acts on the record its row shows when it is pressed.
    if (mode == LowStock) {
        QPushButton* add = rowButton(QStringLiteral(" +10"), 0xF067, QColor(QStringLiteral("#059669")),
                                     stockAdjustAllowed, compactButtons, cell);
        add->setProperty("needsStockRight", true);
        connect(add, &QPushButton::clicked, this, [this, row] {
            if (row < rowItems.size())
                addTenUnits(tenantId, rowItems.at(row).id, rowItems.at(row).name);
        });
    } else {
        const bool unpaid = mode == UnpaidInvoices;
        QPushButton* view = rowButton(QStringLiteral(" View"), unpaid ? 0xF06E : 0xF02F, Theme::accentIndigo(), true,
                                      compactButtons, cell);
        connect(view, &QPushButton::clicked, this, [this, row] { previewRow(row); });
        if (unpaid) {
            QPushButton* paid = rowButton(QStringLiteral(" Mark Paid"), 0xF00C, QColor(QStringLiteral("#059669")),
                                          paymentsAllowed, compactButtons, cell);
            paid->setProperty("needsPaymentRight", true);
            connect(paid, &QPushButton::clicked, this, [this, row] {
                if (row < rowDocuments.size())
                    markInvoicePaid(FinancialDocument(rowDocuments.at(row)));
            });
        }
    }
    layout->addStretch();
    return UiKit::polishTableActionCell(cell);
}

void KpiDetailDialog::previewRow(int row)
{
    // A copy: the list may be read again while the preview is open.
    if (row >= 0 && row < rowDocuments.size())
        showDocumentPreview(this, vault, FinancialDocument(rowDocuments.at(row)));
}

void KpiDetailDialog::showRefusal(const QString& storeText)
{
    UiKit::showToast(this, QStringLiteral("Not saved"),
                     storeText.isEmpty() ? QStringLiteral("The change could not be stored.") : storeText, true);
}

void KpiDetailDialog::markInvoicePaid(const FinancialDocument& shown)
{
    if (!vault || !core->isOpen())
        return;
    // The button may have been pressed by a role that lost the right since the row was drawn.
    if (core->activePermissions().effectiveLevel(QStringLiteral("documents.payments")) < AccessLevel::FullAccess)
        return;
    FinancialDocument stored;
    const QString key = shown.id.isEmpty() ? shown.local_uuid : shown.id;
    const bool stillOpen = core->findDocument(tenantId, key, &stored) && stored.doc_type == QLatin1String("invoice")
        && (stored.status == QLatin1String("sent") || stored.status == QLatin1String("draft"));
    if (!stillOpen) {
        UiKit::showToast(this, QStringLiteral("Record changed"), VaultCore::recordChangedText(), true);
        refresh();
        return;
    }
    stored.status = QStringLiteral("paid");
    QString error;
    if (!core->saveDocument(stored, true, &error)) {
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
    if (!vault || !core->isOpen())
        return;
    if (core->activePermissions().effectiveLevel(QStringLiteral("inventory.stock_adjust")) < AccessLevel::FullAccess)
        return;
    QString error;
    if (!core->adjustStock(tenant, itemId, 10, QString(), &error)) {
        showRefusal(error);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Stock updated"), QStringLiteral("Added 10 units to ") + itemName);
    refresh();
}

} // namespace zuvenika
