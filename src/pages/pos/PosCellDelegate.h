#pragma once

#include "ui/tables/PaintedButtonPointer.h"
#include "ui/tables/PaintedButtonStamps.h"
#include "ui/tables/TableCellWidgetDelegate.h"

#include <QPixmap>

class QAbstractItemView;

namespace zuvenika {

struct PaintedButton;
struct PaintedButtonRow;
struct PaintedChip;

// The item delegate of the sale screen's tables. Besides text cells it paints two kinds of cell
// from the model's data, without a widget per row, so a table of any length costs only its visible
// rows:
// - ButtonRowRole (a PaintedButtonRow): styled push buttons, drawn from a real button of the same
//   object name, text, icon and state rendered once and kept; presses and clicks on them are taken
//   from the viewport (the row does not select, a double-click on a button is no row double-click)
//   and reported by buttonClicked; the pointing hand shows over an enabled button, its tool tip on
//   hover;
// - ChipRole (a PaintedChip): the pill chip.
// A text cell with a colour of its own (Qt::ForegroundRole) is drawn in it, which the table's style
// sheet would otherwise override.
class PosCellDelegate : public TableCellWidgetDelegate
{
    Q_OBJECT
public:
    static constexpr int ButtonRowRole = Qt::UserRole + 40;
    static constexpr int ChipRole = Qt::UserRole + 41;

    explicit PosCellDelegate(QAbstractItemView* view);
    ~PosCellDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the button `id` of that cell lies, in viewport coordinates; empty when it is not shown.
    QRect buttonRect(const QModelIndex& index, int id) const;

signals:
    void buttonClicked(const QModelIndex& index, int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QRect> layoutButtons(const QRect& cell, const PaintedButtonRow& row) const;
    QSize buttonSize(const PaintedButton& button) const;
    QPixmap stamp(const PaintedButton& button, const QSize& size, bool hovered, bool pressed) const;
    PaintedButtonPointer::Hit hitAt(const QPoint& viewportPos) const;
    void paintChip(QPainter* painter, const QRect& cell, const PaintedChip& chip) const;
    void paintColouredText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                           const QColor& colour) const;

    QAbstractItemView* view = nullptr;
    QWidget* viewport = nullptr; // the view's viewport when the delegate was made, which it watches
    mutable PaintedButtonStamps stamps;
    PaintedButtonPointer pointer;
};

} // namespace zuvenika
