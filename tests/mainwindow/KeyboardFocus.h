#pragma once
// Where the keyboard is, for the tests that work the window from the keys alone.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zuvenika::test {

// The keyboard's focus, or where it sits: a number box for its own line edit.
inline QWidget* keyboardFocus()
{
    QWidget* w = QApplication::focusWidget();
    if (w && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

// A new window has the keyboard once the window system made it the active one (a window manager
// does it at once; a bare display is asked to) and a control in it has the focus.
inline bool hasKeyboard(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == window && QApplication::focusWidget(); },
                           10000);
}

} // namespace zuvenika::test
