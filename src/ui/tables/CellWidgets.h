#pragma once

class QAbstractItemView;
class QModelIndex;

namespace zuvenika {

// Widgets a table shows in its cells (pills, row buttons) made and dropped as rows scroll.
class CellWidgets
{
public:
    CellWidgets() = delete;

    // Takes the cell's widget off the view. The view deletes it only on a later turn of the event
    // loop (one a nested loop may hold off past the next picture of the table); until then it
    // would still show where it stood: over its old cell or, made before the view laid its rows
    // out and never placed, over the first row's first cell. Hidden now, it shows nowhere.
    static void giveBack(QAbstractItemView* view, const QModelIndex& index);
};

} // namespace zuvenika
