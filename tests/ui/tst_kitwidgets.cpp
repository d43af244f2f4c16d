// Segmented bar, sidebar item, toggle and smooth stack: states, signals and sizes.
#include "TestRegistry.h"
#include "ui/widgets/ModernToggle.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SidebarNavItem.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>

using namespace zuvenika;

namespace {

// The widget's font at the size and weight the expected widths are measured in. It has to match
// what the bar itself measures with, or the sums in the size hint test no longer agree.
QFont segmentFont(const QWidget& w)
{
    QFont f = w.font();
    f.setPixelSize(13);
    f.setWeight(QFont::Bold);
    return f;
}

// Counts paint events, to tell a repaint from none.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so counting does not stop the painting.
        return false;
    }
};

// Delivers the event straight to the widget, with no hit test by the window system. That is how a
// release can arrive outside the widget's rectangle, and a move without the real pointer being
// there.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint pos)
{
    // Qt reports the buttons held after the event: a press includes its own button, while a
    // release or a plain move has none.
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent ev(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

} // namespace

class TestKitWidgets : public QObject {
    Q_OBJECT
private slots:
    void segmentedBarSizeHint();
    void segmentedBarHitTest_data();
    void segmentedBarHitTest();
    void segmentedBarCurrentAndVisibility();
    void segmentedBarClicks();
    void segmentedBarLabelsThroughMetaObject();

    void sidebarClicks_data();
    void sidebarClicks();
    void sidebarSubmenuStyleAndElision();
    void sidebarEntryMadeAgain_data();
    void sidebarEntryMadeAgain();

    void toggleFromCodeAndClicks();
    void toggleSizeHint();

    void stackSmoothSwitch();
    void stackSecondSwitchDuringFade();
    void stackModalDialogEndsFade();
    void stackPlainCases_data();
    void stackPlainCases();
};

void TestKitWidgets::segmentedBarSizeHint()
{
    // A bar with no segments still asks for 240 x 44, the same size it falls back to once all its
    // segments are hidden.
    SegmentedBar bar;
    QCOMPARE(bar.sizeHint(), QSize(240, 44));
    QCOMPARE(bar.height(), 44);

    const int plain = bar.addSegment("Sales", 0, QColor("#4F46E5"));
    const QFontMetrics fm(segmentFont(bar));
    // Each segment: its text, a glyph's 20 and a badge's room, inside 12 a side; the bar's 4 a side.
    QCOMPARE(bar.sizeHint(), QSize(8 + fm.horizontalAdvance("Sales") + 24, 44));

    const int rich = bar.addSegment("Stock", 0xF05A, QColor("#059669"));
    bar.setSegmentBadge(rich, "12");
    QFont badgeFont = segmentFont(bar);
    badgeFont.setPixelSize(11);
    // The badge is measured in the smaller 11 px font: its text, but at least 8, plus 18. A
    // one-character badge narrower than 8 px therefore still takes 26.
    const int badge = qMax(QFontMetrics(badgeFont).horizontalAdvance("12"), 8) + 18;
    QCOMPARE(bar.sizeHint().width(),
             8 + fm.horizontalAdvance("Sales") + 24 + fm.horizontalAdvance("Stock") + 20 + badge + 24);

    // Hidden segments take no room; all hidden is the empty size.
    bar.setSegmentVisible(rich, false);
    QCOMPARE(bar.sizeHint().width(), 8 + fm.horizontalAdvance("Sales") + 24);
    bar.setSegmentVisible(plain, false);
    QCOMPARE(bar.sizeHint(), QSize(240, 44));
    // Removing a badge narrows the segment again.
    bar.setSegmentVisible(rich, true);
    // An empty text removes the badge. "Sales" is still hidden, so the width is 8 + "Stock" + 20
    // for the glyph + 24, with no badge room left over.
    bar.setSegmentBadge(rich, QString());
    QCOMPARE(bar.sizeHint().width(), 8 + fm.horizontalAdvance("Stock") + 20 + 24);
}

void TestKitWidgets::segmentedBarHitTest_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");
    // Three visible of four (index 1 hidden) in a 308 px bar: slots of 100 px from x = 4.
    QTest::newRow("left edge") << 4 << 0;
    QTest::newRow("end of first slot") << 103 << 0;
    // The slot is (104 - 4) / 100 = 1, the second visible one. The answer is 2 because hitTest()
    // returns the segment's own index, not its place among the visible ones.
    QTest::newRow("second slot skips hidden") << 104 << 2;
    QTest::newRow("third slot") << 303 << 3;
    QTest::newRow("right padding") << 304 << -1;
    QTest::newRow("left padding") << 2 << -1;
}

