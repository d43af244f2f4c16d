/*
 * Switches a stack between a table and its empty-state panel by the model's row count, once
 * setViews has supplied both.
 */
#include "ui/tables/TableViewStack.h"

#include "ui/widgets/EmptyStateWidget.h"

#include <QTableWidget>

namespace zuvenika {

TableViewStack::TableViewStack(QWidget* parent)
    : QStackedWidget(parent)
{
}

void TableViewStack::setViews(QTableView* table_, EmptyStateWidget* emptyState_)
{
    table = table_;
    emptyState = emptyState_;
    if (table)
        addWidget(table);
    if (emptyState)
        addWidget(emptyState);
    syncState();
}

void TableViewStack::syncState()
{
    if (!table || !emptyState)
        return;
    // A table without a model counts as empty. Rows hidden by a filter still count, so such a
    // table stays in view.
    const int rows = table->model() ? table->model()->rowCount() : 0;
    setCurrentWidget(rows == 0 ? static_cast<QWidget*>(emptyState) : table);
}

QTableWidget* TableViewStack::tableWidget() const
{
    return qobject_cast<QTableWidget*>(table);
}

} // namespace zuvenika
