#include "ui/registers/RegisterTableView.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>

#include <algorithm>

namespace zuvenika {

RegisterTableView::RegisterTableView(QWidget* parent)
    : QTableView(parent)
{
}

int RegisterTableView::fittedRowHeight(int row) const
{
    QAbstractItemModel* m = model();
    if (!m || row < 0 || row >= m->rowCount(rootIndex()))
        return -1;
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QHeaderView* columns = horizontalHeader();
    int hint = 0;
    for (int c = 0; c < m->columnCount(rootIndex()); ++c) {
        if (columns->isSectionHidden(c))
            continue;
        const QModelIndex index = m->index(row, c, rootIndex());
        if (const QWidget* widget = indexWidget(index))
            hint = std::max(hint, std::clamp(widget->sizeHint().height(), widget->minimumHeight(),
                                             widget->maximumHeight()));
        // Where the cell is does not change what it needs, only how wide it is.
        option.rect = QRect(0, 0, columnWidth(c) - (showGrid() ? 1 : 0), std::max(1, rowHeight(row)));
        hint = std::max(hint, itemDelegateForIndex(index)->sizeHint(option, index).height());
    }
    if (showGrid())
        ++hint;
    // The row header is hidden: its least height stands for its own measure of the row number.
    QHeaderView* rows = verticalHeader();
    return std::clamp(hint, rows->minimumSectionSize(), rows->maximumSectionSize());
}

void RegisterTableView::updateGeometries()
{
    if (holding) {
        heldPlacing = true;
        return;
    }
    QTableView::updateGeometries();
}

void RegisterTableView::placeHeld()
{
    if (!holding)
        return;
    holding = false;
    if (heldPlacing) {
        heldPlacing = false;
        QTableView::updateGeometries();
    }
}

void RegisterTableView::resizeEvent(QResizeEvent* event)
{
    // The view's own resize places everything (held or not).
    holding = false;
    heldPlacing = false;
    QTableView::resizeEvent(event);
}

void RegisterTableView::fitRow(int row)
{
    const int height = fittedRowHeight(row);
    if (height >= 0)
        verticalHeader()->resizeSection(row, height);
}

} // namespace zuvenika
