#include "ui/tables/LiveTableFilter.h"

#include "ui/tables/ModuleDialogPolish.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace zuvenika {

// Owned by the table's row header: a table being destroyed deletes its headers before its model,
// so the model's last reset never reaches the half-destroyed table.
LiveTableFilter::LiveTableFilter(QLineEdit* searchField, QTableView* filtered)
    : QObject(filtered->verticalHeader()), field(searchField), table(filtered)
{
    connect(searchField, &QLineEdit::textChanged, this, &LiveTableFilter::filterAll);
    QAbstractItemModel* model = table->model();
    connect(model, &QAbstractItemModel::modelReset, this, &LiveTableFilter::filterAll);
    connect(model, &QAbstractItemModel::layoutChanged, this, &LiveTableFilter::filterAll);
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        // Rows above the pending range move down with the insert.
        if (pendingFirst >= 0 && first <= pendingLast)
            pendingLast += last - first + 1;
        schedule(first, last);
    });
    // Rows are usually inserted empty and filled afterwards: a row is tested again when its cells
    // change, so a new record that matches the query does not stay hidden.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                schedule(topLeft.row(), bottomRight.row());
            });
}

QString LiveTableFilter::query() const
{
    return field ? field->text().trimmed().toLower() : QString();
}

void LiveTableFilter::filterAll()
{
    pendingFirst = pendingLast = -1;
    ModuleDialogPolish::filterRows(table, query(), 0, table->model()->rowCount() - 1);
}

void LiveTableFilter::schedule(int first, int last)
{
    pendingFirst = pendingFirst < 0 ? first : std::min(pendingFirst, first);
    pendingLast = std::max(pendingLast, last);
    if (!scheduled) {
        scheduled = true;
        QTimer::singleShot(0, this, &LiveTableFilter::flush);
    }
}

void LiveTableFilter::flush()
{
    scheduled = false;
    if (pendingFirst < 0)
        return;
    const int first = pendingFirst;
    const int last = pendingLast;
    pendingFirst = pendingLast = -1;
    ModuleDialogPolish::filterRows(table, query(), first, last);
}

} // namespace zuvenika
