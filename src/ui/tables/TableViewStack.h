#pragma once

#include <QStackedWidget>

class QTableView;
class QTableWidget;

namespace zuvenika {

class EmptyStateWidget;

// A table and its empty-state panel in one stack. The owner calls syncState() after each refill;
// nothing watches the table. The table may be a QTableWidget or any table view over a model.
class TableViewStack : public QStackedWidget {
    Q_OBJECT
public:
    TableViewStack(QTableView* table, EmptyStateWidget* emptyState, QWidget* parent = nullptr);
    // Made first, so that the table and its panel can be made inside it: a view made elsewhere and
    // handed over is styled again on the move. setViews() then takes them.
    explicit TableViewStack(QWidget* parent);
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
