#pragma once
// Keys as the keyboard delivers them, to the widget that has the keyboard focus: each key pressed
// and released with the keyboard's own time on it, so that a scanner's burst (a key every 4 ms,
// then Enter) and a person's typing (a key every 180 ms) keep their spacing however busy the
// machine that runs the test is.

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zuvenika::test {

class KeyboardTyping
{
public:
    // A keyboard-wedge scanner: the code at 4 ms a key, then Enter.
    static bool scan(const QString& code) { return type(code, 4, Qt::Key_Return); }
    // A person: the text at 180 ms a key, then `end` (none when 0).
    static bool byHand(const QString& text, int end = 0) { return type(text, 180, end); }
    // One key on its own, a person's while later (Tab, Space, Enter, an arrow).
    static bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return send(key, textOf(key), 400, modifiers);
    }

private:
    static bool type(const QString& text, int gapMs, int end)
    {
        bool first = true;
        for (const QChar c : text) {
            // A Latin key's code is its capital letter's.
            if (!send(c.toUpper().unicode(), QString(c), first ? 400 : gapMs, Qt::NoModifier))
                return false;
            first = false;
        }
        return end == 0 || send(end, textOf(end), gapMs, Qt::NoModifier);
    }
    static QString textOf(int key)
    {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return QStringLiteral("\r");
        case Qt::Key_Tab: return QStringLiteral("\t");
        case Qt::Key_Space: return QStringLiteral(" ");
        default: return QString();
        }
    }
    static bool send(int key, const QString& text, int afterMs, Qt::KeyboardModifiers modifiers)
    {
        if (!QApplication::focusWidget())
            return false;
        clock() += ulong(afterMs);
        // Each half to the focus of its moment: a key may move the focus or close its window.
        for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QPointer<QWidget> target = QApplication::focusWidget();
            if (!target)
                break;
            QKeyEvent e(t, key, modifiers, text);
            e.setTimestamp(clock());
            QApplication::sendEvent(target, &e);
            QApplication::processEvents();
        }
        return true;
    }
    static ulong& clock()
    {
        static ulong stamp = 1000000;
        return stamp;
    }
};

} // namespace zuvenika::test
