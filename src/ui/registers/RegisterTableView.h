#pragma once

#include <QTableView>

namespace zuvenika {

// The register's table. A row is fitted to its cells in their columns' widths alone: the view's
// own fitting asks where each cell lies on screen, and after every row fitted that means working
// out the place of every record again, thousands of them.
class RegisterTableView : public QTableView
{
    Q_OBJECT
public:
    explicit RegisterTableView(QWidget* parent);

    // The row's height to show its cells whole, as resizeRowToContents would make it.
    int fittedRowHeight(int row) const;
    void fitRow(int row);
    // Places the header and the rows' room again, as a change of style would: after the header's
    // height changes, so the first showing measures the rows in view in the room they will have.
    using QTableView::updateGeometries;
};

} // namespace zuvenika