void TestKitWidgets::segmentedBarHitTest()
{
    QFETCH(int, x);
    QFETCH(int, expected);
    SegmentedBar bar;
    for (const char* l : {"A", "B", "C", "D"})
        bar.addSegment(l);
    // Hidden before the resize to 308: the 300 px inside the padding are then shared by three
    // segments, not four.
    bar.setSegmentVisible(1, false);
    bar.resize(308, 44);
    QCOMPARE(bar.hitTest(QPoint(x, 20)), expected);
}

void TestKitWidgets::segmentedBarCurrentAndVisibility()
{
    SegmentedBar bar;
    // An empty bar already reports 0, so the first segment added is current without a call to
    // setCurrentIndex().
    QCOMPARE(bar.currentIndex(), 0);
    for (const char* l : {"A", "B", "C"})
        bar.addSegment(l);
    // Attached after the segments are added, so the counts below cover only the changes made in
    // this test.
    QSignalSpy spy(&bar, &SegmentedBar::currentChanged);

    // No-ops: out of range, already current, hidden.
    bar.setCurrentIndex(7);
    bar.setCurrentIndex(-1);
    bar.setCurrentIndex(0);
    bar.setSegmentVisible(2, false);
    bar.setCurrentIndex(2);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(bar.currentIndex(), 0);

    bar.setCurrentIndex(1);
    QCOMPARE(spy.count(), 1);
    // takeFirst() also empties the spy, so the next count starts from zero.
    QCOMPARE(spy.takeFirst().at(0).toInt(), 1);

    // Hiding the current segment moves to the first visible one and says so once.
    bar.setSegmentVisible(1, false);
    QCOMPARE(bar.currentIndex(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toInt(), 0);

    // Hiding the only visible segment leaves the index as it is.
    bar.setSegmentVisible(0, false);
    QCOMPARE(bar.visibleCount(), 0);
    QCOMPARE(bar.currentIndex(), 0);
    QCOMPARE(spy.count(), 0);

    // Showing one again while the current is hidden makes it current.
    bar.setSegmentVisible(2, true);
    // The current index was still 0, a hidden segment, so the newly shown one takes over, though
    // nobody chose it.
    QCOMPARE(bar.currentIndex(), 2);
    QCOMPARE(spy.count(), 1);
    spy.clear();

    // Showing an already visible segment neither emits nor repaints.
    bar.resize(300, 44);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Handles the paints still pending from show(), so that they are not counted as an answer to
    // the next call.
    QCoreApplication::processEvents();
    PaintCounter counter;
    bar.installEventFilter(&counter);
    bar.setSegmentVisible(2, true);
    // A repaint asked for through update() arrives with the event loop, so the count means
    // something only after the events have run.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    QCOMPARE(spy.count(), 0);
    bar.setSegmentBadge(2, "3");
    QCoreApplication::processEvents();
    // The counterpart to the zero above: a real change does paint, which shows that the counter is
    // attached and working.
    QVERIFY(counter.paints > 0);

    // An index past the end reads as not visible.
    QVERIFY(!bar.isSegmentVisible(9));
    QCOMPARE(bar.segmentBadge(2), QString("3"));
}

void TestKitWidgets::segmentedBarClicks()
{
    SegmentedBar bar;
    bar.resize(308, 44);
    QSignalSpy spy(&bar, &SegmentedBar::currentChanged);

    // No segments: a click does nothing.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(50, 20));
    QCOMPARE(spy.count(), 0);

    for (const char* l : {"A", "B", "C"})
        bar.addSegment(l);
    QTest::mouseClick(&bar, Qt::RightButton, {}, QPoint(250, 20));
    QCOMPARE(spy.count(), 0);
    // x = 250 falls in slot (250 - 4) / 100 = 2. The right click at the same spot changed nothing,
    // and a second left click there does not emit again because the segment is already current.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(250, 20));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bar.currentIndex(), 2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(250, 20));
    QCOMPARE(spy.count(), 1);

    sendMouse(&bar, QEvent::MouseMove, Qt::NoButton, QPoint(150, 20));
    QCOMPARE(bar.hoveredIndex(), 1);
    // x = 305 lies in the right padding, past the last slot's end at 303, so the hover is cleared
    // while the pointer is still inside the bar.
    sendMouse(&bar, QEvent::MouseMove, Qt::NoButton, QPoint(305, 20));
    QCOMPARE(bar.hoveredIndex(), -1);
    sendMouse(&bar, QEvent::MouseMove, Qt::NoButton, QPoint(60, 20));
    QCOMPARE(bar.hoveredIndex(), 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&bar, &leave);
    QCOMPARE(bar.hoveredIndex(), -1);
}

void TestKitWidgets::segmentedBarLabelsThroughMetaObject()
{
    SegmentedBar bar;
    bar.addSegment("Terms");
    bar.addSegment("Privacy");
    bar.setSegmentVisible(1, false);

    int n = -1;
    // The name and types are looked up at run time, so renaming the method or changing its return
    // type would still compile and fail only here. The direct connection is needed to get the
    // return value back.
    QVERIFY(QMetaObject::invokeMethod(&bar, "segmentCount", Qt::DirectConnection, Q_RETURN_ARG(int, n)));
    QCOMPARE(n, 2); // hidden ones count
    QString label;
    QVERIFY(QMetaObject::invokeMethod(&bar, "segmentLabel", Qt::DirectConnection, Q_RETURN_ARG(QString, label),
                                      Q_ARG(int, 1)));
    QCOMPARE(label, QString("Privacy"));
    QVERIFY(QMetaObject::invokeMethod(&bar, "setSegmentLabel", Qt::DirectConnection, Q_ARG(int, 1),
                                      Q_ARG(QString, QString("Faragha"))));
    QCOMPARE(bar.segmentLabel(1), QString("Faragha"));
    // Past the end a label reads as empty, and setting one is ignored without adding a segment.
    QCOMPARE(bar.segmentLabel(5), QString());
    bar.setSegmentLabel(5, "ignored");
    QCOMPARE(bar.segmentCount(), 2);
}

void TestKitWidgets::sidebarClicks_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<int>("clicks");
    // p = left press inside, P = right press inside, r = left release inside, o = left release
    // outside, R = right release inside, l = leave, e = enter.
    QTest::newRow("press and release inside") << "pr" << 1;
    QTest::newRow("right button") << "PR" << 0;
    QTest::newRow("released outside") << "po" << 0;
    // Leaving cancels the press, so coming back and releasing inside makes no click.
    QTest::newRow("left and came back") << "pler" << 0;
    QTest::newRow("release without press") << "r" << 0;
    QTest::newRow("two clicks") << "prpr" << 2;
}

