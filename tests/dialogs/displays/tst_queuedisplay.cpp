// The queue display window: which ticket is shown as now serving, when it beeps, its texts as
// typed, the waiting list, and the display header every display window shares.
#include "DisplayFixture.h"
#include "TestRegistry.h"

#include "dialogs/displays/DisplayBeep.h"
#include "dialogs/displays/DisplayKit.h"
#include "dialogs/displays/QueueDisplayWindow.h"
#include "store/settings/SettingKeys.h"

#include <QBuffer>
#include <QHeaderView>
#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Runs queue steps, a minute apart: "issue <department>", "call <service point>",
// "set <n> <status>" (the n-th ticket in issue order).
void runQueueSteps(DisplayFixture& f, const QStringList& steps)
{
    for (const QString& step : steps) {
        // Only the first blank splits a step, so the rest may hold blanks itself: "call Counter 1"
        // gives "call" and "Counter 1".
        const QString verb = step.section(u' ', 0, 0);
        const QString rest = step.section(u' ', 1);
        if (verb == QLatin1String("issue"))
            f.issue(rest);
        else if (verb == QLatin1String("call"))
            QVERIFY(f.call(rest));
        else if (verb == QLatin1String("set"))
            QVERIFY(f.setStatus(rest.section(u' ', 0, 0).toInt(), rest.section(u' ', 1)));
        else
            QFAIL(qPrintable(step));
    }
}

// The logo made from no logo text, turned into a QImage because images can be compared by content
// and pixmaps cannot. header() holds it against the picture the window really shows.
QImage appIconAsShown()
{
    return DisplayKit::headerLogo(QString()).toImage();
}

} // namespace

