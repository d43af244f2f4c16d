// Toasts, KPI cards, page headers and their buttons that fold to glyphs, guide banners, the table look
// and action cells.
#include "ShotsOut.h"
#include "TestRegistry.h"
#include "ui/widgets/HeaderButtonFit.h"
#include "ui/widgets/KpiCardFrame.h"
#include "ui/UiKit.h"
#include "ui/theme/Theme.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using namespace zuvenika;

namespace {

// Searches the whole child tree by object name, so it also finds a toast on a dialog whose parent
// is this window. It does not look at visibility: a toast already hidden and waiting for its
// deferred deletion is still counted, which is why tests that expect a toast to be gone flush
// those deletions first.
QList<QFrame*> liveToasts(QWidget* window)
{
    QList<QFrame*> out;
    for (QFrame* f : window->findChildren<QFrame*>("FloatingToastCard"))
        out << f;
    return out;
}

// Gives the non-empty label texts in the order the labels are found, whether the labels are shown
// or hidden. Tests compare the list exactly, so for a toast it fixes title before detail and also
// fails on a text label that should not be there.
QStringList labelTexts(QWidget* w)
{
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once for each row.
// Tests build their own top-level widgets on the stack, so toasts and cards left on them die with
// the test and cannot be counted by the next one. The toast tests share one pattern: show the
// window, raise the toast, find it through liveToasts, then measure the real widget. The
// application's style sheet is the one state shared between tests, and the test that sets it
// clears it again.
class TstUiKit : public QObject
{
    Q_OBJECT

private slots:
    // The x column writes out the placing rule: window width less toast width less a right margin
    // of 26. The first two rows pin the narrowest and widest toast, 260 and 440, giving x = 714
    // and x = 534 in a window of 1000.
    void toastGeometry_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("x");
        QTest::newRow("narrow content") << 1000 << "Saved" << 260 << 1000 - 260 - 26;
        QTest::newRow("very wide content") << 1000 << QString(200, QChar('W')) << 440 << 1000 - 440 - 26;
        // The toast keeps its least width even when the window is narrower. The usual rule would
        // give 200 - 260 - 26 = -86, so x stops at 16 and the toast runs off the right edge rather
        // than the left.
        QTest::newRow("narrow window") << 200 << "Saved" << 260 << 16;
    }
    void toastGeometry()
    {
        QFETCH(int, windowWidth);
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(int, x);
        QWidget window;
        window.resize(windowWidth, 600);
        window.show();
        // The toast is asked for through a child widget, as a page would do it, but has to land on
        // the top-level window. The parent check below pins that, and the position is therefore in
        // window coordinates.
        auto* inner = new QWidget(&window);
        UiKit::showToast(inner, title, QString(), false);
        const QList<QFrame*> toasts = liveToasts(&window);
        QCOMPARE(toasts.size(), 1);
        QFrame* toast = toasts.first();
        QCOMPARE(toast->parentWidget(), &window);
        QCOMPARE(toast->width(), width);
        QCOMPARE(toast->pos(), QPoint(x, 66));
        QVERIFY(toast->isVisible());
        // No detail: one line only.
        QCOMPARE(labelTexts(toast), QStringList{title});
    }

    // A toast stays where the user looks: over the dialog open over its window rather than under
    // it, and clear of the buttons at the top right where it shows, a header's actions there.
    void toastInView_data()
    {
        // Each row picks the surface the toast must appear on and what already stands at its top
        // right. The usual place starts at y = 66, so a button from 70 to 105 is in the way, while
        // one from 10 to 45 is not.
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<int>("buttonTop"); // -1: no button at the top right
        QTest::addColumn<bool>("inputs");   // boxes down the dialog's top right, under the button
        QTest::newRow("a dialog open over the window") << true << -1 << false;
        QTest::newRow("a header button under the toast's place") << false << 70 << false;
        QTest::newRow("a header button above it") << false << 10 << false;
        QTest::newRow("a dialog with a header button") << true << 60 << false;
        QTest::newRow("a dialog's form under its header button") << true << 60 << true;
    }
    void toastInView()
    {
        QFETCH(bool, dialogOpen);
        QFETCH(int, buttonTop);
        QFETCH(bool, inputs);
        QWidget window;
        window.resize(1000, 600);
        auto* inner = new QLabel(QStringLiteral("page"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Declared after the window it belongs to, so it is destroyed first. In the other order
        // the window would delete a child that lives on the stack.
        QDialog dialog(&window);
        dialog.resize(700, 500);
        // The surface the toast is expected on. The button and boxes are put on this same widget,
        // so all the geometries compared further down share one coordinate system.
        QWidget* shownOn = dialogOpen ? static_cast<QWidget*>(&dialog) : &window;
        QPushButton* headerButton = nullptr;
        if (buttonTop >= 0) {
            headerButton = new QPushButton(QStringLiteral("  Export Compliance PDF"), shownOn);
            // Right-aligned, with 20 pixels left to the edge. On the 700 wide dialog it covers x
            // from 460 to 679, which a toast near the right edge would cross at the same height.
            headerButton->setGeometry(shownOn->width() - 240, buttonTop, 220, 36);
            // The window is already visible by now, and a child added to a visible parent stays
            // hidden until it is shown itself.
            headerButton->show();
        }
        QList<QWidget*> boxes;
        // With inputs false the condition fails at once and the list stays empty, so the loop over
        // the boxes at the end checks nothing. Otherwise line edits and combo boxes alternate, as
        // both kinds of input have to be kept clear.
        for (int i = 0; inputs && i < 4; ++i) {
            QWidget* box = i % 2 ? static_cast<QWidget*>(new QComboBox(shownOn)) : new QLineEdit(shownOn);
            // The boxes start at y = 110, 160, 210 and 260, each 38 high. The gaps of 12 pixels
            // are too small for a toast, so it cannot slip in between two of them and must find
            // room clear of the whole column.
            box->setGeometry(shownOn->width() - 300, 110 + 50 * i, 280, 38);
            box->show();
            boxes << box;
        }
        if (dialogOpen) {
            dialog.setModal(true);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        }
        // Raised only after the button, boxes and dialog are in place and shown, because the toast
        // has to take its place from what is there at this moment. The caller is still the page in
        // the window, even when the dialog is the one in front.
        UiKit::showToast(inner, QStringLiteral("Rental Checkout Blocked"),
                         QStringLiteral("Insufficient available stock to hire out requested quantity."), true);
        const QList<QFrame*> toasts = liveToasts(&window); // the dialog's too: it is the window's child
        QCOMPARE(toasts.size(), 1);
        QFrame* toast = toasts.first();
        QCOMPARE(toast->window(), shownOn);
        QVERIFY(toast->isVisible());
        // Moving away from a button or a form must not push the toast partly out of the surface it
        // is shown on.
        QVERIFY(shownOn->rect().contains(toast->geometry()));
        if (headerButton) {
            QVERIFY2(!toast->geometry().intersects(headerButton->geometry()),
                     qPrintable(QStringLiteral("toast at y %1, button %2 to %3")
                                    .arg(toast->y())
                                    .arg(headerButton->y())
                                    .arg(headerButton->geometry().bottom())));
            // Where the button leaves the place free, the toast keeps it.
            if (headerButton->geometry().bottom() < 66)
                QCOMPARE(toast->y(), 66);
        }
        // The boxes typed into stay clear to click and read.
        for (const QWidget* box : std::as_const(boxes))
            QVERIFY2(!toast->geometry().intersects(box->geometry()),
                     qPrintable(QStringLiteral("toast at y %1, a box at %2").arg(toast->y()).arg(box->y())));
    }

    // A toast raised over a dialog that the same action then closes (a run that ends its dialog says
    // what it made) goes on showing on the window it speaks for, rather than closing unread with
    // the dialog; one already on that window gives way to it.
    void toastOutlivesTheDialogItWasRaisedOver()
    {
        QWidget window;
        window.resize(1000, 600);
        auto* inner = new QLabel(QStringLiteral("page"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // This toast is on the window itself before the dialog opens. It must be gone at the end,
        // although the later toast first appears on another surface.
        UiKit::showToast(inner, QStringLiteral("Earlier"), QString(), false);
        QDialog dialog(&window);
        dialog.resize(700, 500);
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        UiKit::showToast(inner, QStringLiteral("3 Supplier LPO(s) Generated"), QStringLiteral("Ready in Documents."),
                         false);
        // Accepting only hides the dialog, which lives on the stack until the test ends. A toast
        // left on it would still be found as a child of the window, so the checks on window() and
        // visibility below are what prove that it moved.
        dialog.accept();
        // Deletions asked for with deleteLater wait for an event loop, and a test function has
        // none running. Sending them by hand makes the count below see only toasts that really
        // remain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QFrame*> toasts = liveToasts(&window);
        QCOMPARE(toasts.size(), 1);
        QFrame* toast = toasts.first();
        QCOMPARE(labelTexts(toast), (QStringList{"3 Supplier LPO(s) Generated", "Ready in Documents."}));
        QCOMPARE(toast->window(), &window);
        QVERIFY(toast->isVisible());
        QVERIFY(window.rect().contains(toast->geometry()));
    }

    void longToastDetailWrapsWhole()
    {
        QWidget window;
        window.resize(1000, 600);
        window.show();
        // One long sentence with no line break of its own, so any second line in the label comes
        // from wrapping at the widest toast, 440.
        const QString detail = QStringLiteral("Network access to quellarocode.com is blocked: loopback-only mode is on "
                                              "(ZUVENIKA_LOOPBACK_ONLY=1).");
        UiKit::showToast(&window, "Link Not Opened", detail, true);
        QFrame* toast = liveToasts(&window).value(0);
        QVERIFY(toast);
        QCOMPARE(toast->width(), 440);
        QLabel* detailLabel = nullptr;
        for (QLabel* l : toast->findChildren<QLabel*>())
            if (l->text() == detail)
                detailLabel = l;
        QVERIFY(detailLabel);
        // Every line of it is inside the label, and the label inside the toast.
        QVERIFY(detailLabel->height() >= detailLabel->heightForWidth(detailLabel->width()));
        QVERIFY(detailLabel->height() > detailLabel->fontMetrics().height()); // more than one line
        QVERIFY(toast->rect().contains(detailLabel->geometry()));
    }

    void newerToastReplacesOlderPerWindow()
    {
        QWidget a, b;
        a.resize(800, 600);
        b.resize(800, 600);
        a.show();
        b.show();
        UiKit::showToast(&a, "First", "one", false);
        UiKit::showToast(&b, "Other window", "", true);
        // Replaces "First" on the same window, but must leave the toast on b alone: the rule is
        // one toast per window, not one for the whole application.
        UiKit::showToast(&a, "Second", "two", true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<QFrame*> onA = liveToasts(&a);
        QCOMPARE(onA.size(), 1);
        QCOMPARE(labelTexts(onA.first()), (QStringList{"Second", "two"}));
        QCOMPARE(liveToasts(&b).size(), 1);
        // Without a widget there is no window to show on. The call has to return without crashing,
        // and nothing is compared after it.
        UiKit::showToast(nullptr, "Nobody", "", false); // ignored
    }

    void toastFadesAndGoes()
    {
        QWidget w;
        w.resize(800, 600);
        w.show();
        QElapsedTimer shown;
        // Started before the toast is raised, so the time read when fading begins can only be a
        // little longer than the toast's real age, not shorter.
        shown.start();
        UiKit::showToast(&w, "Sale completed", "Change due KES 50", false);
        // A guarded pointer, because the toast deletes itself while the test waits. It turns null
        // at that moment, which is what the wait below looks for.
        QPointer<QFrame> toast = liveToasts(&w).value(0);
        QVERIFY(toast);
        // Its opacity while it lives: up to full, held, then down; it goes only after fading out.
        // It is read for a while first: a timer never fires before its time (a coarse one at most
        // 5% early), so a slow machine only holds it longer.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(toast->graphicsEffect());
        QVERIFY(effect);
        QList<qreal> opacities;
        qint64 fadingFrom = -1;
        // Notes every opacity change and the time of the first drop. The list and the time belong
        // to the test, so they can still be read after the toast and its effect are gone.
        connect(effect, &QGraphicsOpacityEffect::opacityChanged, this, [&](qreal o) {
            if (fadingFrom < 0 && !opacities.isEmpty() && o < opacities.last())
                fadingFrom = shown.elapsed();
            opacities << o;
        });
        QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 5000);
        // Splits the changes at the first full opacity. For 0.2, 0.6, 1.0, 0.5, 0.0 it is index 2:
        // the forward check covers 0.2 to 1.0, and the reverse one reads 0.0, 0.5, 1.0. Both parts
        // include the full value, and repeated values are allowed.
        const qsizetype full = opacities.indexOf(1.0);
        QVERIFY2(full >= 0, qPrintable(QString::number(opacities.size()) + " changes"));
        QVERIFY(std::is_sorted(opacities.cbegin(), opacities.cbegin() + full + 1));
        QVERIFY(std::is_sorted(opacities.crbegin(), opacities.crend() - full));
        // At least one change must follow the full value. Without this a toast that vanished at
        // full opacity would pass the reverse check with a single element.
        QVERIFY(opacities.size() > full + 1);
        QCOMPARE(opacities.last(), 0.0);
        // The limit is lower than the 2.8 s a short toast stays, which leaves room for a coarse
        // timer firing 5% early, at 2660 ms.
        QVERIFY2(fadingFrom >= 2500, qPrintable(QString::number(fadingFrom) + " ms"));
    }

    // A toast stays as long as its words take to read: a short one its 2.8 s, a longer one more,
    // a very long one no more than 12 s; one with a button long enough to reach it.
    void toastStaysToBeRead_data()
    {
        // The time is 1500 ms plus 330 ms a word, held between a least and a greatest time. Three
        // words come to 2490 and are raised to 2800; 20 words give 8100; 80 words would give 27900
        // and are cut to 12000. A button raises the least time to 8000 but does not lift the upper
        // limit.
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("shownFor");
        QTest::newRow("short") << 3 << false << 2800;
        QTest::newRow("a sentence") << 20 << false << 1500 + 330 * 20;
        QTest::newRow("a paragraph") << 80 << false << 12000;
        QTest::newRow("short, with a button") << 3 << true << 8000;
        QTest::newRow("a paragraph, with a button") << 80 << true << 12000;
    }
    void toastStaysToBeRead()
    {
        QFETCH(int, words);
        QFETCH(bool, button);
        QFETCH(int, shownFor);
        QWidget w;
        w.resize(800, 600);
        w.show();
        QStringList detail;
        // Starts at 1 because the title "Blocked" is itself one of the counted words: for 20 words
        // the detail gets 19.
        for (int i = 1; i < words; ++i)
            detail << QStringLiteral("word");
        // The action is handed over in either case. It is the empty text that means no button, so
        // the rows without one also check that the action alone does not lengthen the time.
        UiKit::showToast(&w, QStringLiteral("Blocked"), detail.join(u' '), true, QString(),
                         {button ? QStringLiteral("Print Again") : QString(), [] {}});
        QPointer<QFrame> toast = liveToasts(&w).value(0);
        QVERIFY(toast);
        // Reads the time the toast has chosen from its property instead of waiting for it, which
        // would take up to 12 s a row.
        QCOMPARE(toast->property("shownForMs").toInt(), shownFor);
    }

    // A toast's button sits inside it beside the whole title and detail, neither cut for it; pressed,
    // it runs its action once and the toast goes. A toast given no text for it has none.
    void aToastsButtonRunsItsAction_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("button");
        QTest::newRow("short") << "Receipt RCP-0001" << "Receipt printed on Receipt80" << "Print Again";
        // The details hold line breaks of their own as well as text that has to wrap, so the
        // label's height must account for both once the button has taken its share of the width.
        QTest::newRow("a long title") << "Laundry Tag LND-TAG-0001 \u2192 Collected"
                                      << "Receipt RCP-202603-0001\nReceipt printed on tcp://127.0.0.1:33727\nCashbox opened"
                                      << "Print Again";
        QTest::newRow("a long detail")
            << "Laundry Tag LND-TAG-0001 \u2192 Collected"
            << "Receipt RCP-202603-0001\nReceipt NOT printed on tcp://127.0.0.1:36417: Could not connect to network "
               "printer 127.0.0.1:36417: Connection refused"
            << "Print Receipt";
        QTest::newRow("no button") << "Receipt RCP-0001" << "Receipt printed on Receipt80" << "";
    }
    void aToastsButtonRunsItsAction()
    {
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QString, button);
        QWidget w;
        w.resize(1366, 768);
        w.show();
        int ran = 0;
        UiKit::showToast(&w, title, detail, false, QString(), {button, [&ran] { ++ran; }});
        QPointer<QFrame> toast = liveToasts(&w).value(0);
        QVERIFY(toast);
        QPushButton* pressed = toast->findChild<QPushButton*>(QStringLiteral("ToastActionButton"));
        // Ties the button to its text in both directions: a missing button fails the rows that
        // name one, and a stray button fails the row that does not.
        QCOMPARE(pressed != nullptr, !button.isEmpty());
        for (QLabel* l : toast->findChildren<QLabel*>()) {
            if (l->text().isEmpty())
                continue;
            QVERIFY2(toast->rect().contains(l->geometry()), qPrintable(l->text()));
            // The title is measured by width, since it must have all the room its text asks for.
            // Other labels may wrap, so for them the height at their given width is what shows
            // whether anything is cut.
            if (l->text() == title)
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(title));
            else
                QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(l->text()));
            if (pressed)
                QVERIFY(!l->geometry().intersects(pressed->geometry()));
        }
        if (!pressed)
            return;
        QCOMPARE(pressed->text(), button);
        QVERIFY(toast->rect().contains(pressed->geometry()));
        QVERIFY(pressed->width() >= pressed->sizeHint().width());
        pressed->click();
        QCOMPARE(ran, 1);
        // The press hides the toast at once, while the deletion comes later. Both are checked,
        // because a toast merely waiting to be deleted would otherwise stay on screen and could be
        // pressed again.
        QVERIFY(!toast->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(toast.isNull());
    }

    // A warning's whole text is in its tooltip, before the system's own words, as plain text (a
    // detail too long for the card is still read to its end); other toasts keep the tooltip given.
    void warningTooltipHoldsTheWholeText_data()
    {
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown"); // the tooltip as plain text
        // The double spaces around the dot matter: HTML normally folds a run of spaces into one,
        // so a tooltip built as markup has to preserve them to compare equal.
        const QString notes = "Receipt NOT printed on tcp://127.0.0.1:9313: Network printer 127.0.0.1:9313 dropped "
                              "the connection before taking all the data: Connection reset by peer  ·  Cash drawer "
                              "not confirmed: the printer did not take the whole receipt after its pulse went out";
        // The expected order is title, detail on the next line, then a blank line and the given
        // words. The rows after it leave parts out, and an absent part must not leave an empty
        // line behind.
        QTest::newRow("warning with the system's words")
            << true << notes << "Receipt: paused" << "Sale completed\n" + notes + "\n\nReceipt: paused";
        QTest::newRow("warning alone") << true << notes << "" << "Sale completed\n" + notes;
        QTest::newRow("warning without a detail") << true << "" << "" << "Sale completed";
        QTest::newRow("markup stays text") << true << "<b>Duka</b> & Co" << "" << "Sale completed\n<b>Duka</b> & Co";
        QTest::newRow("no warning: the tooltip given") << false << notes << "Receipt: paused" << "Receipt: paused";
        QTest::newRow("no warning, none given") << false << notes << "" << "";
    }
    void warningTooltipHoldsTheWholeText()
    {
        QFETCH(bool, warning);
        QFETCH(QString, detail);
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QWidget w;
        w.resize(1366, 768);
        w.show();
        UiKit::showToast(&w, "Sale completed", detail, warning, given);
        QFrame* toast = liveToasts(&w).value(0);
        QVERIFY(toast);
        const QString tip = toast->toolTip();
        // Reads the tooltip as rich text, the way Qt would draw it, and compares what a user would
        // see. Escaped markup comes back as its own characters, whereas markup left raw would lose
        // its tags here.
        QCOMPARE(QTextDocumentFragment::fromHtml(tip).toPlainText(), shown);
        // Shown as the text it is: an outside name's markup is not drawn as markup.
        QVERIFY(!tip.contains("<b>Duka"));
    }

    void kpiCardClickable()
    {
        int clicks = 0;
        QWidget host;
        QLabel* value = nullptr;
        // The address of value is filled with the number label, so a caller can update the figure
        // later. Passing a click handler is what makes the card clickable, with the tooltip, hand
        // cursor and "Details" label checked below.
        QFrame* card = UiKit::makeKpiCard("Revenue", "This month", 0xF201, "#1D4ED8", &value, &host, [&] { ++clicks; });
        card->resize(240, 120);
        host.show();
        QCOMPARE(card->objectName(), QStringLiteral("KpiCard"));
        QVERIFY(value);
        QCOMPARE(value->text(), QStringLiteral("0"));
        QCOMPARE(value->objectName(), QStringLiteral("KpiValue"));
        QCOMPARE(card->toolTip(), QStringLiteral("Click to view detailed breakdown"));
        QCOMPARE(card->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(labelTexts(card).contains("Details"));
        QVERIFY(labelTexts(card).contains("This month"));
        // The labels cover most of what a user aims at. Being transparent to the mouse, they let a
        // press on them reach the card, which is the widget that counts the click.
        for (QWidget* child : card->findChildren<QWidget*>())
            QVERIFY(child->testAttribute(Qt::WA_TransparentForMouseEvents));

        QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicks, 1);
        // Press inside, release outside: no click.
        QTest::mousePress(card, Qt::LeftButton, {}, QPoint(20, 20));
        // The card is 240 by 120, so 400, 400 lies outside it. The event is still sent to the
        // card, as happens in use when a drag starts on it, and the card itself has to tell that
        // the release missed.
        QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(400, 400));
        QCOMPARE(clicks, 1);
        QTest::mouseClick(card, Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(clicks, 1);
    }

    void kpiCardPlain()
    {
        QWidget host;
        // The opposite of the clickable card: no handler, no place to store the value label and an
        // empty caption. Each must be accepted, and the empty caption must leave out its label
        // instead of adding a blank one.
        QFrame* card = UiKit::makeKpiCard("Low stock", "", 0xF071, "#F59E0B", nullptr, &host);
        QVERIFY(card->toolTip().isEmpty());
        QCOMPARE(card->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!labelTexts(card).contains("Details"));
        QVERIFY(card->findChildren<QLabel*>("Caption").isEmpty());
        for (QWidget* child : card->findChildren<QWidget*>())
            QVERIFY(!child->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void pageHeader()
    {
        QWidget host;
        QHBoxLayout* actions = nullptr;
        QWidget* header = UiKit::makePageHeader("Inventory", "Every item you stock", 0xF54E, "#059669", &host, &actions);
        QCOMPARE(header->parentWidget(), &host);
        QCOMPARE(header->minimumHeight(), 52);
        QVERIFY(actions);
        QCOMPARE(actions->count(), 0);
        // The button is created without a parent, and the layout gives it one. Finding it under
        // the header at the end shows that the returned layout really belongs to that header.
        actions->addWidget(new QPushButton("Add"));
        QCOMPARE(header->findChild<QLabel*>("PageTitle")->text(), QStringLiteral("Inventory"));
        QLabel* subtitle = header->findChild<QLabel*>("Muted");
        QCOMPARE(subtitle->text(), QStringLiteral("Every item you stock"));
        QVERIFY(subtitle->wordWrap());
        QCOMPARE(header->findChild<QLabel*>("IconBadgeBox")->size(), QSize(44, 44));
        QVERIFY(header->findChild<QPushButton*>());
    }

    // A header whose folding buttons drop their words a pixel short of the width they need and
    // take them back when the room comes back; a button hidden frees its width.
    void headerButtonsFold_data()
    {
        // Zero slack is the exact boundary where the words still fit, and -1 the first width where
        // they do not. The last row has the same width as the second, but the hidden button makes
        // enough room.
        QTest::addColumn<int>("slack"); // the header's width less what it needs with every word
        QTest::addColumn<bool>("hideOne");
        QTest::addColumn<bool>("folded");
        QTest::newRow("room for every word") << 0 << false << false;
        QTest::newRow("a pixel short") << -1 << false << true;
        QTest::newRow("a pixel short, a button hidden") << -1 << true << false;
    }
    void headerButtonsFold()
    {
        QFETCH(int, slack);
        QFETCH(bool, hideOne);
        QFETCH(bool, folded);
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        // Without margins the header is as wide as the page, so a resize of the page sets the
        // header's width to the pixel.
        column->setContentsMargins(0, 0, 0, 0);
        QHBoxLayout* actions = nullptr;
        QWidget* header = UiKit::makePageHeader("Reports Center", "Every report of the shop", 0xF56C, "#4F46E5", &page,
                                                &actions);
        column->addWidget(header);
        column->addStretch(1);
        const QString auditTip = QStringLiteral("The owner's security audit trail");
        QPushButton* audit = UiKit::makeIconButton(&page, "  Security Audit", 0xF3ED, "#DC2626", 14, auditTip);
        QPushButton* print = UiKit::makeIconButton(&page, "  Print && Save", 0xF02F, "#4F46E5", 14);
        QPushButton* close = UiKit::makeIconButton(&page, "  Close Day", 0xF5BF, "#FFFFFF", 14);
        for (QPushButton* b : {audit, print, close})
            actions->addWidget(b);
        // Only these two may fold. The third button is in the same row and takes part in the width
        // needed, but keeps its words throughout.
        HeaderButtonFit* fit = HeaderButtonFit::attach(header, {audit, print});
        QCOMPARE(fit->fullWidth(), 0); // nothing measured before it shows
        page.resize(1400, 160);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(!fit->folded());
        // Taken while all three buttons show and before one is hidden, so slack refers to the same
        // full row in every case.
        const int full = fit->fullWidth();
        QVERIFY(full > 300);
        if (hideOne)
            close->hide();
        // The second round shows that folding and unfolding leave nothing behind: the words and
        // tooltips kept aside must come back exact, and fold again at the same width.
        for (int pass = 0; pass < 2; ++pass) { // narrowed, widened, narrowed again
            page.resize(full + slack, 160);
            QCoreApplication::processEvents();
            QCOMPARE(header->width(), full + slack);
            QCOMPARE(fit->folded(), folded);
            QCOMPARE(audit->text(), folded ? QString() : QStringLiteral("  Security Audit"));
            QCOMPARE(print->text(), folded ? QString() : QStringLiteral("  Print && Save"));
            QCOMPARE(close->text(), QStringLiteral("  Close Day"));
            QCOMPARE(audit->toolTip(), auditTip); // it names the button already
            // This button has no tooltip of its own, so while folded it borrows its words, trimmed
            // and with the doubled ampersand shown as one. Unfolded, the borrowed tooltip is
            // removed again.
            QCOMPARE(print->toolTip(), folded ? QStringLiteral("Print & Save") : QString());
            QTest::qWait(20);
            QCOMPARE(test::firstCutControl(&page), QString());
            page.resize(1400, 160);
            QCoreApplication::processEvents();
            QVERIFY(!fit->folded());
            QCOMPARE(print->text(), QStringLiteral("  Print && Save"));
            QCOMPARE(print->toolTip(), QString());
        }
    }

    void guideBanner_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("caption");
        // The steps are used as given, spaces included: their leading space is the second one
        // after the colon, and the trailing one stays. Steps made only of spaces count as none,
        // and no caption label is made.
        QTest::newRow("steps") << " Pick a room, then bill " << "How it works:  Pick a room, then bill ";
        QTest::newRow("blank steps") << "   " << QString();
    }
    void guideBanner()
    {
        QFETCH(QString, steps);
        QFETCH(QString, caption);
        QFrame* banner = UiKit::makeModuleGuideBanner("Hotel folios", "Charges per room", steps, 0xF236, "#7C3AED", nullptr);
        QCOMPARE(banner->objectName(), QStringLiteral("SubtlePanel"));
        QLabel* c = banner->findChild<QLabel*>("Caption");
        if (caption.isEmpty()) {
            QVERIFY(!c);
        } else {
            QVERIFY(c);
            QCOMPARE(c->text(), caption);
        }
        QCOMPARE(banner->findChild<QLabel*>("IconBadgeBox")->size(), QSize(40, 40));
        // Made without a parent, so nothing else owns it and the test has to delete it.
        delete banner;
    }

    // The banner's title and text take their looks from the application's sheet: the same fonts a
    // label with those declarations as its own sheet gets.
    void guideBannerTextsUnderTheSheet()
    {
        Theme::apply(*qApp, false);
        QDialog dialog;
        QFrame* banner = UiKit::makeModuleGuideBanner("Hotel folios", "Charges per room", "Pick a room", 0xF236,
                                                      "#7C3AED", &dialog);
        // Both helpers polish a label before reading its font, because style sheet fonts are only
        // resolved then and these widgets are not shown. The comparison label is a child of the
        // banner, so it inherits from the same surroundings as the real ones.
        const auto ownSheet = [&](const char* sheet) {
            auto* label = new QLabel("x", banner);
            label->setStyleSheet(QString::fromLatin1(sheet));
            label->ensurePolished();
            return label->font();
        };
        const auto fontOf = [&](const char* name) {
            auto* label = banner->findChild<QLabel*>(QString::fromLatin1(name));
            return label ? (label->ensurePolished(), label->font()) : QFont();
        };
        QCOMPARE(fontOf("GuideTitle"), ownSheet("font-size: 14.5px; font-weight: 800; background: transparent;"));
        QCOMPARE(fontOf("GuideText"), ownSheet("font-size: 12.5px; background: transparent;"));
        // Two missing labels would both give a default font. Requiring the fonts to differ rules
        // that out and shows that the two rules are applied separately.
        QVERIFY(fontOf("GuideTitle") != fontOf("GuideText"));
        // The sheet belongs to the application and would otherwise restyle the widgets of the
        // tests that follow, changing the sizes they measure.
        qApp->setStyleSheet(QString());
    }

    void styleTableLook()
    {
        QTableWidget table(2, 2);
        UiKit::styleTable(&table, 44);
        QVERIFY(!table.showGrid());
        QVERIFY(table.alternatingRowColors());
        QCOMPARE(table.focusPolicy(), Qt::NoFocus);
        QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QVERIFY(!table.verticalHeader()->isVisible());
        // The height passed in becomes the least row height, not a fixed one, so rows with more
        // text can still grow.
        QCOMPARE(table.verticalHeader()->minimumSectionSize(), 44);
        QCOMPARE(table.horizontalHeader()->height(), 40);
        QCOMPARE(table.horizontalHeader()->minimumSectionSize(), 96);
        QCOMPARE(table.horizontalHeader()->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
        // Checked by class name through the meta-object, so the delegate's type need not be known
        // here.
        QVERIFY(table.itemDelegate()->inherits("zuvenika::TableCellWidgetDelegate"));
        UiKit::styleTable(nullptr, 44); // ignored
    }

    void multiLineRowsGrow()
    {
        QTableWidget table(2, 1);
        UiKit::styleTable(&table, 20);
        table.setItem(0, 0, new QTableWidgetItem("one"));
        table.setItem(1, 0, new QTableWidgetItem("first line\nsecond line\nthird line"));
        table.show();
        table.resizeRowsToContents();
        const QFontMetrics fm(table.font());
        // Three lines, each with 2 pixels more than the font's line spacing, plus 18 for the row.
        // With a spacing of 15 that is 17 * 3 + 18 = 69. Taken from the table's font, the bound
        // holds whatever font the machine has.
        QVERIFY(table.rowHeight(1) >= (fm.lineSpacing() + 2) * 3 + 18);
        QVERIFY(table.rowHeight(0) >= 20);
        QVERIFY(table.rowHeight(1) > table.rowHeight(0));
    }

    void actionCellWidth()
    {
        QWidget cell;
        auto* row = new QHBoxLayout(&cell);
        row->setContentsMargins(4, 0, 4, 0);
        row->setSpacing(6);
        auto* a = new QPushButton(&cell);
        auto* b = new QPushButton(&cell);
        a->setFixedWidth(86);
        b->setFixedWidth(86);
        row->addWidget(a);
        row->addWidget(b);
        QCOMPARE(UiKit::polishTableActionCell(&cell), &cell);
        // The content needs 86 + 86 for the buttons, 6 between them and 4 at each side, 186 in
        // all. The cell must ask for at least 8 more, so that the buttons are not squeezed by the
        // column.
        QVERIFY(cell.minimumWidth() >= 194);
        QCOMPARE(cell.layout()->sizeConstraint(), QLayout::SetMinimumSize);

        // A text button grows to fit its bold text and gets the compact height.
        QWidget other;
        auto* r2 = new QHBoxLayout(&other);
        auto* edit = new QPushButton("Edit product", &other);
        r2->addWidget(edit);
        UiKit::polishTableActionCell(&other);
        // A low bound that does not depend on the font: it only shows that the button was given a
        // least width to hold its words. The height below is exact.
        QVERIFY(edit->minimumWidth() >= 36 + 40);
        QCOMPARE(edit->height(), 30);
        QCOMPARE(UiKit::polishTableActionCell(nullptr), nullptr);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output for it is included after the
// class, where its full definition is known.
ZUVENIKA_TEST_MAIN(TstUiKit)
#include "tst_uikit.moc"