void TestKitWidgets::sidebarClicks()
{
    QFETCH(QString, sequence);
    QFETCH(int, clicks);
    SidebarNavItem item("Overview", 0xF015, "F1");
    item.resize(220, 40);
    QSignalSpy spy(&item, &SidebarNavItem::clicked);
    // The item is 220 wide, so x = 250 lies 30 px beyond its right edge.
    const QPoint in(50, 20), out(250, 20);
    // Each letter is one event, and the state is checked right after a press, leave or enter, so a
    // failure points to the step that caused it.
    for (QChar c : sequence) {
        switch (c.unicode()) {
        case 'p': sendMouse(&item, QEvent::MouseButtonPress, Qt::LeftButton, in); QVERIFY(item.isPressed()); break;
        case 'P': sendMouse(&item, QEvent::MouseButtonPress, Qt::RightButton, in); QVERIFY(!item.isPressed()); break;
        case 'r': sendMouse(&item, QEvent::MouseButtonRelease, Qt::LeftButton, in); break;
        case 'R': sendMouse(&item, QEvent::MouseButtonRelease, Qt::RightButton, in); break;
        case 'o': sendMouse(&item, QEvent::MouseButtonRelease, Qt::LeftButton, out); break;
        case 'l': { QEvent e(QEvent::Leave); QCoreApplication::sendEvent(&item, &e); QVERIFY(!item.isHovered()); break; }
        case 'e': { const QPointF at(in); QEnterEvent e(at, at, item.mapToGlobal(at)); QCoreApplication::sendEvent(&item, &e); QVERIFY(item.isHovered()); break; }
        }
    }
    QCOMPARE(spy.count(), clicks);
    // Holds for each sequence: a release outside or a leave must not keep the item looking
    // pressed.
    QVERIFY(!item.isPressed());
}