class TstQueueDisplay : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives steps for runQueueSteps() and the three texts expected afterwards. Tickets
    // for General are numbered from A-001, so the number shows which one was picked.
    void showsTheTicketCalledLast_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("waiting");
        QTest::newRow("nothing called") << QStringList{"issue General", "issue General"} << "---"
                                        << "Ready for Next Customer"
                                        << "2 Waiting";
        // Counter 1 takes A-001 and Counter 2 takes A-002. Both are being called, and the later
        // call decides which is shown.
        QTest::newRow("two counters calling: the later call")
            << QStringList{"issue General", "issue General", "call Counter 1", "call Counter 2"} << "A-002"
            << "Counter 2"
            << "0 Waiting";
        // Counter 1 calls twice, so A-001 is still at the counter when A-002 is called. The newer
        // one is shown, and A-003 is the one left waiting.
        QTest::newRow("the older one still serving")
            << QStringList{"issue General", "issue General", "issue General", "call Counter 1", "call Counter 1"}
            << "A-002"
            << "Counter 1"
            << "1 Waiting";
        // The status calling does not outrank serving: A-002 is touched last and is therefore
        // shown, although A-001 is still being called.
        QTest::newRow("a serving ticket set after a calling one")
            << QStringList{"issue General", "issue General", "call Counter 1", "set 1 serving"} << "A-002"
            << "Counter 1"
            << "0 Waiting";
        // Statuses are compared with their case. This ticket is not shown as current, and it has
        // dropped out of the waiting count as well.
        QTest::newRow("Calling with a capital C is neither current nor waiting")
            << QStringList{"issue General", "set 0 Calling"} << "---"
            << "Ready for Next Customer"
            << "0 Waiting";
        QTest::newRow("completed is not shown")
            << QStringList{"issue General", "call Counter 1", "set 0 completed"} << "---"
            << "Ready for Next Customer"
            << "0 Waiting";
    }
    void showsTheTicketCalledLast()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, ticket);
        QFETCH(QString, point);
        QFETCH(QString, waiting);
        DisplayFixture f;
        QVERIFY(f.open());
        runQueueSteps(f, steps);
        // Created after the steps, so the texts come from the refresh done while the window is
        // being built, with no timer involved.
        QueueDisplayWindow w(&f.whole(), QString(), QString());
        QCOMPARE(f.text(&w, "QueueTicketNumber"), ticket);
        QCOMPARE(f.text(&w, "QueueServicePoint"), point);
        QCOMPARE(f.text(&w, "QueueWaitingCount"), waiting);
        // The queue state the LAN screens read names the same ticket.
        const QJsonObject now = EdgeEcosystemStore::queueStateToJson(f.db()).value("now_serving").toObject();
        // With nobody being served the window shows "---", while the JSON state gives no number; a
        // missing value reads as an empty string, so the two are matched up here.
        QCOMPARE(now.value("ticket_number").toString(), ticket == QLatin1String("---") ? QString() : ticket);
    }

    // beeps once, the same ticket again does not; after "---" A-002 again does not,
    // A-003 after that does. The first ticket shown after opening does not.
    void beepsOnceForEachNewTicket()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        f.issue("General");
        f.issue("General");
        f.issue("General");
        QVERIFY(f.call("Counter 1"));
        QueueDisplayWindow w(&f.whole(), QString(), QString());
        // The window refreshes itself every 1.5 seconds. Without this a refresh could fall between
        // two steps, and a beep could no longer be tied to one refreshDisplay() call.
        f.stopTimers(&w);
        // The counter is static and shared by all windows, so the test works with differences from
        // this value.
        const int before = DisplayBeep::count();
        QCOMPARE(f.text(&w, "QueueTicketNumber"), QStringLiteral("A-001"));
        QCOMPARE(DisplayBeep::count(), before);

        // The next ticket, A-002, is called to the same counter, and the change of number is what
        // makes the beep.
        QVERIFY(f.call("Counter 1"));
        w.refreshDisplay();
        QCOMPARE(f.text(&w, "QueueTicketNumber"), QStringLiteral("A-002"));
        QCOMPARE(DisplayBeep::count(), before + 1);
        // A second refresh with the same ticket on show stays silent; otherwise the display would
        // beep at each tick of its timer.
        w.refreshDisplay();
        QCOMPARE(DisplayBeep::count(), before + 1);

        // A-001 has to be completed as well as A-002, or the display would fall back to it instead
        // of showing "---".
        QVERIFY(f.setStatus(0, "completed"));
        QVERIFY(f.setStatus(1, "completed"));
        w.refreshDisplay();
        QCOMPARE(f.text(&w, "QueueTicketNumber"), QStringLiteral("---"));
        QCOMPARE(DisplayBeep::count(), before + 1);

        // The window keeps the last announced number through the "---" in between, so A-002 coming
        // back is not taken for a new ticket.
        QVERIFY(f.setStatus(1, "calling", "Counter 1"));
        w.refreshDisplay();
        QCOMPARE(f.text(&w, "QueueTicketNumber"), QStringLiteral("A-002"));
        QCOMPARE(DisplayBeep::count(), before + 1);

        QVERIFY(f.call("Counter 1"));
        w.refreshDisplay();
        QCOMPARE(f.text(&w, "QueueTicketNumber"), QStringLiteral("A-003"));
        QCOMPARE(DisplayBeep::count(), before + 2);
    }

    // The last two columns are what the window shows for the stored values: a missing service
    // point becomes "Counter 1", and a missing name drops the separator too, so the detail is just
    // "Pharmacy".
    void currentTicketTexts_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("servicePoint");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("detail");
        QTest::newRow("no service point") << "Pharmacy"
                                          << "Ann"
                                          << ""
                                          << "Counter 1"
                                          << "Pharmacy  ·  Ann";
        QTest::newRow("no customer name") << "Pharmacy"
                                          << ""
                                          << "Window 3"
                                          << "Window 3"
                                          << "Pharmacy";
        QTest::newRow("texts as typed") << "<i>Lab</i>"
                                        << "<b>Ann</b>"
                                        << "<u>Desk</u>"
                                        << "<u>Desk</u>"
                                        << "<i>Lab</i>  ·  <b>Ann</b>";
    }
    void currentTicketTexts()
    {
        QFETCH(QString, department);
        QFETCH(QString, customer);
        QFETCH(QString, servicePoint);
        QFETCH(QString, point);
        QFETCH(QString, detail);
        DisplayFixture f;
        QVERIFY(f.open());
        f.issue(department, customer);
        // Set to calling directly, so an empty service point stays empty.
        QVERIFY(f.setStatus(0, "calling", servicePoint));
        QueueDisplayWindow w(&f.whole(), QString(), QString());
        QCOMPARE(f.text(&w, "QueueServicePoint"), point);
        QCOMPARE(f.text(&w, "QueueTicketDetail"), detail);
        // The comparisons above see the raw text and would pass in any format. Plain text has to
        // be set explicitly, because a QLabel left to detect the format could take "<b>Ann</b>"
        // for markup and hide the tags.
        for (const char* name : {"QueueServicePoint", "QueueTicketDetail", "QueueTicketNumber"})
            QCOMPARE(w.findChild<QLabel*>(name)->textFormat(), Qt::PlainText);
    }

    void waitingList()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        f.issue("Cashier", "");
        f.issue("Pharmacy", "<b>Ann</b>");
        f.issue("General", "Otieno");
        // Calls the third ticket ahead of the two older ones, so the list has to leave it out by
        // its status and not by its place in the queue.
        QVERIFY(f.setStatus(2, "calling", "Counter 2"));
        QueueDisplayWindow w(&f.whole(), QString(), QString());
        // The numbers in the first column count the waiting tickets only, in issue order. A ticket
        // without a name is listed as "Walk-in Customer".
        QCOMPARE(f.rows(&w, "QueueWaitingTable"),
                 (QStringList{"#1 | C-001 | Cashier | Walk-in Customer", "#2 | P-001 | Pharmacy | <b>Ann</b>"}));
        QCOMPARE(f.text(&w, "QueueWaitingCount"), QStringLiteral("2 Waiting"));
        const auto* table = w.findChild<QTableWidget*>("QueueWaitingTable");
        QCOMPARE(table->item(0, 0)->foreground().color(), QColor("#38BDF8"));
        // A lower limit on the row height keeps rows readable from a distance, however small the
        // font's own height is.
        QCOMPARE(table->verticalHeader()->minimumSectionSize(), 48);
    }

    void texts()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        // No title and no footer are given here, so the window uses its built-in texts.
        QueueDisplayWindow plain(&f.whole(), QString(), QString());
        QCOMPARE(plain.windowTitle(), QStringLiteral("Zuvenika Rovez — Service Queue Display"));
        QCOMPARE(f.text(&plain, "DisplaySubtitle"), QStringLiteral("Live Service Queue & Customer Ticketing Display"));
        QCOMPARE(f.text(&plain, "QueueFooterText"),
                 QStringLiteral("Welcome! Please watch this display for your Ticket Number and Service Point."));
        // A given title replaces both the window title and the subtitle, which differ from each
        // other by default.
        QueueDisplayWindow given(&f.whole(), QStringLiteral("Clinic Queue"), QStringLiteral("Karibu"));
        QCOMPARE(given.windowTitle(), QStringLiteral("Clinic Queue"));
        QCOMPARE(f.text(&given, "DisplaySubtitle"), QStringLiteral("Clinic Queue"));
        QCOMPARE(f.text(&given, "QueueFooterText"), QStringLiteral("Karibu"));
        QCOMPARE(plain.findChild<QTimer*>("DisplayRefreshTimer")->interval(), 1500);
    }

    // The header of every display window: the logo and the business name, with their fall-backs.
    void header_data()
    {
        QTest::addColumn<bool>("withStore");
        QTest::addColumn<QString>("businessName");
        QTest::addColumn<QString>("logo"); // "png": a real picture
        QTest::addColumn<QString>("shownName");
        // True when the app's own icon is expected in place of a logo from the store.
        QTest::addColumn<bool>("appIcon");
        QTest::newRow("the tenant's name") << true << "Duka la Mama"
                                           << ""
                                           << "Duka la Mama" << true;
        QTest::newRow("an empty name") << true << ""
                                       << ""
                                       << "Zuvenika Rovez" << true;
        // Name and icon both fall back when there is no database to read them from.
        QTest::newRow("no store") << false << ""
                                  << ""
                                  << "Zuvenika Rovez" << true;
        // A stored logo that cannot be loaded as a picture leads to the icon, and the business
        // name is not affected by it.
        QTest::newRow("a logo that is no image") << true << "Duka la Mama"
                                                 << "bm90IGFuIGltYWdl"
                                                 << "Duka la Mama" << true;
        QTest::newRow("a name as typed") << true << "<b>Duka</b>"
                                         << "png"
                                         << "<b>Duka</b>" << false;
    }
    void header()
    {
        QFETCH(bool, withStore);
        QFETCH(QString, businessName);
        QFETCH(QString, logo);
        QFETCH(QString, shownName);
        QFETCH(bool, appIcon);
        DisplayFixture f;
        QVERIFY(f.open(businessName));
        // The word "png" in the table stands for a picture that is made here: a red 20 x 10 image,
        // saved as PNG in memory and turned into Base64, the form in which the logo is stored.
        if (logo == QLatin1String("png")) {
            QImage red(20, 10, QImage::Format_RGB32);
            red.fill(Qt::red);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            red.save(&buffer, "PNG");
            logo = QString::fromLatin1(bytes.toBase64());
        }
        // Stored before the window is created, so that the header finds it when it is built.
        f.store().setSecret(QString(SettingKeys::businessLogo), logo);
        // The fixture is open in either case; for the row without a store the window simply gets a
        // null pointer.
        QueueDisplayWindow w(withStore ? &f.whole() : nullptr, QString(), QString());
        QCOMPARE(f.text(&w, "DisplayBusinessName"), shownName);
        QCOMPARE(w.findChild<QLabel*>("DisplayBusinessName")->textFormat(), Qt::PlainText);
        const QImage shown = w.findChild<QLabel*>("DisplayLogo")->pixmap().toImage();
        // Compares in both directions: the fall-back rows must show exactly the app icon, and the
        // row with a real logo must not.
        QCOMPARE(shown == appIconAsShown(), appIcon);
        // The 20 x 10 logo is enlarged by 2.4, to 48 x 24. Stretching it to fill a square would
        // give a height of 48.
        if (!appIcon)
            QCOMPARE(shown.size(), QSize(48, 24)); // kept its aspect ratio
    }

    void exitButtonClosesTheWindow()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        // On the heap, because the window deletes itself on closing; the QPointer shows when that
        // has happened.
        QPointer<QueueDisplayWindow> w = new QueueDisplayWindow(&f.whole(), QString(), QString());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->findChild<QPushButton*>("DisplayExitButton")->click();
        QVERIFY(!w->isVisible());
        // The window is hidden at once, but its deletion waits for the event loop, so this check
        // keeps processing events until the pointer is null.
        QTRY_VERIFY(w.isNull()); // it deletes itself
    }

    void withoutStoreOnlyTheClockRuns()
    {
        QueueDisplayWindow w(nullptr, QString(), QString());
        // The constructor has already run without a store; an explicit refresh must also get by
        // without one and keep the idle texts.
        w.refreshDisplay();
        QCOMPARE(DisplayFixture::text(&w, "QueueTicketNumber"), QStringLiteral("---"));
        QCOMPARE(DisplayFixture::text(&w, "QueueWaitingCount"), QStringLiteral("0 Waiting"));
        // The time itself changes from run to run, so only its form is checked: a text that does
        // not parse as hours, minutes and seconds gives an invalid QTime.
        QVERIFY(QTime::fromString(DisplayFixture::text(&w, "DisplayClock"), "HH:mm:ss").isValid());
    }
};

ZUVENIKA_TEST_MAIN(TstQueueDisplay)
#include "tst_queuedisplay.moc"
