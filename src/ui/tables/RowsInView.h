#pragma once

class QTableView;

namespace zuvenika {

// A table never lower than its column titles and a number of its rows (five unless told): a page
// or card too low for that scrolls instead, and the table never shrinks to a row or less.
class RowsInView
{
public:
    RowsInView() = delete;

    static constexpr int kLeast = 5;
    // Measured from the table's rows' default height as it is set now, and its column titles'
    // height whenever it changes. A table given a new header afterwards is kept again.
    static void keep(QTableView* table, int rows = kLeast);
};

} // namespace zuvenika