void TestKitWidgets::sidebarSubmenuStyleAndElision()
{
    SidebarNavItem item("Products & Stock", 0xF466, QString());
    QCOMPARE(item.height(), SidebarNavItem::kEntryHeight);
    QCOMPARE(item.sizeHint(), QSize(220, SidebarNavItem::kEntryHeight));
    item.resize(220, SidebarNavItem::kEntryHeight);
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QCoreApplication::processEvents();

    PaintCounter counter;
    item.installEventFilter(&counter);
    item.setSubmenuStyle(true);
    QCoreApplication::processEvents();
    // Paints may be merged, so the exact number is not fixed; setting the same style again must
    // leave it unchanged.
    const int afterFirst = counter.paints;
    QVERIFY(afterFirst >= 1);
    item.setSubmenuStyle(true);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, afterFirst);
    QCOMPARE(item.height(), SidebarNavItem::kSubmenuEntryHeight);
    // The submenu look changes the item's actual height but not its size hint, which keeps the
    // full entry height.
    QCOMPARE(item.sizeHint(), QSize(220, SidebarNavItem::kEntryHeight));
    item.setSubmenuStyle(false);
    QCOMPARE(item.height(), SidebarNavItem::kEntryHeight);

    // The label property replaces the title and repaints.
    const int before = counter.paints;
    // setProperty() returns true only for a property declared in the class. A mistyped or removed
    // one would become a dynamic property and return false.
    QVERIFY(item.setProperty("label", QString("Bidhaa na Stoo")));
    QCoreApplication::processEvents();
    QCOMPARE(item.label(), QString("Bidhaa na Stoo"));
    QVERIFY(counter.paints > before);

    // A long title in a narrow item is elided and its rectangle never goes below 20 px.
    const QString longTitle = "Multi-Material Manufacturing & Recipe Costing";
    SidebarNavItem narrow(longTitle, 0xF466, "Ctrl+9");
    narrow.resize(120, 40);
    // Icon, margins and shortcut leave too little of the 120 px, so the lower limit of 20 applies.
    QCOMPARE(narrow.titleWidth(), 20);
    QVERIFY(narrow.displayedTitle() != longTitle);
    // U+2026 is the ellipsis. In 20 px there may be no room for a letter beside it, or for the
    // ellipsis itself, so a bare ellipsis and an empty text are accepted too.
    QVERIFY(narrow.displayedTitle().endsWith(QChar(0x2026)) || narrow.displayedTitle().isEmpty()
            || narrow.displayedTitle() == QString(QChar(0x2026)));
    // This item is never shown, and Qt holds back the resize event of a hidden widget, so the
    // title has to follow the width when it is asked for.
    narrow.resize(900, 40);
    QCOMPARE(narrow.displayedTitle(), longTitle);
}

// An entry made again takes the measures of an earlier one only where its looks are the same: a
// change of width, shortcut, submenu look or title is measured for the new entry.
void TestKitWidgets::sidebarEntryMadeAgain_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("submenu");
    // A key that selects the checks in the test body, not a text to compare. A value without a
    // branch of its own falls to the last one, as "its own title" does.
    QTest::addColumn<QString>("expect");
    QTest::newRow("the same looks") << "Reports Center" << "" << 220 << false << "same";
    QTest::newRow("narrower") << "Reports Center" << "" << 60 << false << "shortened";
    QTest::newRow("with a shortcut") << "Reports Center" << "F7" << 220 << false << "less room";
    QTest::newRow("in a submenu") << "Reports Center" << "" << 220 << true << "one pixel less";
    QTest::newRow("another title") << "Customers" << "" << 220 << false << "its own title";
}

void TestKitWidgets::sidebarEntryMadeAgain()
{
    QFETCH(QString, title);
    QFETCH(QString, hint);
    QFETCH(int, width);
    QFETCH(bool, submenu);
    QFETCH(QString, expect);
    // Made first and kept alive at 220 px without a shortcut, so its measures are there to be
    // wrongly reused by the second entry.
    SidebarNavItem first("Reports Center", 0xF56C, QString());
    first.resize(220, SidebarNavItem::kEntryHeight);
    QCOMPARE(first.displayedTitle(), QString("Reports Center"));
    const int room = first.titleWidth();

    SidebarNavItem again(title, 0xF56C, hint);
    // Set before the resize because it changes the height, which the next line then passes on
    // unchanged.
    again.setSubmenuStyle(submenu);
    again.resize(width, again.height());
    if (expect == "same") {
        QCOMPARE(again.titleWidth(), room);
        QCOMPARE(again.displayedTitle(), first.displayedTitle());
    } else if (expect == "shortened") {
        QCOMPARE(again.titleWidth(), 20);
        QVERIFY(again.displayedTitle() != title);
    } else if (expect == "less room") {
        // A shortcut takes its room from the title; more than 10 px is enough to tell this apart
        // from the one pixel of the submenu look.
        QVERIFY2(again.titleWidth() < room - 10, qPrintable(QString::number(again.titleWidth())));
    } else if (expect == "one pixel less") {
        QCOMPARE(again.titleWidth(), room - 1);
    } else {
        QCOMPARE(again.displayedTitle(), title);
    }
}

