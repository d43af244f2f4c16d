#pragma once
// What the window tests that go as a user would share: a click in the middle of a widget, typing
// at a person's pace, the point of sale's scan field, and paying cash with F9 and Enter.

#include "ModalDriver.h"

#include "pages/pos/PosPage.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

namespace zuvenika::test {

// A person's pace between keys: faster bursts are what the window takes for a barcode scanner.
constexpr int kTypingDelayMs = 80;

inline void clickOn(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// Clicks into the field, selects what it holds and types the text over it.
inline void typeInto(QWidget* field, const QString& text)
{
    clickOn(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text, Qt::NoModifier, kTypingDelayMs);
}

inline QLineEdit* posScanField(PosPage* pos)
{
    for (QLineEdit* e : pos->findChildren<QLineEdit*>())
        if (e->placeholderText() == QLatin1String("Scan or search"))
            return e;
    return nullptr;
}

// F9 opens the cash dialog; Enter takes the exact amount, once the dialog shows however long it
// takes to come.
inline void payCashWithF9(QWidget* window)
{
    whenModalShowsWithin<QDialog>(window, [](QDialog* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    QTest::keyClick(window, Qt::Key_F9);
}

} // namespace zuvenika::test
