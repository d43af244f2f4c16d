#pragma once
// The screenshot tests' common steps for a page and the forms and registers it opens: the page in
// the room the main window gives it, a shown window kept as a picture (when asked) and checked
// for text cut short, a register at the size it opens at or on a laptop's screen.

#include "ShotsOut.h"
#include "ShownWords.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSize>
#include <QTest>

namespace zuvenika::test {

// The rows of a page's tabs test: without and with records, in the room the main window gives a
// page beside its sidebar at its default size and on a 1366 x 768 screen.
inline void addPageRoomRows()
{
    QTest::addColumn<bool>("records");
    QTest::addColumn<QSize>("size");
    for (const bool records : {false, true})
        for (const QSize& size : {QSize(1112, 800), QSize(1118, 690)})
            QTest::addRow("%s %dx%d", records ? "records" : "empty", size.width(), size.height()) << records << size;
}

// Shows the page in that room: a window of its own starts at what its header asks with every
// text, then takes the room. False when it never showed.
inline bool showInRoom(QWidget& page, const QSize& room)
{
    page.resize(room);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    page.resize(room);
    QCoreApplication::processEvents();
    return true;
}

// Lets the shown window settle for settleMs, keeps its picture as fileName when pictures are
// asked for, and names the first control in it whose text is cut short (see firstCutControl), else
// the first text shown in a code or a stored stamp, else the first field not named for what it
// holds: empty when it shows whole, in words, and every field named.
inline QString shotOf(QWidget* window, const QString& fileName, int settleMs)
{
    if (!QTest::qWaitForWindowExposed(window))
        return QStringLiteral("never shown");
    QTest::qWait(settleMs);
    QString wrong = firstCutControl(window);
    if (const QString code = firstCodeOrStampShown(window); wrong.isEmpty() && !code.isEmpty())
        wrong = QStringLiteral("in code: ") + code;
    if (const QString unnamed = firstFieldNotNamed(window); wrong.isEmpty() && !unnamed.isEmpty())
        wrong = QStringLiteral("not named: ") + unnamed;
    if (!saveShotIfAsked(grabAsShown(window), fileName))
        return QStringLiteral("picture not saved: ") + fileName;
    return wrong;
}

// A register at the size it opens at (size invalid) or at size from the screen's corner, as a
// maximised window has it: its picture kept, and the first control cut short or, when none is,
// the first placed past its panel's edge or the first button outside the window. Empty when it
// shows whole.
inline QString registerShot(QDialog* d, const QSize& size, const QString& fileName)
{
    if (size.isValid()) {
        d->move(0, 0);
        d->resize(size);
    }
    if (const QString cut = shotOf(d, fileName, 150); !cut.isEmpty())
        return cut;
    const QString past = firstControlPastItsParent(d);
    return past.isEmpty() ? firstButtonOutside(d) : past;
}

} // namespace zuvenika::test
