// The devices page's shell (tabs by rights, sections, the service signals it follows, its display
// windows closed with it) and its displays and queue tab (screens and roles, the display links,
// the queue at this desk and what the queue screens name).
#include "DevicesPageFixture.h"
#include "ModalDriver.h"
#include "TestRegistry.h"
#include "ToastReader.h"

#include "dialogs/displays/QueueDisplayWindow.h"
#include "services/edge/DisplayScreenMapping.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

using DeviceLevels = QMap<QString, AccessLevel>;
// QFETCH and addColumn carry values through the meta-type system, so each non-built-in column type
// needs this declaration. The alias also keeps the comma of QMap<QString, AccessLevel> out of the
// macro, which would otherwise read it as two arguments.
Q_DECLARE_METATYPE(DeviceLevels)
Q_DECLARE_METATYPE(zuvenika::QueueTicketRecord)
Q_DECLARE_METATYPE(std::vector<zuvenika::QueueTicketRecord>)
Q_DECLARE_METATYPE(std::vector<zuvenika::DisplayScreenMapping>)

namespace {

// A cell without an item gives an empty string instead of being skipped, so the list has one entry
// per row and its index is the row number.
QStringList tableColumn(QTableWidget* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

} // namespace

// Each test function, and each row of its _data table, runs between init() and cleanup() with a
// fixture of its own, so no store, page or server state passes from one to the next. Most tests
// write rights and records to the store first, then show the page and read its widgets through
// f->a(). Where the write comes after the page, the test is about what makes the page read the
// store again.
class TstDevicesPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevicesPageFixture> f;

private slots:
    // A failed check here returns before the fixture exists, and Qt Test then skips the test body,
    // so the tests may use f without checking it.
    void init()
    {
        // The value must be exactly "1". An unset variable gives an empty array and fails here,
        // before anything opens a store or a port.
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        f = std::make_unique<DevicesPageFixture>();
        QVERIFY(f->open());
    }
    // Runs after a failed test as well, and resetting an empty pointer does nothing, so it also
    // holds when init() stopped early.
    void cleanup() { f.reset(); }

    // ---- the shell ----

    void buildsOnFirstShowOnly()
    {
        // A separate page with three null arguments, not the fixture's own. The calls before
        // show() must therefore cope with widgets that do not exist yet, and must not create them.
        DevicesEcosystemPage page(&f->whole(), nullptr, nullptr, nullptr);
        DevicesEcosystemPageTestAccess a(page);
        page.applyPermissions();
        page.refreshAll();
        QVERIFY(!a.built());
        page.show();
        QVERIFY(a.built());
        // The bar and the stack have the same count because one index addresses both: segment 3
        // belongs to stack page 3. The other tests rely on this pairing.
        QCOMPARE(a.bar()->segmentCount(), 5);
        QCOMPARE(a.stack()->count(), 5);
        QCOMPARE(a.bar()->segmentLabel(3), QStringLiteral("Displays, Queue & Kiosk"));
    }

