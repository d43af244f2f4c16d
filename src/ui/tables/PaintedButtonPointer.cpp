/*
 * Turns viewport mouse events into hover, press and click state by asking the owner's hitAt what
 * lies under the pointer. A press stores the hit; a release compares the new hit with it and calls
 * click when both name the same button. Each change of state repaints the cells concerned, so that
 * the owner's painting can read isHovered and isPressed.
 */
#include "ui/tables/PaintedButtonPointer.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace zuvenika {

PaintedButtonPointer::PaintedButtonPointer(QAbstractItemView* view_)
    : view(view_)
    , viewport(view_->viewport())
{
    // Without tracking, moves arrive only while a mouse button is held down, and hovering would go
    // unnoticed.
    view->setMouseTracking(true);
    viewport->setMouseTracking(true);
}

void PaintedButtonPointer::update(const QModelIndex& index) const
{
    if (view && viewport && index.isValid())
        viewport->update(view->visualRect(index));
}

void PaintedButtonPointer::setHovered(const Hit& hit)
{
    if (hit.same(hovered))
        return;
    const QModelIndex before = hovered.index;
    hovered = hit;
    update(before);
    update(hit.index);
    if (!viewport)
        return;
    if (hit.index.isValid() && hit.enabled)
        viewport->setCursor(Qt::PointingHandCursor);
    else
        viewport->unsetCursor();
}

bool PaintedButtonPointer::viewportEvent(QEvent* event, const HitAt& hitAt, const RectOf& rectOf, const Click& click)
{
    if (!view || !viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        setHovered(hitAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return false;
    case QEvent::Leave:
        setHovered(Hit());
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        const Hit hit = hitAt(me->position().toPoint());
        if (hit.id < 0)
            return false;
        // A disabled button takes the press but leaves pressed empty, so its release cannot click.
        pressed = hit.enabled ? hit : Hit();
        setHovered(hit);
        // setHovered returns early when the pointer was already on this button, so the pressed
        // look needs its own repaint.
        update(hit.index);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* me = static_cast<QMouseEvent*>(event);
        // The persistent index turns invalid if the row was removed since the press, which drops
        // the click.
        if (me->button() != Qt::LeftButton || !pressed.index.isValid())
            return false;
        const Hit hit = hitAt(me->position().toPoint());
        // Copied and cleared first, so the click handler already finds the button up.
        const Hit was = pressed;
        pressed = Hit();
        update(was.index);
        if (hit.same(was))
            click(was);
        return true;
    }
    case QEvent::ToolTip: {
        const auto* he = static_cast<QHelpEvent*>(event);
        const Hit hit = hitAt(he->pos());
        if (hit.id < 0)
            return false;
        if (hit.tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), hit.tip, viewport, rectOf(hit));
        return true;
    }
    default:
        return false;
    }
}

} // namespace zuvenika
