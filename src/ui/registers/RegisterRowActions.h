#pragma once

#include "ui/registers/RegisterRow.h"
#include "ui/tables/PaintedButtonPointer.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class QPushButton;
class QStyleOptionViewItem;

namespace zuvenika {

struct RegisterAction;
class RegisterTableModel;
class RegisterTableView;

// The row actions a register's table draws in their cells instead of carrying a button widget in
// every row: each is painted as the styled button it describes would look (a real button of the
// same look rendered once and kept), laid out as a packed row-button cell lays its buttons out,
// so a table of thousands of records costs no widget per row. A click on one runs it (the press
// neither selects the row nor reaches the view); hovering shows the pointing hand and its tool
// tip; from the keyboard the table takes the focus, Tab lands on the current row's actions, the
// arrows move between rows and, within a cell of several, between its buttons, and Space or Enter
// presses the one ringed. A write action below full access is drawn disabled with the view-only
// tip and does nothing, as the frame's write buttons are.
class RegisterRowActions : public QObject
{
    Q_OBJECT
public:
    // Whether an action is offered now, and the tool tip it shows.
    struct State
    {
        bool enabled = true;
        QString tip;
    };
    using StateOf = std::function<State(const RegisterAction&)>;

    RegisterRowActions(RegisterTableView* view, RegisterTableModel* model, std::vector<int> columns, StateOf state);
    // The column's buttons share its cells' width, `margin` from their sides, as one row button
    // fills a cell of its own; otherwise they are packed at the left.
    void setSpread(int column, int margin);

    bool has(const QModelIndex& index) const;
    // The buttons over the cell's background.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // What the cell needs to show its buttons whole.
    QSize cellSize(const QModelIndex& index) const;

    // The cell's buttons in order: where each lies in the viewport (empty when not in view), its
    // text, whether it is offered and its tip; trigger runs one as a click would.
    int count(const QModelIndex& index) const;
    QRect actionRect(const QModelIndex& index, int i) const;
    QString text(const QModelIndex& index, int i) const;
    State state(const QModelIndex& index, int i) const;
    bool trigger(const QModelIndex& index, int i);
    // Gives a button the action's look: its object name, and its glyph.
    static void dress(QPushButton* button, const RegisterAction& action);

    // The button Space or Enter presses in the current cell.
    int focusedAction() const { return focused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const std::vector<RegisterRow::Action>& actionsOf(const QModelIndex& index) const;
    QSize buttonSize(const RegisterAction& action, bool enabled) const;
    QPixmap stamp(const RegisterAction& action, bool enabled, const QSize& size, bool hovered, bool pressed) const;
    std::vector<QRect> layout(const QModelIndex& index, const QRect& cell,
                              const std::vector<RegisterRow::Action>& actions) const;
    int spreadOf(int column) const;
    PaintedButtonPointer::Hit hitAt(const QPoint& pos) const;
    void update(const QModelIndex& index) const;
    bool keyPress(int key);

    RegisterTableView* view = nullptr;
    QPointer<QWidget> viewport; // gone before the view is, as the view is taken down
    RegisterTableModel* model = nullptr;
    std::vector<int> columns;
    std::vector<int> spreads; // by column: the side margin of a spread cell, 0 packed
    StateOf stateOf;
    PaintedButtonPointer pointer;
    int focused = 0;
};

} // namespace zuvenika
