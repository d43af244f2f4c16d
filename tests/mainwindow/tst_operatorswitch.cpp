// Handing the session over and ending it from the window: a switch that re-applies the new
// operator's rights to the dock, the sidebar and the page at once; the wait after wrong PINs that
// a new window still keeps; logout with its end-of-shift question, the services stopped in order,
// the session and the sale screen's cart draft cleared, and the launcher told once.
#include "CloudEngine.h"
#include "MainWindowTestAccess.h"
#include "ModalDriver.h"
#include "ShopOperators.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "../pages/dashboard/DashboardPageTestAccess.h"
#include "dialogs/displays/DisplayScreenManager.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "WindowFixture.h"

#include "CallLog.h"
#include "RecordBuilders.h"
#include "core/Clock.h"
#include "dialogs/SwitchOperatorDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/pos/PosPage.h"
#include "services/lan/LanClusterBeacon.h"
#include "services/lan/LanSyncServer.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/engine/CryptoVault.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/sales/PosCartItem.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SidebarNavItem.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QPointer>
#include <QDateTime>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The audit check in the waiting test searches the summaries for this PIN. It shares no run of
// digits with the wrong ones tried there, 11110 to 11114, so each search finds its own kind of
// leak.
const QString kBrianPin = QStringLiteral("97531");

// The text has to match in full, leading blanks included: "  Switch User" starts with two spaces.
// Without a match the result is null, and the callers click on it at once, so a changed label must
// be changed here too.
QPushButton* buttonNamed(QWidget* d, const QString& text)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Once the switcher shows: chooses the staff member, types the PIN and presses Switch User; the
// toasts it shows are noted in seen, and a switcher still open afterwards is cancelled.
void switchWhenAsked(const QString& staffId, const QString& pin, QStringList* seen = nullptr)
{
    // The callback runs after this function has returned, so it takes its values by copy. Only the
    // pointer in seen is copied, so the caller's list has to live until the switcher closes.
    whenModalShows<SwitchOperatorDialog>([=](SwitchOperatorDialog* d) {
        auto* picker = d->findChild<QComboBox*>();
        // findData gives -1 for an id the picker doesn't list, which would leave no one chosen.
        picker->setCurrentIndex(picker->findData(staffId));
        d->findChild<QLineEdit*>()->setText(pin);
        // Cleared right before the press, so that seen holds only what this attempt showed.
        clearToastsOn(d);
        buttonNamed(d, QStringLiteral("  Switch User"))->click();
        // Read while the dialog is still there, and assigned rather than appended: each attempt
        // replaces the list of the one before.
        if (seen)
            *seen = toastTextsOn(d);
        // A refused PIN leaves the switcher open, and its modal run would then keep the test
        // waiting.
        if (d->isVisible())
            d->reject();
    });
}

// Whether the queue screen the test opened on the devices page is still on show.
bool screenOnShow(const QPointer<QWidget>& screen)
{
    // The pointer turns null when the screen is deleted, so a hidden screen and a destroyed one
    // both count as gone.
    return screen && screen->isVisible();
}

} // namespace

// Each test and each data row starts from a new fixture made in init. The windows are locals of
// the tests, so they are gone before cleanup takes away the store they point to.
class TstOperatorSwitch : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    // Staff id of the cashier that init adds to the new store; it is the id the picker is searched
    // for and the one the active operator is compared with.
    QString brian;

    // Gives back the new id, or an empty string when the store refuses the record. The employee id
    // and the PIN may be empty, as for the last cashier of the picture test.
    QString addCashier(const QString& name, const QString& employeeId, const QString& pin)
    {
        StaffMember m;
        m.id = VaultCore::newUuid();
        m.tenant_id = WindowFixture::kTenantId;
        m.name = name;
        m.employee_id = employeeId;
        m.role_name = QStringLiteral("Cashier");
        m.login_password = pin;
        return f->store().upsertStaffMember(m, false) ? m.id : QString();
    }

