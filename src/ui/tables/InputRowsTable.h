#pragma once

#include <QList>
#include <QScrollArea>
#include <QString>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace zuvenika {

// A table whose cells are inputs: a row of column titles over rows of widgets (pickers, number
// boxes, a remove button), each row one line high, scrolling below its largest height. An item
// view brings a model, a selection and delegates that rows of inputs never use, and opening one
// costs as much as the rest of a form; here the cells are the widgets themselves.
class InputRowsTable : public QScrollArea
{
    Q_OBJECT
public:
    enum class Fit {
        Stretch,  // takes the width the others leave
        Fixed,    // its width, or its title's if wider
        Contents, // as wide as its widest cell or title, never below its width
    };
    struct Column
    {
        QString title;
        Fit fit = Fit::Fixed;
        int width = 0;
    };

    InputRowsTable(const QList<Column>& columns, int rowHeight, QWidget* parent);

    int rowCount() const { return int(rows.size()); }
    int columnCount() const { return int(columns.size()); }
    // A new, empty last row: its cells are made with it as their parent, then handed over.
    QWidget* appendRow();
    // The row's cells, one a column in order.
    void setCells(int row, const QList<QWidget*>& cells);
    QWidget* cellWidget(int row, int column) const;
    // The row holding the widget (a cell or one inside it), or -1.
    int rowOf(const QWidget* widget) const;
    void removeRow(int row);
    void clearRows();
    // Widens the content-fitted columns to their cells, after a cell's text has changed.
    void fitColumns();
    QLabel* titleLabel(int column) const;

protected:
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Row
    {
        QWidget* widget = nullptr;
        QList<QWidget*> cells;
    };
    void placeHeader();
    int widthOf(int column) const;
    void applyWidth(int column, int width);

    QList<Column> columns;
    int rowHeight;
    QWidget* header = nullptr;
    QList<QLabel*> titles;
    QWidget* body = nullptr;
    QVBoxLayout* bodyLayout = nullptr;
    QList<Row> rows;
    QList<int> widths; // by column, as applied; 0 for the stretching one
};

} // namespace zuvenika
