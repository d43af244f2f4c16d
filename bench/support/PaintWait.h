#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zuvenika::bench {

// Runs the event loop until the widget has painted (at most limitMs); false when it never does.
inline bool waitForPaint(QWidget* widget, int limitMs = 10000)
{
    class PaintWatch : public QObject
    {
    public:
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    widget->installEventFilter(&watch);
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget->removeEventFilter(&watch);
    return watch.painted;
}

} // namespace zuvenika::bench
