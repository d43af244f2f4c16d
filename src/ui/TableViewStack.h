#pragma once

#include <QStackedWidget>

class QTableWidget;

namespace zuvenika {

class EmptyStateWidget;

// A table and its empty-state panel in one stack. The owner calls syncState() after each refill;
// nothing watches the table.
class TableViewStack : public QStackedWidget {
    Q_OBJECT
public:
    TableViewStack(QTableWidget* table, EmptyStateWidget* emptyState, QWidget* parent = nullptr);

    void syncState();
    QTableWidget* tableWidget() const { return table; }
    EmptyStateWidget* emptyStateWidget() const { return emptyState; }

private:
    QTableWidget* table = nullptr;
    EmptyStateWidget* emptyState = nullptr;
};

} // namespace zuvenika
