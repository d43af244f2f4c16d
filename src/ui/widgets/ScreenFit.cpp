/*
 * Sizes and centres a window within the usable area of its screen in two passes. firstGeometry
 * places it before it is shown, without a frame, and leaves a watcher owned by the window. At the
 * first Show event the watcher waits one turn of the event loop, corrects the placing for the real
 * frame and deletes itself.
 */
#include "ui/widgets/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace zuvenika {

ScreenFit::ScreenFit(QWidget* window_)
    : QObject(window_)
    , window(window_)
{
    window->installEventFilter(this);
}

QRect ScreenFit::availableArea(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize ScreenFit::within(const QWidget* window, const QSize& wanted)
{
    const QRect area = availableArea(window);
    return area.isValid() ? wanted.boundedTo(area.size()) : wanted;
}

// Centres the window with its frame but returns the inner rectangle, which setGeometry takes.
// Wanted 1200 by 900 with a frame of 8, 31, 8, 8 in an area of 1280 by 800 at 0, 0: the room is
// 1264 by 761, the size 1200 by 761, and the result starts at 40, 31.
QRect ScreenFit::placed(const QSize& wanted, const QMargins& frame, const QRect& area)
{
    if (!area.isValid())
        return QRect(QPoint(), wanted);
    const QSize room(std::max(1, area.width() - frame.left() - frame.right()),
                     std::max(1, area.height() - frame.top() - frame.bottom()));
    const QSize size = wanted.boundedTo(room);
    const int outerWidth = size.width() + frame.left() + frame.right();
    const int outerHeight = size.height() + frame.top() + frame.bottom();
    const QPoint outer(area.left() + (area.width() - outerWidth) / 2, area.top() + (area.height() - outerHeight) / 2);
    return QRect(outer + QPoint(frame.left(), frame.top()), size);
}

void ScreenFit::firstGeometry(QWidget* window, const QSize& wanted, const QSize& minimum)
{
    // Bounded first, since a minimum larger than the screen would hold the window above the size
    // set below.
    window->setMinimumSize(within(window, minimum));
    const QRect area = availableArea(window);
    if (!area.isValid()) {
        window->resize(wanted);
        return;
    }
    window->setGeometry(placed(wanted, QMargins(), area));
    new ScreenFit(window); // watches the first showing, when the frame is known
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window && event->type() == QEvent::Show) {
        // Only the first showing counts; later ones leave the window where it is.
        window->removeEventFilter(this);
        // The window manager adds the frame after the window is mapped: looked at once it has.
        QTimer::singleShot(0, this, [this] {
            fitFrame();
            deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::fitFrame()
{
    const QRect area = availableArea(window);
    const QRect outer = window->frameGeometry();
    if (!area.isValid() || area.contains(outer))
        return;
    const QRect inner = window->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect fitted = placed(window->size(), frame, area);
    // The minimum gives way before the geometry is set, or it would keep the window larger than
    // the fitted size.
    window->setMinimumSize(window->minimumSize().boundedTo(fitted.size()));
    window->setGeometry(fitted);
}

} // namespace zuvenika
