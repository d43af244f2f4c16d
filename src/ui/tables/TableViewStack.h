#pragma once

#include <QStackedWidget>

class QTableView;
class QTableWidget;

namespace zuvenika {

class EmptyStateWidget;

// A table and its empty-state panel in one stack. The owner calls syncState() after each refill;
// nothing watches the table. The table may be a QTableWidget or any table view over a model.
// The stack is made first and the table and its panel inside it, then handed them with setViews():
// a view made elsewhere and moved in is styled a second time on the move.
class TableViewStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit TableViewStack(QWidget* parent = nullptr);
    void setViews(QTableView* table, EmptyStateWidget* emptyState);

    void syncState();
    QTableWidget* tableWidget() const;
    QTableView* tableView() const { return table; }
    EmptyStateWidget* emptyStateWidget() const { return emptyState; }

private:
    QTableView* table = nullptr;
    EmptyStateWidget* emptyState = nullptr;
};

} // namespace zuvenika
