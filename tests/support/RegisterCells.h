#pragma once
// Reads a register's table as a user sees it: the texts, colours and weights of its cells, and
// the widgets (row buttons) of the rows that have come into view.

#include "ui/registers/RegisterTableModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>
#include <QTableView>
#include <QWidget>

namespace zuvenika::test {

// The dialog's register table: its table view over register rows, or null.
inline QTableView* registerTable(const QWidget* dialog)
{
    for (QTableView* t : dialog->findChildren<QTableView*>())
        if (qobject_cast<const RegisterTableModel*>(t->model()))
            return t;
    return nullptr;
}

inline int rowCount(const QTableView* table)
{
    return table->model()->rowCount();
}

inline QString cellText(const QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data(Qt::DisplayRole).toString();
}

// The cell's own text colour; invalid where it takes the table's.
inline QColor cellColour(const QTableView* table, int row, int column)
{
    const QVariant brush = table->model()->index(row, column).data(Qt::ForegroundRole);
    return brush.isValid() ? brush.value<QBrush>().color() : QColor();
}

inline bool cellBold(const QTableView* table, int row, int column)
{
    const QVariant font = table->model()->index(row, column).data(Qt::FontRole);
    return font.isValid() && font.value<QFont>().bold();
}

// A column's title.
inline QString headerText(const QTableView* table, int column)
{
    return table->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

inline int columnCount(const QTableView* table)
{
    return table->model()->columnCount();
}

// The cell's tool tip (empty when it has none).
inline QString cellTip(const QTableView* table, int row, int column)
{
    return table->model()->index(row, column).data(Qt::ToolTipRole).toString();
}

// The widget the cell carries: made once its row has come into view.
inline QWidget* cellWidget(const QTableView* table, int row, int column)
{
    return table->indexWidget(table->model()->index(row, column));
}

} // namespace zuvenika::test
