#pragma once

#include "ui/registers/RegisterFrame.h"
#include "ui/registers/RegisterRow.h"

#include <QObject>

#include <functional>
#include <span>
#include <vector>

namespace zuvenika {

class RegisterTableModel;
class RegisterTableView;

// A page's table of described rows at a fixed row height: the frame's columns, as data, set how
// each column is sized, and a row's widgets (pills, row buttons) are made only once the row comes
// into view, so a table of thousands of records costs the rows a screen shows. Content-fitted
// columns fit the header and the rows in view, and widen as widgets are made. A stretching
// column given a width keeps at least that much: where the table is too narrow for it, the
// table scrolls sideways rather than squeezing the column's texts.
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
    // Stretching columns stretch while the table has room for their floors; below it they keep
    // their floors and the table scrolls sideways.
    void keepStretchFloors();

    RegisterTableModel* rows = nullptr;
    RegisterTableView* table = nullptr;
    std::vector<bool> made;
    std::vector<int> fitted;                 // the columns sized to their contents
    std::vector<std::pair<int, int>> floors; // stretching columns and their least widths
    bool keepingFloors = false;
};

} // namespace zuvenika
