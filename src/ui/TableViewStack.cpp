/*
 * Shows the panel while the table has no rows and the table otherwise, choosing once at
 * construction and again at each syncState() call.
 */
#include "ui/TableViewStack.h"

#include "ui/EmptyStateWidget.h"

#include <QTableWidget>

namespace zuvenika {

TableViewStack::TableViewStack(QTableWidget* table_, EmptyStateWidget* emptyState_, QWidget* parent)
    : QStackedWidget(parent), table(table_), emptyState(emptyState_)
{
    if (table)
        addWidget(table);
    if (emptyState)
        addWidget(emptyState);
    syncState();
}

void TableViewStack::syncState()
{
    // A missing page leaves nothing to choose between.
    if (!table || !emptyState)
        return;
    setCurrentWidget(table->rowCount() == 0 ? static_cast<QWidget*>(emptyState) : table);
}

} // namespace zuvenika
