#pragma once
// Reads a register's table as a user sees it: the texts, colours and weights of its cells, and
// the widgets (row buttons) of the rows that have come into view.

#include "ui/registers/RegisterRowActions.h"
#include "ui/registers/RegisterTableModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTest>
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

// The row actions the table paints in its cells (none where no column is painted).
inline RegisterRowActions* paintedActions(const QTableView* table)
{
    return table->findChild<RegisterRowActions*>(QString(), Qt::FindDirectChildrenOnly);
}

// The texts of the buttons a cell paints, in order.
inline QStringList rowActionTexts(const QTableView* table, int row, int column)
{
    QStringList texts;
    const RegisterRowActions* actions = paintedActions(table);
    const QModelIndex index = table->model()->index(row, column);
    for (int i = 0; actions && i < actions->count(index); ++i)
        texts << actions->text(index, i);
    return texts;
}

inline bool rowActionEnabled(const QTableView* table, int row, int column, int i = 0)
{
    const RegisterRowActions* actions = paintedActions(table);
    return actions && actions->state(table->model()->index(row, column), i).enabled;
}

// Clicks the cell's painted button with the mouse, where it shows; false when it is not in view.
inline bool clickRowAction(QTableView* table, int row, int column, int i = 0)
{
    const RegisterRowActions* actions = paintedActions(table);
    const QRect at = actions ? actions->actionRect(table->model()->index(row, column), i) : QRect();
    if (at.isEmpty())
        return false;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    return true;
}

} // namespace zuvenika::test
