/*
 * Gives table views their common look and makes cells with buttons wide enough for them.
 * styleTable() sets the view up once, with rows and columns sized to their contents.
 * polishTableActionCell() handles one cell widget: it widens the buttons where needed, adds up
 * their widths and sets that as the cell's minimum.
 */
#include "ui/UiKit.h"

#include "ui/theme/IconFont.h"
#include "ui/tables/TableCellWidgetDelegate.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>

namespace zuvenika {

void UiKit::styleTable(QTableView* table, int rowHeight, QAbstractItemDelegate* delegate)
{
    if (!table)
        return;
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setFrameShape(QFrame::NoFrame);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideRight);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One delegate set: each set connects the view to it anew.
    table->setItemDelegate(delegate ? delegate : new TableCellWidgetDelegate(table));

    QHeaderView* v = table->verticalHeader();
    v->setVisible(false);
    // With ResizeToContents this is the floor: wrapped text can make a row taller, but none gets
    // lower than rowHeight.
    v->setMinimumSectionSize(rowHeight);
    v->setDefaultSectionSize(rowHeight);
    v->setSectionResizeMode(QHeaderView::ResizeToContents);

    QHeaderView* h = table->horizontalHeader();
    h->setHighlightSections(false);
    h->setMinimumSectionSize(96);
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    h->setFixedHeight(40);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QWidget* UiKit::polishTableActionCell(QWidget* cell)
{
    if (!cell)
        return cell;
    QFont f(IconFont::uiFontFamily());
    f.setPixelSize(12);
    f.setWeight(QFont::Bold);
    const QFontMetrics fm(f);

    int total = 0;
    int count = 0;
    for (QPushButton* b : cell->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Applies the style sheet now, so that the sizes read below include its rules.
        b->ensurePolished();
        ++count;
        // Equal limits from 1 to 999 mean a width set on purpose; it is kept and just counted,
        // with at least 4 to spare.
        const bool fixedWidth = b->minimumWidth() == b->maximumWidth() && b->minimumWidth() >= 1
            && b->minimumWidth() <= 999;
        if (fixedWidth) {
            total += qMax(b->sizeHint().width(), b->minimumWidth() + 4);
            continue;
        }
        const QString text = b->text();
        const int t = text.isEmpty() ? 30 : fm.horizontalAdvance(text) + 36;
        int e = 0;
        if (!b->icon().isNull()) {
            e = qMax(b->iconSize().width(), 13);
            if (!text.isEmpty())
                e += 6;
        }
        // A text 40 wide with a 16 wide icon needs 40 + 36 + 16 + 6 = 98; the same icon alone
        // needs 16 + 18 = 34.
        const int needed = text.isEmpty() ? qMax(e, 16) + 18 : t + e;
        if (b->minimumWidth() < needed)
            b->setMinimumWidth(needed);
        // Leaves alone a button whose height was already limited to 40 or less, or set to at least
        // 28.
        if (b->maximumHeight() > 40 && b->minimumHeight() < 28)
            b->setFixedHeight(30);
        total += qMax(b->sizeHint().width(), b->minimumWidth());
    }

    if (QLayout* layout = cell->layout()) {
        layout->setSizeConstraint(QLayout::SetMinimumSize);
        const QMargins m = layout->contentsMargins();
        // Three buttons totalling 300, with side margins of 4 and spacing of 6, give 300 + 8 + 12
        // = 320. A wider minimum already set on the cell stays.
        int width = total + m.left() + m.right();
        if (layout->spacing() >= 0 && count > 1)
            width += layout->spacing() * (count - 1);
        if (cell->minimumWidth() < width)
            cell->setMinimumWidth(width);
    }
    return cell;
}

} // namespace zuvenika
