#pragma once

#include "ui/registers/RegisterFrame.h"
#include "ui/registers/RegisterRow.h"

#include <QObject>

#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace zuvenika {

class RegisterTableModel;
class RegisterTableView;

// A page's table of described rows at a fixed row height: the frame's columns, as data, set how
// each column is sized, and a row's widgets (pills, row buttons) are made only once the row comes
// into view, so a table of thousands of records costs the rows a screen shows. Content-fitted
// columns fit the header and the rows in view, and widen as widgets are made. A stretching
// column given a width keeps at least that much while the table has the room. Where it has not,
// the text columns give way (stretching ones too), the widest first: down to their widest words,
// then down to their titles on two lines, their texts shortened with "…" and whole in their tool
// tips. Columns of row widgets (Widgets, Actions, Buttons) never give way; only where even the
// titles need more than the table has does it scroll sideways.
class RegisterRowWidgets : public QObject
{
    Q_OBJECT
public:
    // Builds the model and the view (a child of `parent`) for the columns, styled as the suite's
    // tables at rowHeight.
    RegisterRowWidgets(std::span<const RegisterColumn> columns, int rowHeight, QWidget* parent);

    RegisterTableView* view() const { return table; }
    RegisterTableModel* model() const { return rows; }

    // Replaces the rows (widgets of the old ones go with them) and fits the columns.
    void setRows(int count, std::function<void(int, RegisterRow&)> describe);
    // Fits the content columns to the header and the rows in view, widgets included.
    void fitColumns();
    // Makes the widgets of every row now (a test or a short list that is measured whole).
    void prepareAllRows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareRowsInView();
    void prepareRow(int row);
    // Shares the table's width over the columns as the class says, on each fill and resize.
    void shareWidth();
    // The least width that keeps the column's words whole, its glyph or picture included.
    int wordFloor(int column);

    RegisterTableModel* rows = nullptr;
    RegisterTableView* table = nullptr;
    QWidget* viewport = nullptr; // the table's, whose show and resize this watches
    std::vector<bool> made;
    std::vector<int> fitted; // the columns sized to their contents
    // By column: the width before giving way (a stretching column: its least width while the
    // table has the room), whether it stretches, whether it holds row widgets, and its widest
    // word this fill (-1: not measured yet).
    std::vector<int> natural;
    std::vector<bool> stretching;
    std::vector<bool> keeps;
    std::vector<int> words;
    bool sharing = false;
};

} // namespace zuvenika