    // A row names only the keys it changes, and the tabs of the keys left out are expected to
    // show. Locked hides a tab, while ViewOnly keeps it and takes away its actions. With
    // "devices.capture" locked, tab 0 is hidden and the current index moves to 1, the first tab
    // still shown.
    void tabsFollowTheRights_data()
    {
        QTest::addColumn<DeviceLevels>("levels");
        QTest::addColumn<QList<bool>>("shown");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("queueActions");
        const AccessLevel L = AccessLevel::Locked, V = AccessLevel::ViewOnly;
        QTest::newRow("cameras view only")
            << DeviceLevels{{"devices.cameras", V}} << QList<bool>{true, true, true, true, true} << 0 << true;
        QTest::newRow("capture hidden") << DeviceLevels{{"devices.capture", L}}
                                        << QList<bool>{false, true, true, true, true} << 1 << true;
        QTest::newRow("displays view only")
            << DeviceLevels{{"devices.displays", V}} << QList<bool>{true, true, true, true, true} << 0 << false;
        // The 0 given as current is a filler: the test compares the index only when at least one
        // tab is shown.
        QTest::newRow("all hidden") << DeviceLevels{{"devices.capture", L},
                                                    {"devices.cameras", L},
                                                    {"devices.iot", L},
                                                    {"devices.displays", L},
                                                    {"devices.network", L}}
                                    << QList<bool>{false, false, false, false, false} << 0 << false;
    }
    void tabsFollowTheRights()
    {
        QFETCH(DeviceLevels, levels);
        QFETCH(QList<bool>, shown);
        QFETCH(int, current);
        QFETCH(bool, queueActions);
        // The rights are set before show(), so the first build of the tabs already has to follow
        // them.
        QVERIFY(ShopOperators::operateAs(f->store(), DevicesPageFixture::kTenant, levels));
        f->page().show();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f->a().bar()->isSegmentVisible(i), shown[i]);
        const bool anyShown = shown.contains(true);
        // With no tab left the stack itself must disappear. Hiding only the segments would leave
        // the content of a locked section on screen.
        QCOMPARE(f->a().stack()->isVisible(), anyShown);
        if (anyShown) {
            QCOMPARE(f->a().bar()->currentIndex(), current);
            QCOMPARE(f->a().stack()->currentIndex(), current);
        }
        // isEnabled() can be asked of a button on a hidden tab, so this loop also covers the rows
        // where the displays tab is not shown.
        for (QPushButton* b : {f->a().issueButton(), f->a().callNextButton(), f->a().clearCompletedButton()})
            QCOMPARE(b->isEnabled(), queueActions);
        if (anyShown)
            return;
        // One key raised to view only: its tab comes back with the next pass.
        DeviceLevels raised = levels;
        // Replaces the Locked entry for this key and leaves the other four locked, so index 4 is
        // the only tab that can become current.
        raised["devices.network"] = AccessLevel::ViewOnly;
        QVERIFY(ShopOperators::operateAs(f->store(), DevicesPageFixture::kTenant, raised));
        f->page().applyPermissions();
        QVERIFY(f->a().bar()->isSegmentVisible(4));
        QCOMPARE(f->a().bar()->currentIndex(), 4);
        QCOMPARE(f->a().stack()->currentIndex(), 4);
        QVERIFY(f->a().stack()->isVisible());
        // View only brings the tab back but not its actions: registering a terminal and switching
        // the host stay disabled.
        QVERIFY(!f->a().registerButton()->isEnabled());
        QVERIFY(!f->a().hostToggle()->isEnabled());
    }

    // The valid indexes are 0 to 4, so 7 and -1 fall outside on either side. Index 0 is in range
    // but its tab is hidden by the locked capture right. In these three cases the page stays on 1,
    // where it opened.
    void openSectionMovesOnlyToAShownTab_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("current");
        QTest::newRow("past the end") << 7 << 1;
        QTest::newRow("negative") << -1 << 1;
        QTest::newRow("hidden") << 0 << 1;
        QTest::newRow("shown") << 3 << 3;
    }
    void openSectionMovesOnlyToAShownTab()
    {
        QFETCH(int, index);
        QFETCH(int, current);
        QVERIFY(ShopOperators::operateAs(f->store(), DevicesPageFixture::kTenant,
                                         {{"devices.capture", AccessLevel::Locked}}));
        f->page().show();
        QCOMPARE(f->a().bar()->currentIndex(), 1);
        // Changes made behind the page's back show after the call, whatever the index.
        f->storeTickets({DevicesPageFixture::ticket("A-001", "waiting")});
        f->storeTerminals({LanTerminalRecord{"desk-2", "Till Two", "Counter 2", "Wanjiku", "cashier", "127.0.0.1", "approved", QString()}});
        // A refused index must still refresh. The two row counts below are checked for each index,
        // including 7 and -1, where the current tab does not move.
        f->page().openSection(index);
        QCOMPARE(f->a().bar()->currentIndex(), current);
        QCOMPARE(f->a().stack()->currentIndex(), current);
        QCOMPARE(f->a().tickets()->rowCount(), 1);
        QCOMPARE(f->a().terminals()->rowCount(), 1);
    }

    void serviceSignalsRedrawTheirTab_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::newRow("server queue") << "queueUpdated";
        QTest::newRow("kiosk ticket") << "queueChanged";
        QTest::newRow("server cluster") << "clusterUpdated";
    }
    // The page is created before the records are stored, so a row can only appear through the
    // signal. The checks follow the emit without a run of the event loop, so the redraw has to
    // happen inside the emit.
    void serviceSignalsRedrawTheirTab()
    {
        QFETCH(QString, signal);
        f->page();
        f->storeTickets({DevicesPageFixture::ticket("A-001", "calling", "Counter 3", "2026-03-10T09:01:00")});
        f->storeTerminals({LanTerminalRecord{"desk-2", "Till Two", "Counter 2", "Wanjiku", "cashier", "127.0.0.1", "approved", QString()}});
        // The last branch takes whatever name is left, so a new data row needs its own branch here
        // or it will emit clusterUpdated.
        if (signal == "queueUpdated")
            emit f->server->queueUpdated();
        else if (signal == "queueChanged")
            emit f->a().displays()->queueChanged();
        else
            emit f->server->clusterUpdated();
        // Both halves count: the signal's own table must show the new row, and the other table
        // must stay at 0 although its record is stored too. A handler that redrew everything would
        // fail here.
        const bool queue = signal != "clusterUpdated";
        QCOMPARE(f->a().tickets()->rowCount(), queue ? 1 : 0);
        QCOMPARE(f->a().nowServing()->text(),
                 queue ? QStringLiteral("Now Serving: A-001  @  Counter 3") : QStringLiteral("Now Serving: ---"));
        QCOMPARE(f->a().terminals()->rowCount(), queue ? 0 : 1);
    }

    void displayWindowsCloseWithTheSessionAndThePage_data()
    {
        QTest::addColumn<bool>("destroyPage");
        QTest::newRow("logging out") << false;
        QTest::newRow("page destroyed") << true;
    }
    void displayWindowsCloseWithTheSessionAndThePage()
    {
        QFETCH(bool, destroyPage);
        f->page().show();
        // QPointer turns null when the window is deleted, so the checks below can look at it after
        // its destruction without touching freed memory.
        QPointer<QWidget> window = f->a().displays()->launchDisplay(0, "queue_tv", false, QString(), QString());
        QVERIFY(window && window->isVisible());
        if (destroyPage)
            f->pagePtr.reset();
        else
            f->page().closeAllExternalDisplays();
        // Closing and deletion may finish later in the event loop, so both checks wait. The first
        // asks that the window leaves the screen, the second that it is really deleted and not
        // just hidden.
        QTRY_VERIFY(!window || !window->isVisible());
        QTRY_VERIFY(!window);
        // displays() is reached through the page, so the count can be read only when the page is
        // still alive.
        if (!destroyPage)
            QCOMPARE(f->a().displays()->activeDisplayCount(), 0);
    }

    // ---- displays and queue ----

    void nowServingNamesTheTicketCalledLast_data()
    {
        QTest::addColumn<std::vector<QueueTicketRecord>>("tickets");
        QTest::addColumn<QString>("label");
        using F = DevicesPageFixture;
        // A completed ticket keeps its service point but no longer counts as called, so the label
        // shows dashes and not "Counter 2".
        QTest::newRow("none called") << std::vector{F::ticket("A-001", "waiting"),
                                                    F::ticket("A-002", "completed", "Counter 2")}
                                     << "Now Serving: ---";
        // 09:07 is later than 09:05, so A-002 wins. The waiting ticket behind it has no call time
        // and does not compete.
        QTest::newRow("two calling, the later call wins")
            << std::vector{F::ticket("A-001", "calling", "Counter 2", "2026-03-10T09:05:00"),
                           F::ticket("A-002", "calling", "Counter 3", "2026-03-10T09:07:00"),
                           F::ticket("A-003", "waiting")}
            << "Now Serving: A-002  @  Counter 3";
        // Here the later call, 09:09, stands first in the queue and the earlier one, 09:02, last.
        // Taking the last called ticket by position would name A-002 and fail.
        QTest::newRow("serving earlier than calling")
            << std::vector{F::ticket("A-001", "calling", "Counter 2", "2026-03-10T09:09:00"),
                           F::ticket("A-002", "serving", "Counter 3", "2026-03-10T09:02:00")}
            << "Now Serving: A-001  @  Counter 2";
        // The tie rule: with both calls at 09:05 the ticket further down the list is named. A scan
        // from the front that replaces its pick only on a strictly later time would keep A-001.
        QTest::newRow("equal times: the later in the queue")
            << std::vector{F::ticket("A-001", "calling", "Counter 2", "2026-03-10T09:05:00"),
                           F::ticket("A-002", "calling", "Counter 3", "2026-03-10T09:05:00")}
            << "Now Serving: A-002  @  Counter 3";
        // An empty service point is announced as "Counter 1" in the label, while the table shows a
        // dash for the same ticket, which the end of the test checks.
        QTest::newRow("no service point") << std::vector{F::ticket("B-007", "calling", "", "2026-03-10T09:05:00")}
                                          << "Now Serving: B-007  @  Counter 1";
    }
    void nowServingNamesTheTicketCalledLast()
    {
        QFETCH(std::vector<QueueTicketRecord>, tickets);
        QFETCH(QString, label);
        f->storeTickets(tickets);
        f->page().show();
        QCOMPARE(f->a().nowServing()->text(), label);
        // The queue screen names the same ticket.
        auto* window = qobject_cast<QueueDisplayWindow*>(
            f->a().displays()->launchDisplay(0, "queue_tv", false, QString(), QString()));
        QVERIFY(window);
        // Cuts the ticket number out of the label: "Now Serving: A-002  @  Counter 3" becomes
        // "A-002  @  Counter 3" and then "A-002". Without the "  @" part the second cut returns
        // the whole text, so an empty queue gives "---".
        const QString named = label.section(QStringLiteral(": "), 1).section(QStringLiteral("  @"), 0, 0);
        bool shown = false;
        for (QLabel* l : window->findChildren<QLabel*>())
            shown = shown || l->text() == named;
        // The queue screen is searched for a label whose whole text is the number. For "---"
        // nothing is required of it, since its wording for an empty queue is not the subject here.
        QVERIFY2(shown || named == QStringLiteral("---"), qPrintable(named));
        // True only for the "no service point" row. It checks that the fallback counter is not
        // written into the table's service point column.
        if (label.endsWith(QStringLiteral("Counter 1")))
            QCOMPARE(tableColumn(f->a().tickets(), 3), QStringList{QStringLiteral("—")});
    }

    void ticketRows_data()
    {
        QTest::addColumn<QueueTicketRecord>("ticket");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("colour"); // empty: the table's own
        QTest::addColumn<bool>("complete");
        using F = DevicesPageFixture;
        QTest::newRow("waiting walk-in") << F::ticket("A-001", "waiting")
                                         << QStringList{"A-001", "General", "Walk-in", "—", "WAITING"} << "" << true;
        QTest::newRow("calling") << F::ticket("A-002", "calling", "Counter 4", "2026-03-10T09:05:00", "Otieno")
                                 << QStringList{"A-002", "General", "Otieno", "Counter 4", "CALLING"} << "#2563eb"
                                 << true;
        QTest::newRow("completed") << F::ticket("A-003", "completed", "Counter 4", "", "Achieng")
                                   << QStringList{"A-003", "General", "Achieng", "Counter 4", "COMPLETED"} << "#059669"
                                   << false;
        // Customer names and service points are free text. The cells must hold them character for
        // character, neither stripped nor escaped.
        QTest::newRow("markup stays text")
            << F::ticket("A-004", "waiting", "<b>Bay</b>", "", "<img src=x>")
            << QStringList{"A-004", "General", "<img src=x>", "<b>Bay</b>", "WAITING"} << "" << true;
    }
    void ticketRows()
    {
        QFETCH(QueueTicketRecord, ticket);
        QFETCH(QStringList, cells);
        QFETCH(QString, colour);
        QFETCH(bool, complete);
        f->storeTickets({ticket});
        f->page().show();
        QTableWidget* t = f->a().tickets();
        QCOMPARE(t->rowCount(), 1);
        QStringList got;
        for (int c = 0; c < 5; ++c)
            got << t->item(0, c)->text();
        QCOMPARE(got, cells);
        const QColor seen = t->item(0, 4)->foreground().color();
        // An empty colour stands for the palette's text colour, so the waiting rows do not depend
        // on a fixed value in the theme.
        QCOMPARE(seen, colour.isEmpty() ? t->palette().color(QPalette::Text) : QColor(colour));
        // A completed ticket cannot be completed again, so its row has no button. The lookup gives
        // null there, and that is compared with the expected flag.
        QCOMPARE(DevicesEcosystemPageTestAccess::cellButton(t, 0, 5, "Complete") != nullptr, complete);
    }

    // Rights are checked in three places: no "Complete" in the row, the queue buttons disabled,
    // and the issue method refusing when it is called directly, past its disabled button.
    void viewOnlyHasNoQueueActions()
    {
        f->storeTickets({DevicesPageFixture::ticket("A-001", "waiting")});
        QVERIFY(ShopOperators::operateAs(f->store(), DevicesPageFixture::kTenant,
                                         {{"devices.displays", AccessLevel::ViewOnly}}));
        f->page().show();
        QVERIFY(!DevicesEcosystemPageTestAccess::cellButton(f->a().tickets(), 0, 5, "Complete"));
        QVERIFY(!f->a().issueButton()->isEnabled());
        QVERIFY(!f->a().callNextButton()->isEnabled());
        QVERIFY(!f->a().clearCompletedButton()->isEnabled());
        // The links and the launch buttons stay.
        QVERIFY(DevicesEcosystemPageTestAccess::cellButton(f->a().displaysTable(), 0, 3, "Window"));
        f->page().openIssueTicketModal(); // refused without a dialog
        QVERIFY(EdgeEcosystemStore::getQueueTickets(&f->store()).size() == 1);
    }

    void callNext_data()
    {
        QTest::addColumn<std::vector<QueueTicketRecord>>("tickets");
        QTest::addColumn<QString>("servicePoint");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<QString>("stored"); // the service point of the first ticket after
        using F = DevicesPageFixture;
        // The three spaces trim to nothing, so the ticket goes to "Counter 1", both in the toast
        // and in the store.
        QTest::newRow("blank service point")
            << std::vector{F::ticket("A-001", "waiting")} << "   "
            << QStringList{"Calling A-001", "Assigned to Counter 1 — customer displays updated."} << "Counter 1";
        // " Bay 2 " is trimmed before use. The first ticket is already completed, so the call goes
        // to A-002, and the stored value checked is that of A-001, which must keep "Counter 9".
        QTest::newRow("typed service point")
            << std::vector{F::ticket("A-001", "completed", "Counter 9"), F::ticket("A-002", "waiting")} << " Bay 2 "
            << QStringList{"Calling A-002", "Assigned to Bay 2 — customer displays updated."} << "Counter 9";
        QTest::newRow("only completed") << std::vector{F::ticket("A-001", "completed", "Counter 9")} << "Counter 1"
                                        << QStringList{"Queue Empty", "No waiting tickets to call."} << "Counter 9";
    }
    void callNext()
    {
        QFETCH(std::vector<QueueTicketRecord>, tickets);
        QFETCH(QString, servicePoint);
        QFETCH(QStringList, toast);
        QFETCH(QString, stored);
        f->storeTickets(tickets);
        f->page().show();
        f->a().servicePoint()->setText(servicePoint);
        // Only the address is kept, to be compared later. The item may be replaced by a redraw, so
        // it must not be read through this pointer after the click.
        QTableWidgetItem* before = f->a().tickets()->item(0, 4);
        // Old toasts are removed so that the list compared below holds only what this click
        // raised.
        clearToastsOn(&f->page());
        f->a().callNextButton()->click();
        QCOMPARE(toastTextsOn(&f->page()), toast);
        const bool empty = toast.first() == QStringLiteral("Queue Empty");
        QCOMPARE(newestToastIsWarningOn(&f->page()), empty);
        QCOMPARE(EdgeEcosystemStore::getQueueTickets(&f->store()).front().service_point, stored);
        // An unchanged item pointer shows that the table was left alone when nothing could be
        // called. In the other branch mid(8) drops the eight characters of "Calling ", so "Calling
        // A-001" leaves "A-001" for the label check.
        if (empty)
            QCOMPARE(f->a().tickets()->item(0, 4), before); // not redrawn
        else
            QVERIFY(f->a().nowServing()->text().startsWith(QStringLiteral("Now Serving: ") + toast.first().mid(8)));
    }

    void issuingATicket_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("filedUnder");
        QTest::addColumn<QString>("shownCustomer");
        QTest::newRow("walk-in") << "Cashier & Payments"
                                 << ""
                                 << "Cashier & Payments"
                                 << "Walk-in";
        // Both fields are trimmed. The department then has nothing left and is filed under
        // "General", while the customer keeps the inner space of "KDA 482P".
        QTest::newRow("blank department") << "   "
                                          << " KDA 482P "
                                          << "General"
                                          << "KDA 482P";
    }
    void issuingATicket()
    {
        QFETCH(QString, department);
        QFETCH(QString, customer);
        QFETCH(QString, filedUnder);
        QFETCH(QString, shownCustomer);
        f->page().show();
        clearToastsOn(&f->page());
        // The handler is set up before the click that opens the dialog, because a modal dialog can
        // hold that click until it is closed. Set up afterwards, it could come too late.
        whenModalTitled(&f->page(), QStringLiteral("Issue Customer Queue Ticket"), [&](QDialog* d) {
            d->findChild<QComboBox*>()->setEditText(department);
            // Only direct children are searched because an editable combo box has a line edit of
            // its own. A recursive search could return that one and write the customer into the
            // department.
            d->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)->setText(customer);
            // The button is found by its exact text, including the two leading spaces. Without a
            // match nothing is clicked and no ticket is issued.
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("  Issue Ticket"))
                    b->click();
        });
        f->a().issueButton()->click();
        const auto tickets = EdgeEcosystemStore::getQueueTickets(&f->store());
        QCOMPARE(tickets.size(), size_t(1));
        QCOMPARE(tickets.front().department, filedUnder);
        QCOMPARE(f->a().tickets()->item(0, 2)->text(), shownCustomer);
        QCOMPARE(
            toastTextsOn(&f->page()),
            (QStringList{"Ticket Issued: " + tickets.front().ticket_number, filedUnder + " — live on Queue Display."}));
    }

    void completeRedrawsFromItsOwnClick()
    {
        f->storeTickets({DevicesPageFixture::ticket("A-001", "calling", "Counter 2", "2026-03-10T09:05:00"),
                         DevicesPageFixture::ticket("A-002", "waiting")});
        f->page().show();
        auto* window = qobject_cast<QueueDisplayWindow*>(
            f->a().displays()->launchDisplay(0, "queue_tv", false, QString(), QString()));
        // Taken after the launch, so the window's own first drawing is not mistaken for the redraw
        // that the click must cause.
        const int redraws = window->refreshCount();
        QPushButton* complete = DevicesEcosystemPageTestAccess::cellButton(f->a().tickets(), 0, 5, "Complete");
        QPointer<QWidget> oldCell = f->a().tickets()->cellWidget(0, 5);
        QTest::mouseClick(complete, Qt::LeftButton); // the cell is replaced while its button is handling the click
        QCOMPARE(EdgeEcosystemStore::getQueueTickets(&f->store()).front().status, QStringLiteral("completed"));
        QCOMPARE(f->a().tickets()->item(0, 4)->text(), QStringLiteral("COMPLETED"));
        QVERIFY(!DevicesEcosystemPageTestAccess::cellButton(f->a().tickets(), 0, 5, "Complete"));
        QVERIFY(window->refreshCount() > redraws);
        // The replaced cell has to outlive the click its button is still handling, so it is
        // deleted later and the check waits for that. If it is never deleted, each redraw would
        // leave a cell behind.
        QTRY_VERIFY(!oldCell);
        // A-001 is the completed one, so clearing takes the table from two rows to one. A-002 is
        // only waiting, so nobody is being served.
        f->a().clearCompletedButton()->click();
        QCOMPARE(f->a().tickets()->rowCount(), 1);
        QCOMPARE(f->a().nowServing()->text(), QStringLiteral("Now Serving: ---"));
    }

    // A redraw keeps a row's "Complete" when the row still offers it; the kept button must then
    // complete the ticket the row shows now, not the one it was made for.
    void aKeptCompleteActsOnTheRowsTicket_data()
    {
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("completed");
        // Row 0 was built for A-001 and shows A-002 after the redraw. A button that remembered its
        // first ticket would complete A-001.
        QTest::newRow("order swapped") << QStringList{"A-002", "A-001"} << "A-002";
        // Here the number in row 0 was not in the queue at all when the button was made, and A-002
        // is gone from the store.
        QTest::newRow("a new ticket first") << QStringList{"A-003", "A-001"} << "A-003";
    }
    void aKeptCompleteActsOnTheRowsTicket()
    {
        QFETCH(QStringList, after);
        QFETCH(QString, completed);
        f->storeTickets(
            {DevicesPageFixture::ticket("A-001", "waiting"), DevicesPageFixture::ticket("A-002", "waiting")});
        f->page().show();
        // Held by QPointer so that a cell deleted in the redraw reads as null and fails the
        // comparison below, instead of leaving a stale address that could match by chance.
        QPointer<QWidget> cell = f->a().tickets()->cellWidget(0, 5);
        std::vector<QueueTicketRecord> redrawn;
        for (const QString& number : after)
            redrawn.push_back(DevicesPageFixture::ticket(number, "waiting"));
        f->storeTickets(redrawn);
        emit f->server->queueUpdated();
        QCOMPARE(f->a().tickets()->item(0, 0)->text(), after.front());
        QCOMPARE(f->a().tickets()->cellWidget(0, 5), cell.data()); // kept, not built again
        QTest::mouseClick(DevicesEcosystemPageTestAccess::cellButton(f->a().tickets(), 0, 5, "Complete"),
                          Qt::LeftButton);
        // Checks the whole queue: the ticket shown in the clicked row is completed, and the other
        // one must still be waiting.
        for (const QueueTicketRecord& t : EdgeEcosystemStore::getQueueTickets(&f->store()))
            QCOMPARE(t.status, t.ticket_number == completed ? QStringLiteral("completed") : QStringLiteral("waiting"));
        QCOMPARE(f->a().tickets()->item(0, 4)->text(), QStringLiteral("COMPLETED"));
        QVERIFY(!DevicesEcosystemPageTestAccess::cellButton(f->a().tickets(), 0, 5, "Complete"));
    }

    void aTicketFromTheNetworkShowsWithoutAClick()
    {
        f->page().show();
        // The server is given the start of a run of free loopback ports, as long as the number it
        // tries. The port it really took is read back from port(), both for the request and for
        // the link.
        QVERIFY(f->server->start(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried)));
        auto* window = qobject_cast<QueueDisplayWindow*>(
            f->a().displays()->launchDisplay(0, "queue_tv", false, QString(), QString()));
        const int redraws = window->refreshCount();
        QNetworkAccessManager nam;
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/api/lan/queue/ticket").arg(f->server->port())));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        // The request carries the store's own pairing token, as a paired device would.
        request.setRawHeader("X-Monitor-Key", f->store().monitorPairingToken().toUtf8());
        QNetworkReply* reply = nam.post(request, R"({"department":"Pharmacy","customer_name":"<img src=x>"})");
        // The wait keeps the event loop running, which the network request needs in order to
        // finish.
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        reply->deleteLater();
        // No further waiting: once the reply has arrived, the table and the queue screen must
        // already be redrawn. The body sent only a department and a name, so the number P-001 was
        // given on the receiving side.
        QCOMPARE(f->a().tickets()->rowCount(), 1);
        QCOMPARE(f->a().tickets()->item(0, 0)->text(), QStringLiteral("P-001"));
        QCOMPARE(f->a().tickets()->item(0, 2)->text(), QStringLiteral("<img src=x>"));
        QVERIFY(window->refreshCount() > redraws);
        // The links name the port listened on.
        QVERIFY(f->a().linkField(0)->text().contains(QStringLiteral(":%1/display/queue").arg(f->server->port())));
    }

    void screensAndRoles_data()
    {
        QTest::addColumn<std::vector<DisplayScreenMapping>>("mappings");
        QTest::addColumn<QString>("role");
        DisplayScreenMapping kiosk;
        kiosk.mode = "kiosk_self_service";
        DisplayScreenMapping board;
        board.mode = "status_board";
        DisplayScreenMapping unknown; // the store's default mode, not a role
        DisplayScreenMapping otherCase;
        otherCase.mode = "Kiosk_Self_Service";
        QTest::newRow("none stored") << std::vector<DisplayScreenMapping>{} << "queue_tv";
        QTest::newRow("kiosk") << std::vector{kiosk} << "kiosk_self_service";
        // The first mapping decides even when its mode is not a role. The valid kiosk mapping
        // behind it is not used as a substitute, and the screen falls back to "queue_tv".
        QTest::newRow("not a role") << std::vector{unknown, kiosk} << "queue_tv";
        // Roles are matched with letter case, so this spelling counts as unknown.
        QTest::newRow("other letter case") << std::vector{otherCase} << "queue_tv";
        // Neither mapping names a screen, so both stand for the same one, and the first wins.
        QTest::newRow("second mapping of the screen") << std::vector{board, kiosk} << "status_board";
    }
    void screensAndRoles()
    {
        QFETCH(std::vector<DisplayScreenMapping>, mappings);
        QFETCH(QString, role);
        EdgeEcosystemStore::saveDisplayMappings(&f->store(), mappings);
        f->page().show();
        QTableWidget* t = f->a().displaysTable();
        QCOMPARE(t->rowCount(), int(QGuiApplication::screens().size()));
        int primaryRows = 0;
        for (int r = 0; r < t->rowCount(); ++r)
            primaryRows += t->item(r, 0)->text().endsWith(QStringLiteral(" (Primary)")) ? 1 : 0;
        QCOMPARE(primaryRows, 1);
        // The name and size are those of the screen the test run provides, so this check and the
        // next fail on a desktop set up differently.
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("Screen 1: ShopDesktop (Primary)"));
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("1920 × 1080"));
        auto* roles = qobject_cast<QComboBox*>(t->cellWidget(0, 2));
        // The role is compared by the combo's item data, not by the text shown to the user.
        QCOMPARE(roles->currentData().toString(), role);

        // A launch uses the role picked at the click; the redraw puts the stored one back.
        roles->setCurrentIndex(3);
        QTest::mouseClick(DevicesEcosystemPageTestAccess::cellButton(t, 0, 3, "Window"), Qt::LeftButton);
        QCOMPARE(f->a().displays()->activeDisplayCount(), 1);
        QCOMPARE(f->a().activeDisplaysLabel()->text(), QStringLiteral("1 Secondary Display Window(s) Active"));
        // The combo is fetched from the table again, because the redraw after the launch may have
        // put a new one in the cell.
        QCOMPARE(qobject_cast<QComboBox*>(t->cellWidget(0, 2))->currentData().toString(), role);
        QTRY_VERIFY(!roles->isVisible() || !roles->parent());
    }

    void aScreenGoneBeforeTheRedrawOpensOnThePrimary()
    {
        f->page().show();
        // The row of a screen unplugged since the last redraw.
        f->a().launchFromRow(int(QGuiApplication::screens().size()), true);
        QCOMPARE(f->a().displays()->activeDisplayCount(), 1);
        QWidget* w = nullptr;
        // The launch does not hand its window back here, so it is looked for among the visible
        // top-level widgets by class name, leaving out the page itself.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &f->page() && top->isVisible() && top->inherits("zuvenika::QueueDisplayWindow"))
                w = top;
        QVERIFY(w);
        QCOMPARE(w->screen(), QGuiApplication::primaryScreen());
        QCOMPARE(f->a().activeDisplaysLabel()->text(), QStringLiteral("1 Secondary Display Window(s) Active"));
    }

    void displayLinks_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("title");
        QTest::newRow("queue") << 0 << "queue"
                               << "Queue TV URL: Copied";
        QTest::newRow("kiosk") << 1 << "kiosk"
                               << "Touch Kiosk URL: Copied";
        QTest::newRow("board") << 2 << "board"
                               << "Workshop Board URL: Copied";
    }
    void displayLinks()
    {
        QFETCH(int, row);
        QFETCH(QString, mode);
        QFETCH(QString, title);
        // The server does not listen: the links name the first port of its range (8945, unless the
        // run moved it for this test).
        f->page().show();
        const QString link = f->a().linkField(row)->text();
        const quint16 first = LanSyncServer::firstPort();
        // The first check ties the field to the shared URL builder. The next one fixes the
        // address, the port and the path, so a change in the builder itself is noticed too.
        QCOMPARE(link, LanSyncServer::buildDisplayUrl(&f->store(), mode, first));
        QVERIFY(link.startsWith(QStringLiteral("http://127.0.0.1:%1/display/").arg(first) + mode));
        QVERIFY(f->a().linkField(row)->isReadOnly());
        clearToastsOn(&f->page());
        // The three link rows share one parent widget, so the search finds all their "Copy"
        // buttons at once. The matching by row relies on findChildren returning them in the order
        // they were added.
        const QList<QPushButton*> copies = [&] {
            QList<QPushButton*> out;
            for (QPushButton* b : f->a().linkField(row)->parentWidget()->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Copy"))
                    out << b;
            return out;
        }();
        // Checked before at(row), which needs an index inside the list. It also notices a "Copy"
        // button added elsewhere under the same parent, which would shift the matching.
        QCOMPARE(copies.size(), 3);
        copies.at(row)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        QCOMPARE(
            toastTextsOn(&f->page()),
            (QStringList{title, QStringLiteral("Open this URL on any Rovez TV or tablet browser on the same Wi-Fi.")}));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp. Without
// it the class's meta-object code would be missing at link time.
ZUVENIKA_TEST_MAIN(TstDevicesPage)
#include "tst_devicespage.moc"
