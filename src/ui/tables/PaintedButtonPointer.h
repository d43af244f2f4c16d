#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QAbstractItemView;
class QEvent;
class QWidget;

namespace zuvenika {

// The mouse side of buttons a table paints in its cells instead of carrying a widget per row:
// hover (the pointing hand over an enabled button, the cell repainted), press and release (a
// press on a button is the button's alone: the row does not select, a double-click on it is no
// row double-click; a release on the button pressed is a click) and the tool tip. The owner says
// what lies under a point and where a button lies; this keeps the hovered and pressed button.
class PaintedButtonPointer
{
public:
    struct Hit
    {
        QPersistentModelIndex index;
        int id = -1; // the owner's own number for the button in its cell
        bool enabled = false;
        QString tip;
        bool same(const Hit& other) const { return index == other.index && id == other.id; }
    };
    using HitAt = std::function<Hit(const QPoint& viewportPos)>;
    using RectOf = std::function<QRect(const Hit&)>;
    using Click = std::function<void(const Hit&)>;

    explicit PaintedButtonPointer(QAbstractItemView* view);

    // Handles one event of the view's viewport; true when it was taken by a button.
    bool viewportEvent(QEvent* event, const HitAt& hitAt, const RectOf& rectOf, const Click& click);

    bool isHovered(const QModelIndex& index, int id) const { return hovered.index == index && hovered.id == id; }
    bool isPressed(const QModelIndex& index, int id) const
    {
        return isHovered(index, id) && pressed.index == index && pressed.id == id;
    }

private:
    void setHovered(const Hit& hit);
    void update(const QModelIndex& index) const;

    QPointer<QAbstractItemView> view;
    QPointer<QWidget> viewport;
    Hit hovered;
    Hit pressed;
};

} // namespace zuvenika
