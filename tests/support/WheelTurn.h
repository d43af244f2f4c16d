#pragma once
// A notch of the mouse wheel as the window system delivers it, and what a box shows, for the tests
// of how forms take the wheel.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace zuvenika::test {

// One notch down over the middle of the widget: to the widget under the pointer, and on to its
// parents while none takes it (sendEvent would make it the program's own, kept by its receiver).
inline void turnWheelOver(QWidget* over, int notches = -1)
{
    const QPoint middle = over->rect().center();
    QWidget* target = over->childAt(middle) ? over->childAt(middle) : over;
    const QPoint at = target->mapFrom(over, middle);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

// What a drop-down or number box holds: the choice's index, or the figure as shown.
inline QString boxValue(const QWidget* box)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return QString::number(combo->currentIndex());
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(box))
        return spin->text();
    return QString();
}

} // namespace zuvenika::test
