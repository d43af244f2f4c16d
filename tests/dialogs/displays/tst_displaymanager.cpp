// The display screen manager: which window a mode opens, where it goes, what it counts, and the
// kiosk's ticket redrawing the other windows.
#include "DisplayFixture.h"
#include "TestRegistry.h"

#include "dialogs/displays/CustomerPosDisplayWindow.h"
#include "dialogs/displays/DisplayScreenManager.h"
#include "dialogs/displays/KioskDisplayWindow.h"
#include "dialogs/displays/QueueDisplayWindow.h"
#include "dialogs/displays/StatusBoardWindow.h"
#include "store/VaultCore.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace zuvenika {

// Drives DisplayScreenManager through launchDisplay and watches the windows it returns, from their
// placing to their deletion. Two counts are kept apart: activeDisplayCount() takes in visible
// windows only, while entries() reads the size of the manager's private list, which still holds
// windows already gone. Windows delete themselves some time after they close, so tests that check
// for deletion hold them in a QPointer and call settleDeletes() first.
class DisplayScreenManagerTestAccess
{
public:
    // Keeps a reference, so the manager must outlive this object.
    explicit DisplayScreenManagerTestAccess(DisplayScreenManager& m)
        : manager(m)
    {
    }
    int entries() const { return int(manager.openDisplays.size()); }

private:
    DisplayScreenManager& manager;
};

} // namespace zuvenika

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Carries out the deletions that closed windows have left pending. processEvents() alone may pass
// over deferred deletes when no event loop is running, as in a test function, so they are sent
// explicitly first; the second call then handles whatever the deletions posted.
void settleDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TstDisplayManager : public QObject
{
    Q_OBJECT

private slots:
    void modeOpensItsWindow_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("window");
        QTest::newRow("kiosk_self_service") << "kiosk_self_service"
                                            << "zuvenika::KioskDisplayWindow";
        QTest::newRow("kiosk") << "kiosk"
                               << "zuvenika::KioskDisplayWindow";
        // Modes are matched by exact case, and one that is not recognised opens the queue screen
        // instead of failing, just as an empty mode does.
        QTest::newRow("Kiosk with a capital K") << "Kiosk"
                                                << "zuvenika::QueueDisplayWindow";
        QTest::newRow("status_board") << "status_board"
                                      << "zuvenika::StatusBoardWindow";
        QTest::newRow("board") << "board"
                               << "zuvenika::StatusBoardWindow";
        QTest::newRow("customer_pos") << "customer_pos"
                                      << "zuvenika::CustomerPosDisplayWindow";
        QTest::newRow("empty") << ""
                               << "zuvenika::QueueDisplayWindow";
        QTest::newRow("queue") << "queue"
                               << "zuvenika::QueueDisplayWindow";
    }
    void modeOpensItsWindow()
    {
        QFETCH(QString, mode);
        QFETCH(QString, window);
        DisplayFixture f;
        QVERIFY(f.open());
        DisplayScreenManager manager(&f.whole());
        QWidget* w = manager.launchDisplay(0, mode, false, QString(), QString());
        QVERIFY(w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), window);
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        // With no parent, no other object deletes the window: it goes when it is closed, which is
        // why the manager has to close what it opened.
        QVERIFY(!w->parent());
        QCOMPARE(manager.activeDisplayCount(), 1);
    }

    void windowedGeometry_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        // The size is the available area less 80 in each direction, but at most 1160 x 720, and it
        // is centred. Here 1280 - 80 = 1200 is cut to 1160, which leaves (1280 - 1160) / 2 = 60 on
        // the left; 800 - 80 = 720 just fits, 40 from the top.
        QTest::newRow("1280 x 800") << QRect(0, 0, 1280, 800) << QRect(60, 40, 1160, 720);
        // Both sides are under the limit: 1024 - 80 = 944 and 768 - 80 = 688, so the margin is 40
        // all round.
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QRect(40, 40, 944, 688);
        // The area's own origin has to be added, or the window would land on the first screen: x
        // is 1920 + (1366 - 1160) / 2 and y is 32 + 40.
        QTest::newRow("a second screen, a panel at the top")
            << QRect(1920, 32, 1366, 736) << QRect(1920 + 103, 32 + 40, 1160, 656);
        QTest::newRow("a large screen") << QRect(0, 0, 3840, 2160) << QRect(1340, 720, 1160, 720);
    }
    void windowedGeometry()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(DisplayScreenManager::windowedGeometry(available), placed);
    }

    void screenChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("the first screen") << 0;
        // An index without a screen, too high or negative, falls back to the primary screen, so a
        // window still opens.
        QTest::newRow("past the end") << 5;
        QTest::newRow("negative") << -1;
    }
    void screenChoice()
    {
        QFETCH(int, index);
        DisplayScreenManager manager(nullptr);
        QWidget* w = manager.launchDisplay(index, QStringLiteral("board"), false, QString(), QString());
        QScreen* primary = QGuiApplication::primaryScreen();
        QCOMPARE(w->screen(), primary);
        const QRect expected = DisplayScreenManager::windowedGeometry(primary->availableGeometry());
        QCOMPARE(w->size(), expected.size());
        QCOMPARE(w->pos(), expected.topLeft()); // centred on the available area
        manager.closeAllDisplays();
    }

    void fullScreenTakesTheWholeScreen()
    {
        DisplayScreenManager manager(nullptr);
        QWidget* w = manager.launchDisplay(0, QStringLiteral("customer_pos"), true, QString(), QString());
        // The window system applies full screen in its own time, so the test waits for the window
        // to appear, and the geometry below is retried until it settles.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->isFullScreen());
        QTRY_COMPARE(w->geometry(), QGuiApplication::primaryScreen()->geometry());
    }

    void exitButtonLowersTheCountAtOnce()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        DisplayScreenManager manager(&f.whole());
        DisplayScreenManagerTestAccess access(manager);
        // A QPointer turns null when its window is destroyed, so it can be checked safely after
        // the deletion.
        QPointer<QWidget> queue = manager.launchDisplay(0, QString(), false, QString(), QString());
        QPointer<QWidget> board = manager.launchDisplay(0, QStringLiteral("board"), false, QString(), QString());
        QPointer<QWidget> counter =
            manager.launchDisplay(0, QStringLiteral("customer_pos"), false, QString(), QString());
        QCOMPARE(manager.activeDisplayCount(), 3);
        queue->findChild<QPushButton*>("DisplayExitButton")->click();
        // Checked before settleDeletes(): the closed window still exists here, so the count must
        // go by visibility and not by deletion.
        QCOMPARE(manager.activeDisplayCount(), 2);
        settleDeletes();
        QVERIFY(queue.isNull());
        QCOMPARE(access.entries(), 3); // the entry stays until all are closed
        manager.refreshAllDisplays();  // the gone window is passed over
        board->hide();
        QCOMPARE(manager.activeDisplayCount(), 1); // a hidden window is not counted
        // The hidden board is not counted but is still in the list, and closing all must reach it
        // too: it is destroyed below like the visible counter.
        manager.closeAllDisplays();
        QCOMPARE(access.entries(), 0);
        QCOMPARE(manager.activeDisplayCount(), 0);
        settleDeletes();
        QVERIFY(board.isNull());
        QVERIFY(counter.isNull());
    }

    void kioskTicketRedrawsTheOthersOnce()
    {
        DisplayFixture f;
        QVERIFY(f.open());
        DisplayScreenManager manager(&f.whole());
        QSignalSpy changed(&manager, &DisplayScreenManager::queueChanged);
        auto* queue = qobject_cast<QueueDisplayWindow*>(manager.launchDisplay(0, "", false, "", ""));
        auto* board = qobject_cast<StatusBoardWindow*>(manager.launchDisplay(0, "board", false, "", ""));
        auto* counter =
            qobject_cast<CustomerPosDisplayWindow*>(manager.launchDisplay(0, "customer_pos", false, "", ""));
        auto* kiosk = qobject_cast<KioskDisplayWindow*>(manager.launchDisplay(0, "kiosk", false, "", ""));
        QVERIFY(queue && board && counter && kiosk);
        // A timer that fired during the test would add a refresh of its own and spoil the exact
        // counts below.
        for (QWidget* w : std::initializer_list<QWidget*>{queue, board, counter, kiosk})
            DisplayFixture::stopTimers(w);
        const int queueBefore = queue->refreshCount();
        const int boardBefore = board->refreshCount();
        const int counterBefore = counter->refreshCount();
        // The ticket dialog closes itself after these 20 milliseconds, so the test does not wait
        // for a click.
        kiosk->setTicketDialogCloseMs(20);
        // While the ticket dialog is still open, the queue screen already lists the ticket.
        QStringList listedMeanwhile;
        // It has to be queued before the ticket is issued: it fires as soon as events are
        // processed, which happens while the dialog is open. Reading the table after the call
        // would not show whether the queue was redrawn before the dialog closed.
        QTimer::singleShot(0, [&] { listedMeanwhile = DisplayFixture::rows(queue, "QueueWaitingTable"); });
        kiosk->issueDepartmentTicket(QStringLiteral("General Service"));
        QCOMPARE(listedMeanwhile, QStringList{"#1 | S-001 | General Service | Walk-in Customer"});
        QCOMPARE(changed.count(), 1);
        // Exactly one more each: a window redrawn twice for one ticket fails as surely as one not
        // redrawn.
        QCOMPARE(queue->refreshCount(), queueBefore + 1);
        QCOMPARE(board->refreshCount(), boardBefore + 1);
        QCOMPARE(counter->refreshCount(), counterBefore + 1);
        manager.closeAllDisplays();
    }

    void destroyingTheManagerClosesItsWindows()
    {
        auto manager = std::make_unique<DisplayScreenManager>(nullptr);
        QPointer<QWidget> a = manager->launchDisplay(0, QStringLiteral("kiosk"), false, QString(), QString());
        QPointer<QWidget> b = manager->launchDisplay(1, QStringLiteral("board"), true, QString(), QString());
        QVERIFY(a->isVisible() && b->isVisible());
        // Destroying the manager hides both windows at once, but their deletion is still pending,
        // so the pointers can be used until settleDeletes() runs.
        manager.reset();
        QVERIFY(!a->isVisible());
        QVERIFY(!b->isVisible());
        settleDeletes();
        QVERIFY(a.isNull());
        QVERIFY(b.isNull());
    }
};

ZUVENIKA_TEST_MAIN(TstDisplayManager)
#include "tst_displaymanager.moc"
