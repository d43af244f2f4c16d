#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QTableView;

namespace zuvenika {

// The cart's own keys while it has the keyboard focus: + (or =) and - count the current line up
// and down, Delete removes it, Enter opens its quantity calculator. A keyboard-wedge scanner
// types + and - inside codes: those two count only when no other key follows within a scanner's
// key gap, so a scan that lands on the cart never changes a line (its Enter never reaches here).
class CartKeys : public QObject
{
public:
    // press: the cart's button of that line (a CartTableModel::Button) for the row.
    CartKeys(QTableView* cart, std::function<void(int button, int row)> press);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressNow(int button);

    QTableView* cart;
    std::function<void(int, int)> press;
    QTimer pending; // a + or - waiting out the scanner's gap
    int pendingButton = 0;
};

} // namespace zuvenika
