#include "ui/tables/ColumnWidthFloor.h"

#include "ui/tables/MeasuredHeaderView.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace zuvenika {

ColumnWidthFloor::ColumnWidthFloor(QTableView* table_, QList<int> columns_, int floor_)
    : QObject(table_)
    , table(table_)
    , columns(std::move(columns_))
    , floor(floor_)
{
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->viewport()->installEventFilter(this);
    if (table->model())
        connect(table->model(), &QAbstractItemModel::modelReset, this, &ColumnWidthFloor::fit);
}

void ColumnWidthFloor::fit()
{
    // A table out of sight has no rows on screen to measure (its measure would take every row);
    // it is fitted when it shows.
    if (fitting || !table->model() || !table->isVisible())
        return;
    fitting = true;
    QHeaderView* header = table->horizontalHeader();
    auto* titles = qobject_cast<MeasuredHeaderView*>(header);
    // The other columns as wide as their cells on show and their titles on one line, or, where
    // that leaves the text columns less than the floor, their titles on two lines.
    QList<int> oneLine;
    QList<int> twoLines;
    int oneLineSum = 0;
    int twoLinesSum = 0;
    for (int c = 0; c < header->count(); ++c) {
        if (columns.contains(c) || header->isSectionHidden(c)) {
            oneLine << 0;
            twoLines << 0;
            continue;
        }
        const int cells = static_cast<QAbstractItemView*>(table)->sizeHintForColumn(c); // public there
        const int title = header->sectionSizeHint(c);
        oneLine << qMax(cells, title);
        twoLines << qMax(cells, titles && titles->titlesWrap() ? titles->twoLineWidth(c) : title);
        oneLineSum += oneLine.last();
        twoLinesSum += twoLines.last();
    }
    const int room = table->viewport()->width();
    const int n = int(columns.size());
    const bool narrow = oneLineSum + n * floor > room;
    const QList<int>& widths = narrow ? twoLines : oneLine;
    for (int c = 0; c < header->count(); ++c)
        if (!columns.contains(c) && !header->isSectionHidden(c))
            header->resizeSection(c, widths[c]);
    // Below the floor only as far as keeps the last column in view, never below a few letters nor
    // below the column's own title on two lines.
    const int share = n ? (room - (narrow ? twoLinesSum : oneLineSum)) / n : 0;
    for (int c : std::as_const(columns)) {
        const int least = narrow ? qMax(kLeast, titles ? titles->twoLineWidth(c) : 0) : floor;
        header->resizeSection(c, qMax(least, share));
    }
    fitting = false;
}

bool ColumnWidthFloor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        fit();
    return QObject::eventFilter(watched, event);
}

} // namespace zuvenika
