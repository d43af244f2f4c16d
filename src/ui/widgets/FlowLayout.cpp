/*
 * Wraps items into lines and shares out the spare width of each. Measuring and placing run through
 * the same arrange(), so the height reported for a width is the height the placed lines take up.
 * Changes to the entries or the spacing call invalidate(), which makes the layout ask for sizes
 * again. The layout owns its items until takeAt() hands one to the caller.
 */
#include "ui/widgets/FlowLayout.h"

#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace zuvenika {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , across(horizontalSpacing)
    , down(verticalSpacing)
{
}

FlowLayout::~FlowLayout()
{
    // Deletes the layout items; a widget behind a QWidgetItem stays with its parent widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::add(QLayoutItem* item, int stretch)
{
    // A negative stretch counts as 0, so no item gets a negative share.
    entries.append({item, std::max(stretch, 0)});
    invalidate();
}

void FlowLayout::addWidget(QWidget* widget, int stretch)
{
    addChildWidget(widget);
    add(new QWidgetItem(widget), stretch);
}

void FlowLayout::addLayout(QLayout* layout, int stretch)
{
    addChildLayout(layout);
    add(layout, stretch);
}

void FlowLayout::addStretch(int stretch)
{
    add(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), std::max(stretch, 1));
}

void FlowLayout::setHorizontalSpacing(int spacing)
{
    across = spacing;
    invalidate();
}

void FlowLayout::setVerticalSpacing(int spacing)
{
    down = spacing;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    // QLayout's own addWidget(widget) arrives here, so such items have no stretch and grow by
    // their size policy alone.
    add(item, 0);
}

int FlowLayout::count() const
{
    return int(entries.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < entries.size() ? entries.at(index).item : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    // Null past the end is what stops loops such as the one in the destructor.
    if (index < 0 || index >= entries.size())
        return nullptr;
    QLayoutItem* item = entries.takeAt(index).item;
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    for (const Entry& e : entries)
        if (e.stretch > 0 || (e.item->expandingDirections() & Qt::Horizontal))
            return Qt::Horizontal;
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// As narrow as its widest item: every item shows whole on a line of its own.
QSize FlowLayout::minimumSize() const
{
    // The height covers the tallest single item; what several lines need comes from
    // heightForWidth().
    QSize size;
    for (const Entry& e : entries)
        if (!e.item->isEmpty())
            size = size.expandedTo(e.item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// All on one line.
QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const Entry& e : entries) {
        if (e.item->isEmpty())
            continue;
        const QSize hint = e.item->sizeHint();
        width += hint.width() + (shown++ ? across : 0);
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect room = rect.marginsRemoved(contentsMargins());
    const int roomWidth = std::max(room.width(), 0);
    // The items shown, with the widths they ask for (never wider than the room, nor narrower than
    // their minimum).
    struct Placed
    {
        const Entry* entry;
        int width;
        int height;
    };
    QList<Placed> shown;
    for (const Entry& e : entries) {
        if (e.item->isEmpty())
            continue;
        const QSize hint = e.item->sizeHint();
        const int least = e.item->minimumSize().width();
        // With a room of 200, a hint of 300 and a minimum of 80 give 200; a minimum of 250 gives
        // 250, which passes the edge.
        shown.append({&e, std::max(std::min(hint.width(), roomWidth), least), hint.height()});
    }
    int y = room.y();
    qsizetype first = 0;
    while (first < shown.size()) {
        // One line: as many items as fit, at least one.
        qsizetype last = first;
        int used = shown[first].width;
        // With a room of 200, gaps of 6 and widths 90, 80 and 40, the first two use 176; the third
        // would make 222 and starts the next line.
        while (last + 1 < shown.size() && used + across + shown[last + 1].width <= roomWidth) {
            ++last;
            used += across + shown[last].width;
        }
        int lineHeight = 0;
        int stretches = 0;
        int expanding = 0;
        for (qsizetype i = first; i <= last; ++i) {
            lineHeight = std::max(lineHeight, shown[i].height);
            stretches += shown[i].entry->stretch;
            expanding += (shown[i].entry->item->expandingDirections() & Qt::Horizontal) ? 1 : 0;
        }
        if (place) {
            int spare = std::max(roomWidth - used, 0);
            int x = room.x();
            for (qsizetype i = first; i <= last; ++i) {
                const Entry& e = *shown[i].entry;
                int width = shown[i].width;
                // A spare of 24 with stretches 1 and 2 gives 8 and 16. Once one item on the line
                // has a stretch, expanding items without one get nothing. Pixels lost in the
                // division stay unused at the right.
                int share = 0;
                if (stretches > 0)
                    share = spare * e.stretch / stretches;
                else if (expanding > 0 && (e.item->expandingDirections() & Qt::Horizontal))
                    share = spare / expanding;
                // An item stops growing at its maximum width, and what it cannot take is not
                // passed to the others.
                width = std::min(width + share, std::max(e.item->maximumSize().width(), width));
                const int height = std::min(lineHeight, std::max(e.item->maximumSize().height(), shown[i].height));
                // An item held below the line's height by its maximum is centred: 20 high in a
                // line of 30, it sits 5 lower.
                e.item->setGeometry(QRect(x, y + (lineHeight - height) / 2, width, height));
                x += width + across;
            }
        }
        y += lineHeight + down;
        first = last + 1;
    }
    // Takes back the gap added after the last line. With nothing shown no gap was added, and the
    // result is just the top and bottom margins.
    if (!shown.isEmpty())
        y -= down;
    return y - rect.y() + contentsMargins().bottom();
}

} // namespace zuvenika
