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
    // While a register is built, each change of model, scroll mode or column width would place
    // the header and the rows' room anew, over a table nobody sees yet: held, they are placed
    // once, when placeHeld() ends the hold or the table first takes its size, whichever comes first.
    void holdPlacing() { holding = true; }
    void placeHeld();
    // Places the header and the rows' room again, as a change of style would (held, only noted).
    void updateGeometries() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool holding = false;
    bool heldPlacing = false;
};

} // namespace zuvenika
