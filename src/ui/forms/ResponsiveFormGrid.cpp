/*
 * Lays fields out in a grid whose column count follows the room at hand. Entries collect in an
 * ordered list, each with a flag for taking a whole row, and the grid is rebuilt from that list.
 * Adding an entry or resizing the form runs the same layout pass, which returns early when the
 * column count and the number of entries are unchanged.
 */
#include "ui/forms/ResponsiveFormGrid.h"

#include "ui/widgets/ModernToggle.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zuvenika {

// The floor of 160 keeps the width fit to divide by, and at least one column is left whatever is
// passed.
ResponsiveFormGrid::ResponsiveFormGrid(int minColumnWidth_, int maxColumns_, QWidget* parent)
    : QWidget(parent), minColumnWidth(qMax(160, minColumnWidth_)), maxColumns(qMax(1, maxColumns_))
{
    setObjectName("TransparentWrap");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 2, 4, 4);
    outer->setSpacing(0);
    grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(12);
    outer->addLayout(grid);
    outer->addStretch();
}

// Wraps the field and its label in one cell, so the grid moves both together; the cell becomes the
// field's parent. "Name:" is shown as "Name", and a null field adds nothing.
void ResponsiveFormGrid::addField(const QString& label, QWidget* field, bool spanning)
{
    if (!field)
        return;
    auto* cell = new QWidget(this);
    cell->setObjectName("TransparentWrap");
    cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* lay = new QVBoxLayout(cell);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);

    QString text = label.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    // Check boxes and toggles carry their own text.
    const bool selfLabelled = qobject_cast<QCheckBox*>(field) || qobject_cast<ModernToggle*>(field);
    if (!text.isEmpty() && !selfLabelled) {
        auto* l = new QLabel(text, cell);
        l->setWordWrap(true);
        l->setStyleSheet("QLabel { font-size: 11.5px; font-weight: 700; color: #475569; background: transparent; "
                         "border: none; }");
        lay->addWidget(l);
    }
    field->setParent(cell);
    lay->addWidget(field);
    cells.append({cell, spanning});
    relayout();
}

void ResponsiveFormGrid::addSpanningWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->setParent(this);
    cells.append({widget, true});
    relayout();
}

QList<QWidget*> ResponsiveFormGrid::cellWidgets() const
{
    QList<QWidget*> out;
    for (const auto& c : cells)
        out.append(c.first);
    return out;
}

void ResponsiveFormGrid::relayout()
{
    // The room is the view's where the form scrolls in one: the form grows to its columns' least
    // widths, and measured by its own width it would keep columns its view cannot show.
    int room = width();
    if (QWidget* holder = parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(holder->parentWidget()); area && area->viewport() == holder)
            room = holder->width();
    int cols = qMin(qMax(qMax(room, 260) / minColumnWidth, 1), maxColumns);
    // No more columns than hold their fields side by side at the fields' least widths.
    int widest = 0;
    for (const auto& [w, spanning] : cells)
        if (!spanning)
            widest = qMax(widest, w->minimumSizeHint().width());
    const QMargins margins = layout()->contentsMargins();
    // With 700 pixels of room, a least column width of 220 and fields 240 wide, the division gives
    // 3 columns; 3 * 240 + 2 * 14 + 4 is 752, too wide, and 2 columns need 498.
    while (cols > 1 && cols * widest + (cols - 1) * grid->horizontalSpacing() + margins.left() + margins.right() > room)
        --cols;
    if (cols == columnCount && grid->count() == cells.size())
        return;
    columnCount = cols;
    // Deleting a layout item leaves its widget alive, still a child of the form.
    while (QLayoutItem* item = grid->takeAt(0))
        delete item;
    // Columns that a wider layout used go back to stretch 0, or they would still claim width.
    for (int i = 0; i < maxColumns; ++i)
        grid->setColumnStretch(i, i < cols ? 1 : 0);

    int r = 0;
    int c = 0;
    for (const auto& [w, spanning] : cells) {
        if (spanning || cols == 1) {
            // A half-filled row is closed first: in 3 columns, two fields, a spanning entry and a
            // field land in rows 0, 0, 1 and 2.
            if (c > 0)
                ++r;
            grid->addWidget(w, r, 0, 1, cols);
            c = 0;
            ++r;
        } else {
            grid->addWidget(w, r, c);
            if (++c == cols) {
                c = 0;
                ++r;
            }
        }
    }
}

void ResponsiveFormGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

} // namespace zuvenika
