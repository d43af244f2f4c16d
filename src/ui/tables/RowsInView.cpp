#include "ui/tables/RowsInView.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr char kRowsKept[] = "zuvenikaRowsInView";

void measure(QTableView* table, int rows)
{
    const QHeaderView* titles = table->horizontalHeader();
    const int header = titles->isHidden() ? 0 : std::max(titles->height(), titles->minimumHeight());
    const int scrollBar =
        table->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? table->horizontalScrollBar()->sizeHint().height() : 0;
    // A row as tall as its first one where the rows fit their contents (a cell's widget).
    int row = table->verticalHeader()->defaultSectionSize();
    if (table->model() && table->model()->rowCount() > 0)
        row = std::max(row, table->rowHeight(0));
    table->setMinimumHeight(2 * table->frameWidth() + header + rows * row + scrollBar);
}

// Measures again when the column titles take another height (set after the kit's look, or
// two lines where they wrap).
class HeaderWatch : public QObject
{
public:
    HeaderWatch(QTableView* table, QHeaderView* header)
        : QObject(header)
        , table(table)
    {
        header->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && table)
            measure(table, table->property(kRowsKept).toInt());
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QTableView> table;
};

} // namespace

void RowsInView::keep(QTableView* table, int rows)
{
    table->ensurePolished();
    const bool watched = table->property(kRowsKept).isValid();
    table->setProperty(kRowsKept, rows);
    if (!watched)
        new HeaderWatch(table, table->horizontalHeader());
    measure(table, rows);
}

} // namespace zuvenika