private slots:
    // A failed check in here makes Qt Test skip the test itself, so the tests can rely on an open
    // store and on Brian being in it.
    void init()
    {
        CallLog::clear();
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
        brian = addCashier(QStringLiteral("Brian Otieno"), QStringLiteral("EMP-0042"), kBrianPin);
        QVERIFY(!brian.isEmpty());
    }
    // Runs after failed tests as well, so a clock fixed by one test can't leak into the next.
    void cleanup()
    {
        f.reset();
        Clock::clearFixedNow();
    }

    // One window lives through the whole test: it starts with the full rights, Settings included,
    // and has to drop to the cashier's four entries without being built again.
    void switchAppliesTheNewRightsAtOnce()
    {
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        QCOMPARE(a.currentPageKey(), QStringLiteral("dashboard"));
        QVERIFY(WindowFixture::visibleEntryTitles(&w).contains(QStringLiteral("Settings")));
        WindowFixture::clearToasts(&w);

        // Has to be armed before the click, because the click runs the switcher and the checks
        // below rely on it having closed again.
        switchWhenAsked(brian, kBrianPin);
        a.switchUserButton()->click();

        QCOMPARE(f->store().activeOperatorStaffId(), brian);
        QCOMPARE(a.userNameLabel()->text(), QStringLiteral("Brian Otieno"));
        // The avatar takes the first two letters of the name, not the initials: Brian Otieno gives
        // BR, not BO.
        QCOMPARE(a.avatarLabel()->text(), QStringLiteral("BR"));
        QCOMPARE(a.userSubLabel()->text(), QStringLiteral("EMP-0042"));
        QCOMPARE(WindowFixture::visibleEntryTitles(&w),
                 (QStringList{"Point of Sale", "Documents & LPOs", "Customers", "Devices & IoT"}));
        // A cashier has no overview: the first page open to them takes its place.
        QCOMPARE(a.currentPageKey(), QStringLiteral("pos"));
        // The key and the stack are checked apart, so a key that changes while the old page stays
        // in front is caught.
        QCOMPARE(a.pageStack()->currentWidget(), a.pageStack()->widget(a.pageIndexByKey().value("pos")));
        QCOMPARE(WindowFixture::toastTexts(&w), (QStringList{"Switched Active User", "Brian Otieno · Cashier"}));
    }

    // The seeded supervisor, read back from the stored role: the Overview stays in the sidebar and
    // opens first, with its lists and without the figures the role lacks.
    void theSupervisorKeepsTheOverviewWithoutItsFigures()
    {
        // The supervisor takes over before the window is built, so this covers the rights a window
        // starts with, where the test above covers a change in a running one.
        QVERIFY(ShopOperators::operateAsSeeded(f->whole(), WindowFixture::kTenantId, "supervisor",
                                               QStringLiteral("Grace Achieng")));
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(WindowFixture::visibleEntryTitles(&w).contains(QStringLiteral("Overview")));
        QCOMPARE(a.currentPageKey(), QStringLiteral("dashboard"));
        auto* overview = qobject_cast<DashboardPage*>(a.pageStack()->widget(a.pageIndexByKey().value("dashboard")));
        QVERIFY(overview);
        DashboardPageTestAccess page(*overview);
        // Refreshed once more under the supervisor's rights, since a refresh is where figures
        // could find their way back into the cards.
        overview->refresh();
        // isVisibleTo asks whether the widget would show if the overview did, so the answer
        // depends on the widget's own state and not on which page is in front.
        QVERIFY(!page.kpiRow()->isVisibleTo(overview));
        QVERIFY(!page.chartCard()->isVisibleTo(overview));
        QVERIFY(page.lowStockShown()->isVisibleTo(overview));
        QVERIFY(page.recent()->parentWidget()->isVisibleTo(overview));
        // Hiding the row is not enough: the texts must be empty too, so that no figure waits in a
        // hidden label.
        for (const QString& figure : page.kpis())
            QCOMPARE(figure, QString());
    }

    // The right PIN is typed before Cancel, so only the press on Switch User may hand the session
    // over. The staff chosen in the picker is left as the dialog opened with it.
    void cancelledSwitchChangesNothing()
    {
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        WindowFixture::clearToasts(&w);
        whenModalShows<SwitchOperatorDialog>([](SwitchOperatorDialog* d) {
            d->findChild<QLineEdit*>()->setText(kBrianPin);
            buttonNamed(d, QStringLiteral("Cancel"))->click();
        });
        QSignalSpy ended(&w, &MainWindow::sessionLoggedOut);
        w.openSwitchOperatorDialog();
        QVERIFY(f->store().activeOperatorStaffId().isEmpty());
        QVERIFY(WindowFixture::toastTexts(&w).isEmpty());
        QCOMPARE(ended.count(), 0);
        QVERIFY(!a.loggingOut());
    }

    // The wait after five wrong PINs is kept in the store: a window built anew still keeps it.
    void wrongPinWaitOutlivesTheWindow()
    {
        // With the clock standing still, the wait is exactly 30 seconds however long the five
        // dialogs take to run.
        Clock::setFixedNow(QDateTime(QDate(2025, 3, 14), QTime(9, 30), Qt::UTC));
        QStringList seen;
        {
            MainWindow w(&f->whole(), nullptr, nullptr);
            for (int i = 0; i < 5; ++i) {
                // Makes 11110 to 11114, five different wrong PINs. The driver is armed anew for
                // each opening of the switcher.
                switchWhenAsked(brian, QStringLiteral("1111%1").arg(i), &seen);
                w.openSwitchOperatorDialog();
            }
            // seen holds the toasts of the fifth attempt alone, so this shows that the fifth wrong
            // PIN is the one that starts the wait.
            QCOMPARE(seen.value(0), QStringLiteral("Too Many Wrong PINs"));
        }
        MainWindow w(&f->whole(), nullptr, nullptr);
        // The PIN is right this time and is still refused: the wait comes before the PIN. The
        // clock has not moved, so the message names the full 30 seconds.
        switchWhenAsked(brian, kBrianPin, &seen);
        w.openSwitchOperatorDialog();
        QCOMPARE(seen,
                 (QStringList{"Too Many Wrong PINs",
                              "Too many wrong PINs for Brian Otieno. Wait 30 seconds before trying again."}));
        QVERIFY(f->store().activeOperatorStaffId().isEmpty());

        // From 09:30:00 to 09:30:30 exactly. The wait is over at the thirtieth second, not after
        // it.
        Clock::setFixedNow(Clock::nowUtc().addSecs(30));
        switchWhenAsked(brian, kBrianPin, &seen);
        w.openSwitchOperatorDialog();
        QCOMPARE(f->store().activeOperatorStaffId(), brian);

        // The expected counts follow the attempts: five wrong PINs and the right one refused
        // during the wait make 6 warnings, and the switch that went through makes 1 info. Any
        // severity other than "warning" counts as an info.
        int warnings = 0;
        int infos = 0;
        for (const SecurityAuditEvent& e : f->store().getSecurityAuditLog(WindowFixture::kTenantId, 100)) {
            if (!e.event_type.startsWith(QLatin1String("operator_switch")))
                continue;
            (e.severity == QLatin1String("warning") ? warnings : infos) += 1;
            // Neither the right PIN nor a wrong one may be written to the log; "1111" is the part
            // the five wrong ones share.
            QVERIFY2(!e.summary.contains(kBrianPin) && !e.summary.contains(QLatin1String("1111")),
                     qPrintable(e.summary));
        }
        QCOMPARE(warnings, 6);
        QCOMPARE(infos, 1);
    }

    // Each row gives the answer, whether the session ends, whether the shift is closed and how
    // many pushes reach the cloud. Only Yes changes a record, so only Yes has a push to wait for;
    // Cancel and Escape must come out alike.
    void logoutAsksAboutTheOpenShift_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("endsSession");
        QTest::addColumn<bool>("shiftClosed");
        QTest::addColumn<int>("pushes");
        QTest::newRow("yes: clock out, push, sign out") << "yes" << true << true << 1;
        QTest::newRow("no: sign out, the shift stays open") << "no" << true << false << 0;
        QTest::newRow("cancel: nothing happens") << "cancel" << false << false << 0;
        QTest::newRow("escape: nothing happens") << "escape" << false << false << 0;
    }
    void logoutAsksAboutTheOpenShift()
    {
        QFETCH(QString, answer);
        QFETCH(bool, endsSession);
        QFETCH(bool, shiftClosed);
        QFETCH(int, pushes);
        CloudEngine cloud;
        QVERIFY(cloud.start(f->whole()));
        bool ok = false;
        // Checked in with an empty staff id; the name is the one the question has to show.
        const AttendanceRecord shift = f->store().startShiftCheckIn(QString(), QStringLiteral("Amina Wanjiru"), 0, &ok);
        QVERIFY(ok);
        // The draft has no lines, only a customer. The name is what tells afterwards whether the
        // logout reached the draft.
        QVERIFY(f->store().savePosCartDraft({}, QStringLiteral("Mary Njeri"), QStringLiteral("0712345678"),
                                            QStringLiteral("cash")));
        MainWindow w(&f->whole(), cloud.api.get(), cloud.engine.get());
        MainWindowTestAccess a(w);
        // The start-up traffic has to be over before the log is cleared below, or it could be
        // taken for the push of the clock-out.
        QVERIFY(cloud.settle());
        // The spy has to be in place before the logout, since it can't see a signal sent earlier.
        QSignalSpy ended(&w, &MainWindow::sessionLoggedOut);
        // A queue screen open on the devices page's display manager: a logout closes it.
        QPointer<QWidget> screen = a.devicesPage()->findChild<DisplayScreenManager*>()->launchDisplay(
            0, QStringLiteral("queue_tv"), false, QString(), QString());
        QVERIFY(screenOnShow(screen));
        CallLog::clear();

        QString title;
        QString text;
        bool yesIsDefault = false;
        // Capturing by reference works here because the box opens and closes inside performLogout,
        // while these locals are still alive. The texts are copied out before a button closes the
        // box.
        whenModalShows<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            // With Yes as the default button, pressing Enter clocks out instead of leaving the
            // shift open.
            yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            // Escape is sent as a real key so that the box itself decides what it means; Qt maps
            // it to the Cancel button.
            if (answer == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(answer == "yes"      ? QMessageBox::Yes
                                : answer == "no" ? QMessageBox::No
                                                 : QMessageBox::Cancel)
                    ->click();
        });
        w.performLogout();

        QCOMPARE(title, QStringLiteral("End Shift Before Signing Out?"));
        QVERIFY(yesIsDefault);
        QCOMPARE(text,
                 QStringLiteral("Amina Wanjiru is still clocked in on shift since %1.\n\nWould you like to Clock "
                                "Out before signing out?")
                     .arg(QDateTime::fromString(shift.check_in, Qt::ISODateWithMs)
                              .toLocalTime()
                              .toString(QStringLiteral("HH:mm"))));
        // On the shop's clock, as the shift's pill shows it, not the stored UTC time (three hours
        // behind in Nairobi).
        QVERIFY(!text.contains(QStringLiteral("since %1.").arg(shift.check_in.mid(11, 5))));
        // Read back from the store, since shift is a copy made at check-in and would still say
        // open.
        AttendanceRecord after;
        QVERIFY(f->store().findAttendance(WindowFixture::kTenantId, shift.id, &after));
        QCOMPARE(!after.isOpen(), shiftClosed);
        QCOMPARE(cloud.arrived(StandInCloud::kPush, pushes), pushes);
        // From here on all signs of an ended session have to agree: the signal, the window's flag,
        // the sign-in token, the sync timer, the draft, the queue screen and the LAN beacon. After
        // Cancel or Escape each must be as it was.
        QCOMPARE(ended.count(), endsSession ? 1 : 0);
        QCOMPARE(a.loggingOut(), endsSession);
        QCOMPARE(f->store().authToken().isEmpty(), endsSession);
        QCOMPARE(cloud.engine->periodicTimer()->isActive(), !endsSession);
        QString customer;
        f->store().loadPosCartDraft(&customer, nullptr, nullptr);
        QCOMPARE(customer, endsSession ? QString() : QStringLiteral("Mary Njeri"));
        QCOMPARE(screenOnShow(screen), !endsSession);
        QCOMPARE(a.clusterBeacon()->isListening(), !endsSession);
        // Checked only for an ended session; whether the server listens in a session that goes on
        // is left open here.
        if (endsSession)
            QVERIFY(!a.lanServer()->isListening());
        // No driver is armed for the second call, so a question that came up again would find no
        // one to answer it.
        if (endsSession) {
            w.performLogout(); // once ended, a second request asks and ends nothing
            QCOMPARE(ended.count(), 1);
        }
    }

    // A cashier signing out while the owner's shift is open, answering Yes to clock out: that
    // shift is not the cashier's to close, and the window says it stays open before signing out.
    void aStaffLogoutLeavesTheOwnersShiftOpenAndSaysSo()
    {
        bool ok = false;
        const AttendanceRecord shift = f->store().startShiftCheckIn(QString(), QStringLiteral("Amina Wanjiru"), 0, &ok);
        QVERIFY(ok);
        // Comes after the check-in, so the open shift belongs to someone other than the person
        // signing out.
        QVERIFY(ShopOperators::operateAsSeeded(f->whole(), WindowFixture::kTenantId, "cashier"));
        MainWindow w(&f->whole(), nullptr, nullptr);
        QSignalSpy ended(&w, &MainWindow::sessionLoggedOut);
        QStringList seen;
        // The second driver is armed inside the first, before Yes is pressed, because the notice
        // follows from that press. Both write to seen, a local of the test that outlives the two
        // boxes.
        whenModalShows<QMessageBox>([&](QMessageBox* box) {
            seen << box->windowTitle();
            whenModalShows<QMessageBox>([&](QMessageBox* left) {
                seen << left->windowTitle() << left->text();
                left->button(QMessageBox::Ok)->click();
            });
            box->button(QMessageBox::Yes)->click();
        });
        w.performLogout();
        // seen fills in the order of the boxes: the question's title, the notice's title, the
        // notice's text. value gives an empty string for a missing entry, so a box that never came
        // fails the comparison instead of crashing.
        QCOMPARE(seen.value(0), QStringLiteral("End Shift Before Signing Out?"));
        QCOMPARE(seen.value(1), QStringLiteral("Shift Left Open"));
        QVERIFY2(seen.value(2).startsWith(QStringLiteral("This shift is Amina Wanjiru's.")), qPrintable(seen.value(2)));
        QVERIFY(seen.value(2).endsWith(QStringLiteral(" It stays open.")));
        AttendanceRecord after;
        QVERIFY(f->store().findAttendance(WindowFixture::kTenantId, shift.id, &after));
        QVERIFY(after.isOpen());
        // The notice informs and doesn't stop the logout: the session still ends, and ends once.
        QCOMPARE(ended.count(), 1);
    }

    // No shift is open in this store, so the sign-out needs no answer beyond the button in the
    // switcher.
    void signOutFromTheSwitcherEndsTheSession()
    {
        MainWindow w(&f->whole(), nullptr, nullptr);
        QSignalSpy ended(&w, &MainWindow::sessionLoggedOut);
        whenModalShows<SwitchOperatorDialog>(
            [](SwitchOperatorDialog* d) { buttonNamed(d, QStringLiteral("  Sign Out to Login Screen"))->click(); });
        w.openSwitchOperatorDialog();
        QCOMPARE(ended.count(), 1);
        QVERIFY(f->store().authToken().isEmpty());
        QVERIFY(f->store().activeOperatorStaffId().isEmpty());
    }

    // The open cart outlives the session as it outlives quitting: the next window (after signing in
    // again, or after a restart) rings up the same three lines. Signing out takes the customer's
    // name off the sale; quitting keeps it.
    void theCartOutlivesTheSession_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("sign out, then sign in") << true;
        QTest::newRow("quit, then start again") << false;
    }
    // The first window builds the cart and goes away, either signed out or simply destroyed. The
    // draft is then read from the store, and a second window has to load it.
    void theCartOutlivesTheSession()
    {
        QFETCH(bool, signOut);
        VaultDatabase& db = f->whole();
        const char* names[] = {"Sugar 2kg", "Milk 500ml", "Soap 800g"};
        QList<InventoryItem> items;
        for (const char* name : names) {
            items << makeItem(WindowFixture::kTenantId, QString(), QString::fromLatin1(name), 20, 100);
            // Without tax the total at the end is plain quantity times price.
            items.last().is_taxable = false;
            QVERIFY(db.upsertInventoryItem(items.last(), false));
        }
        {
            // The end of this block destroys the window, which stands for quitting in the second
            // row.
            MainWindow w(&db, nullptr, nullptr);
            PosPage* pos = MainWindowTestAccess(w).posPage();
            for (const InventoryItem& item : items)
                QVERIFY(pos->addProductToCart(item, nullptr, QString()));
            // The first item goes in a second time and must raise its line to two instead of
            // adding a fourth line.
            QVERIFY(pos->addProductToCart(items.first(), nullptr, QString()));
            // The customer field is found by how its placeholder begins, so a new wording there
            // has to be followed here, or no name is entered.
            for (QLineEdit* e : pos->findChildren<QLineEdit*>())
                if (e->placeholderText().startsWith(QLatin1String("Customer name")))
                    e->setText(QStringLiteral("Mary Njeri"));
            // Stores the draft at this point, so the sign-out meets a saved cart with the
            // customer's name on it.
            pos->persistCartDraftNow();
            if (signOut) {
                QSignalSpy ended(&w, &MainWindow::sessionLoggedOut);
                w.performLogout();
                QCOMPARE(ended.count(), 1);
                QVERIFY(db.authToken().isEmpty());
                QVERIFY(f->signInAsOwner());
            }
        }
        QString customer, method;
        QStringList lines;
        // The lines come back in the order they were rung up, and the comparison below depends on
        // that order.
        for (const PosCartItem& line : db.loadPosCartDraft(&customer, nullptr, &method))
            lines << QStringLiteral("%1 x%2").arg(line.item.name).arg(line.qty);
        QCOMPARE(lines, (QStringList{"Sugar 2kg x2", "Milk 500ml x1", "Soap 800g x1"}));
        QCOMPARE(customer, signOut ? QString() : QStringLiteral("Mary Njeri"));
        QCOMPARE(method, QStringLiteral("Cash"));
        MainWindow next(&db, nullptr, nullptr);
        // Two sugar, one milk and one soap at 100 each: 200 + 100 + 100 = 400.
        QCOMPARE(MainWindowTestAccess(next).posPage()->currentCartGrossTotal(), 400.0);
    }

    // ZUVENIKA_SHOTS_OUT=<folder> keeps the switcher as a cashier sees it, the owner's entry first:
    // as it opens with a PIN typed, and after a wrong owner PIN.
    void switcherAsShown()
    {
        IconFont::init();
        Theme::apply(*qApp, false);
        // Gives the owner a PIN, kept as a hash, so that the 0000 typed below is a wrong PIN.
        QVERIFY(f->store().setSecret(QStringLiteral("vault_pin_hash"), CryptoVault::hashPin("8642")));
        addCashier(QStringLiteral("Wanjiku Kamau"), QStringLiteral("EMP-0043"), QStringLiteral("1111"));
        addCashier(QStringLiteral("Otieno Were"), QString(), QString());
        // Set before the window is built, so the switcher opens as it does for a cashier at work.
        f->store().setActiveOperatorStaffId(brian);
        MainWindow w(&f->whole(), nullptr, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QImage opened;
        QImage refused;
        // Starts with a text on purpose: firstCutControl gives an empty string when nothing is
        // cut, so a switcher that never opened can't pass for a good one.
        QString cut = QStringLiteral("(not shown)");
        whenModalShows<SwitchOperatorDialog>([&](SwitchOperatorDialog* d) {
            d->findChild<QLineEdit*>()->setText(QStringLiteral("0000"));
            // Lets the dialog finish drawing before it is pictured; the longer pause after the
            // press does the same for the refusal.
            QTest::qWait(300);
            opened = grabAsShown(d);
            cut = firstCutControl(d);
            buttonNamed(d, QStringLiteral("  Switch User"))->click();
            QTest::qWait(400);
            refused = grabAsShown(d);
            // The wrong PIN leaves the switcher open, so it has to be closed here for the call
            // below to return.
            d->reject();
        });
        w.openSwitchOperatorDialog();
        QVERIFY(!opened.isNull() && !refused.isNull());
        QCOMPARE(cut, QString());
        QVERIFY(saveShotIfAsked(opened, QStringLiteral("switch-operator-dialog.png")));
        QVERIFY(saveShotIfAsked(refused, QStringLiteral("switch-operator-dialog-refused.png")));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
ZUVENIKA_TEST_MAIN(TstOperatorSwitch)
#include "tst_operatorswitch.moc"
