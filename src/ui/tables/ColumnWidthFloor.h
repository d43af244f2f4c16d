#pragma once

#include <QList>
#include <QObject>

class QTableView;

namespace zuvenika {

// The text columns of a table share the width its other columns leave. The other columns are as
// wide as their cells on show and their titles, the titles on two lines where one would leave the
// text columns less than the floor; the text columns then take what is left, down to kLeast, and
// only below that does the table scroll sideways.
class ColumnWidthFloor : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLeast = 64;

    ColumnWidthFloor(QTableView* table, QList<int> columns, int floor);

    // Shares the width again (on each resize and model reset of the table; the owner calls it
    // after anything else that changes the cells on show).
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* table = nullptr;
    QList<int> columns;
    int floor = 0;
    bool fitting = false;
};

} // namespace zuvenika