void TestKitWidgets::toggleFromCodeAndClicks()
{
    ModernToggle t("Enable loyalty points");
    QVERIFY(t.isCheckable());
    QVERIFY(!t.isChecked());
    // The offset is the switch's position: 0.0 is off and 1.0 is on, with values between them
    // during an animation.
    QCOMPARE(t.offset(), 0.0);

    t.setChecked(true);
    QCOMPARE(t.offset(), 1.0); // at once
    QCOMPARE(t.offsetAnimation()->state(), QAbstractAnimation::Stopped);

    QSignalSpy toggled(&t, &ModernToggle::toggled);
    t.resize(t.sizeHint());
    QTest::mouseClick(&t, Qt::LeftButton);
    QVERIFY(!t.isChecked());
    QCOMPARE(toggled.count(), 1);
    // A click animates, while setChecked() above jumped straight to the end.
    QCOMPARE(t.offsetAnimation()->state(), QAbstractAnimation::Running);
    QCOMPARE(t.offsetAnimation()->duration(), 170);

    // A second click mid-way reverses from the offset reached, not from an end.
    QTest::qWait(60);
    // About 60 of 170 ms have passed on the way from 1.0 to 0.0, so the switch must stand between
    // the two ends.
    const qreal reached = t.offset();
    QVERIFY(reached > 0.0 && reached < 1.0);
    QTest::mouseClick(&t, Qt::LeftButton);
    QVERIFY(t.isChecked());
    // The tolerance allows for the animation moving on a little between the reading and the click.
    QVERIFY(qAbs(t.offsetAnimation()->startValue().toReal() - reached) < 0.2);
    QCOMPARE(t.offsetAnimation()->endValue().toReal(), 1.0);
    QTRY_COMPARE(t.offsetAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(t.offset(), 1.0);

    // Setting the state from code during an animation lands at once.
    QTest::mouseClick(&t, Qt::LeftButton);
    t.setChecked(true);
    QCOMPARE(t.offset(), 1.0);
    // Longer than the 170 ms animation: had the click's run towards 0.0 been left going, it would
    // have pulled the offset away by now.
    QTest::qWait(200);
    QCOMPARE(t.offset(), 1.0);
}

void TestKitWidgets::toggleSizeHint()
{
    ModernToggle bare;
    QCOMPARE(bare.sizeHint(), QSize(44, 24));
    ModernToggle labelled("Dark mode");
    const QFontMetrics fm(labelled.font());
    QCOMPARE(labelled.sizeHint().width(), fm.horizontalAdvance("Dark mode") + 60);
    // The same as the larger of 24 and the text height + 4: a height of 20 gives 24, and 21 gives
    // 25.
    QCOMPARE(labelled.sizeHint().height(), fm.height() <= 20 ? 24 : fm.height() + 4);
    QFont big = labelled.font();
    big.setPixelSize(30);
    labelled.setFont(big);
    QCOMPARE(labelled.sizeHint().height(), QFontMetrics(big).height() + 4);
}

void TestKitWidgets::stackSmoothSwitch()
{
    SmoothStackedWidget stack;
    auto* a = new QWidget;
    auto* b = new QWidget;
    stack.addWidget(a);
    stack.addWidget(b);
    stack.show();
    stack.setCurrentIndexSmooth(1);
    // The index changes at once; the fade affects only how the new page looks, so callers need not
    // wait for it.
    QCOMPARE(stack.currentIndex(), 1);
    QVERIFY(stack.isFading());
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(b->graphicsEffect());
    QVERIFY(effect);
    QVERIFY(effect->opacity() < 1.0);
    // QTRY_VERIFY runs the event loop while it waits, which the animation needs in order to
    // advance.
    QTRY_VERIFY(!stack.isFading());
    QCOMPARE(stack.currentIndex(), 1);
    // Removing the effect from the page also deletes it, so the pointer taken above must not be
    // used from here on.
    QVERIFY(!b->graphicsEffect());

    // The next switch fades again.
    stack.setCurrentIndexSmooth(0);
    QVERIFY(stack.isFading());
    QTRY_VERIFY(!a->graphicsEffect());
    QCOMPARE(stack.currentWidget(), a);
}

// A modal dialog over the window hides the page: the fade ends at once rather than repainting the
// page behind the dialog; a dialog that blocks nothing leaves it running.
void TestKitWidgets::stackModalDialogEndsFade()
{
    QWidget window;
    auto* stack = new SmoothStackedWidget(&window);
    auto* a = new QWidget;
    auto* b = new QWidget;
    stack->addWidget(a);
    stack->addWidget(b);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    stack->setCurrentIndexSmooth(1);
    QVERIFY(stack->isFading());
    QDialog loose(&window);
    loose.setModal(false);
    loose.show();
    QCoreApplication::processEvents();
    QVERIFY(stack->isFading());
    loose.hide();

    // Starts as true so that the check after exec() fails if the timer's function never runs.
    bool fadingUnderDialog = true;
    QDialog modal(&window);
    // exec() blocks until the dialog closes, so the look at the fade has to run inside its event
    // loop. A zero timer fires there once the dialog is up, and reject() then lets exec() return.
    QTimer::singleShot(0, &modal, [&] {
        fadingUnderDialog = stack->isFading();
        modal.reject();
    });
    modal.exec();
    QVERIFY(!fadingUnderDialog);
    QVERIFY(!b->graphicsEffect());
    QCOMPARE(stack->currentWidget(), b);

    // The next switch fades again, and ends as before.
    stack->setCurrentIndexSmooth(0);
    QVERIFY(stack->isFading());
    QTRY_VERIFY(!stack->isFading());
    QVERIFY(!a->graphicsEffect());
}

void TestKitWidgets::stackSecondSwitchDuringFade()
{
    SmoothStackedWidget stack;
    QList<QWidget*> pages;
    for (int i = 0; i < 3; ++i) {
        pages << new QWidget;
        stack.addWidget(pages.last());
    }
    stack.show();
    stack.setCurrentIndexSmooth(1);
    QVERIFY(stack.isFading());
    stack.setCurrentIndexSmooth(2);
    QCOMPARE(stack.currentIndex(), 2);
    // A switch during a fade ends that fade and shows the new page plainly, without starting
    // another. Both pages must be free of their effects, or one could stay half transparent.
    QVERIFY(!stack.isFading());
    QVERIFY(!pages[1]->graphicsEffect());
    QVERIFY(!pages[2]->graphicsEffect());

    // The next call fades again, and the cancelled fade does not disturb it: this fade runs to its
    // own end, full opacity.
    stack.setCurrentIndexSmooth(0);
    QVERIFY(stack.isFading());
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(pages[0]->graphicsEffect());
    QVERIFY(effect);
    // Followed through the signal because the effect is gone once the fade ends, and its opacity
    // can no longer be read then.
    qreal lastOpacity = effect->opacity();
    connect(effect, &QGraphicsOpacityEffect::opacityChanged, this, [&lastOpacity](qreal o) { lastOpacity = o; });
    QTRY_VERIFY(!stack.isFading());
    QCOMPARE(lastOpacity, 1.0);
    QCOMPARE(stack.currentIndex(), 0);
    for (QWidget* p : pages)
        QVERIFY(!p->graphicsEffect());
}

void TestKitWidgets::stackPlainCases_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("current") << 0 << 0;
    QTest::newRow("negative") << -1 << 0;
    // With two pages, 2 is the first index past the end. Like -1 it leaves the current page as it
    // is.
    QTest::newRow("past the end") << 2 << 0;
}

void TestKitWidgets::stackPlainCases()
{
    QFETCH(int, index);
    QFETCH(int, expected);
    SmoothStackedWidget stack;
    stack.addWidget(new QWidget);
    stack.addWidget(new QWidget);
    stack.setCurrentIndexSmooth(index);
    QCOMPARE(stack.currentIndex(), expected);
    QVERIFY(!stack.isFading());
    QVERIFY(!stack.currentWidget()->graphicsEffect());
}

ZUVENIKA_TEST_MAIN(TestKitWidgets)
#include "tst_kitwidgets.moc"
