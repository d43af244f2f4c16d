/*
 * Turns a left press and release inside the frame into one call of the callback, and hands other
 * presses and releases to QWidget.
 */
#include "ui/widgets/KpiCardFrame.h"

#include <QMouseEvent>

namespace zuvenika {

KpiCardFrame::KpiCardFrame(std::function<void()> onClick, QWidget* parent)
    : QFrame(parent)
    , onClick_(std::move(onClick))
{
}

KpiCardFrame::~KpiCardFrame() = default;

void KpiCardFrame::mousePressEvent(QMouseEvent* event)
{
    if (onClick_ && event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    pressed_ = false;
    QWidget::mousePressEvent(event);
}

void KpiCardFrame::mouseReleaseEvent(QMouseEvent* event)
{
    if (onClick_ && pressed_ && event->button() == Qt::LeftButton) {
        pressed_ = false;
        event->accept();
        // The press holds the mouse, so this release arrives even from outside; dragging off
        // before letting go cancels the click.
        if (rect().contains(event->position().toPoint()))
            onClick_();
        return;
    }
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace zuvenika
