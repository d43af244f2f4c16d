// The window's status elements and the dialogs it opens by itself: the tray menu (built without a
// tray too), the icons that follow the theme, the shift button, the cloud-sync button, the refresh
// of the workspace's name, language and logo after a data change, and what the first-launch
// wizard, the shift check-in and the live-monitor pairing lead to.
#include "TestRegistry.h"
#include "CloudEngine.h"
#include "ShotsOut.h"
#include "MainWindowTestAccess.h"
#include "../pages/settings/SettingsPageTestAccess.h"
#include "ModalDriver.h"
#include "WindowFixture.h"

#include "CallLog.h"
#include "dialogs/FirstLaunchWizardDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/reports/ReportsPage.h"
#include "pages/settings/SettingsPage.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

QImage iconImage(const QIcon& icon, int size)
{
    return icon.pixmap(size, size).toImage();
}

QImage glyphImage(char32_t glyph, const QString& colour, int size)
{
    return iconImage(IconFont::icon(glyph, QColor(colour), size), size);
}

QImage labelImage(const QLabel* label)
{
    return label->pixmap().toImage();
}

QImage scaledLogo(const QImage& source)
{
    return QPixmap::fromImage(source).scaled(38, 38, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
}

// A two-colour picture as the settings page stores a business logo: PNG in Base64.
QString logoBase64(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

QImage twoColourPicture()
{
    QImage image(80, 40, QImage::Format_ARGB32);
    image.fill(QColor("#0EA5E9"));
    QPainter p(&image);
    p.fillRect(0, 0, 40, 40, QColor("#F59E0B"));
    return image;
}

// An open shift of the signed-in session, as the check-in dialog leaves it.
bool openShift(VaultDatabase& db, const QString& staffName, const QString& checkIn)
{
    AttendanceRecord shift;
    shift.id = VaultCore::newUuid();
    shift.tenant_id = WindowFixture::kTenantId;
    shift.staff_name = staffName;
    shift.check_in = checkIn;
    return db.setSecret(QStringLiteral("active_shift_attendance_id"), shift.id) && db.upsertAttendance(shift, false);
}

QAction* trayAction(MainWindowTestAccess& a, const QString& text)
{
    for (QAction* action : a.trayMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class TstWindowStatus : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

private slots:
    void init()
    {
        CallLog::clear();
        Theme::apply(*qApp, false);
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard());
    }
    void cleanup()
    {
        f.reset();
        Theme::apply(*qApp, false);
    }

    // The desktop of the test run has no tray: the window works without an icon, and the menu
    // the icon would carry is there all the same.
    void trayMenuEntries()
    {
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        QVERIFY(w.findChildren<QSystemTrayIcon*>().isEmpty());
        struct Entry
        {
            const char* text;
            char32_t glyph;
            const char* colour;
        };
        const Entry expected[] = {{"Open Zuvenika Rovez", 0xF200, "#6366F1"},
                                  {"Point of Sale", 0xF788, "#10B981"},
                                  {"Sync Now", 0xF021, "#6366F1"},
                                  {"About Zuvenika Rovez", 0xF05A, "#6366F1"},
                                  {"", 0, ""},
                                  {"Quit", 0xF2F5, "#EF4444"}};
        const QList<QAction*> actions = a.trayMenu()->actions();
        QCOMPARE(actions.size(), int(std::size(expected)));
        for (int i = 0; i < actions.size(); ++i) {
            const Entry& e = expected[i];
            QCOMPARE(actions[i]->isSeparator(), e.glyph == 0);
            if (e.glyph == 0)
                continue;
            QCOMPARE(actions[i]->text(), QString::fromUtf8(e.text));
            QCOMPARE(iconImage(actions[i]->icon(), 14), glyphImage(e.glyph, QLatin1String(e.colour), 14));
        }
    }

    void trayEntriesAct_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("withPos");     // the operator may open the point of sale
        QTest::addColumn<QString>("page");     // on show afterwards
        QTest::addColumn<bool>("shown");       // the window is on screen afterwards
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<int>("cycles");       // sync cycles begun: handshakes the cloud received
        QTest::addColumn<int>("aboutCards");
        QTest::newRow("open") << "Open Zuvenika Rovez" << true << "dashboard" << true << QStringList() << 0 << 0;
        QTest::newRow("point of sale") << "Point of Sale" << true << "pos" << true << QStringList() << 0 << 0;
        QTest::newRow("point of sale, refused") << "Point of Sale" << false << "dashboard" << true
                                                << QStringList{"Section locked",
                                                               "Your current role does not have access to this menu."}
                                                << 0 << 0;
        QTest::newRow("sync now") << "Sync Now" << true << "dashboard" << false << QStringList() << 1 << 0;
        QTest::newRow("about") << "About Zuvenika Rovez" << true << "dashboard" << true << QStringList() << 0 << 1;
    }
    void trayEntriesAct()
    {
        QFETCH(QString, entry);
        QFETCH(bool, withPos);
        QFETCH(QString, page);
        QFETCH(bool, shown);
        QFETCH(QStringList, toast);
        QFETCH(int, cycles);
        QFETCH(int, aboutCards);
        if (!withPos)
            QVERIFY(f->operateWith({{"dashboard", 2}, {"sync", 2}}));
        CloudEngine cloud;
        QVERIFY(cloud.start(f->whole()));
        MainWindow w(&f->whole(), cloud.api.get(), cloud.engine.get());
        MainWindowTestAccess a(w);
        QVERIFY(cloud.settle());
        w.showMinimized(); // tucked away, as when the tray is used
        WindowFixture::clearToasts(&w);
        CallLog::clear();
        QAction* action = trayAction(a, entry);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(a.currentPageKey(), page);
        QCOMPARE(w.isVisible() && !(w.windowState() & Qt::WindowMinimized), shown);
        QCOMPARE(WindowFixture::toastTexts(&w), toast);
        QCOMPARE(cloud.arrived(StandInCloud::kHandshake, cycles), cycles);
        QCOMPARE(w.findChildren<AboutOverlay*>().size(), aboutCards);
    }

    // "Quit" is the window's own close: the exit backups run and the program's loop ends.
    void trayQuitEndsTheProgram()
    {
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction* quit = trayAction(a, QStringLiteral("Quit"));
        QVERIFY(quit);
        QTemporaryDir safeFolder;
        QVERIFY(f->store().setSecret(QStringLiteral("backup_safe_dir"), safeFolder.path()));
        QVERIFY(f->store().setSecret(QStringLiteral("backup_on_exit"), QStringLiteral("1")));
        const bool quitOnLast = QGuiApplication::quitOnLastWindowClosed();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QTimer::singleShot(0, &w, [quit] { quit->trigger(); });
        // A fallback stopped once the loop is over: left to fire later, it would end a dialog's loop.
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(42); });
        fallback.start(1500);
        const int code = QCoreApplication::exec();
        fallback.stop();
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLast);
        QCOMPARE(code, 0);
        QVERIFY(!w.isVisible());
        QCOMPARE(QDir(safeFolder.path()).entryList({QStringLiteral("ZuvenikaRovez_AutoBackup_*_app_exit.bkp")}, QDir::Files).size(),
                 1);
    }

    void trayClicksBringTheWindowForward_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
        QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << true;
        QTest::newRow("context menu") << int(QSystemTrayIcon::Context) << false;
        QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
    }
    void trayClicksBringTheWindowForward()
    {
        QFETCH(int, reason);
        QFETCH(bool, shown);
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        a.trayActivated(reason);
        QCOMPARE(w.isVisible(), shown);
    }

    void iconsFollowTheTheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("themeGlyph");
        QTest::addColumn<QString>("themeColour");
        QTest::addColumn<QString>("switchColour");
        QTest::addColumn<QString>("lockColour");
        QTest::newRow("dark") << true << 0xF185 << "#FBBF24" << "#60A5FA" << "#CBD5E1";
        QTest::newRow("light") << false << 0xF186 << "#1D4ED8" << "#1D4ED8" << "#334155";
    }
    void iconsFollowTheTheme()
    {
        QFETCH(bool, dark);
        QFETCH(int, themeGlyph);
        QFETCH(QString, themeColour);
        QFETCH(QString, switchColour);
        QFETCH(QString, lockColour);
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        Theme::apply(*qApp, !dark);
        w.updateThemeIcons();
        Theme::apply(*qApp, dark);
        w.updateThemeIcons();
        QCOMPARE(iconImage(a.themeToggleButton()->icon(), 15), glyphImage(char32_t(themeGlyph), themeColour, 15));
        QCOMPARE(iconImage(a.switchUserButton()->icon(), 13), glyphImage(0xF0C0, switchColour, 13));
        QCOMPARE(iconImage(a.lockButton()->icon(), 14), glyphImage(0xF023, lockColour, 14));
        QCOMPARE(iconImage(a.aboutButton()->icon(), 14),
                 iconImage(IconFont::icon(0xF05A, Theme::accentIndigo(), 14), 14));
    }

    // The shift button after a data change: the store's open shift of the session, or none.
    void shiftButtonShowsTheShift_data()
    {
        QTest::addColumn<QString>("staffName"); // empty with checkIn empty: no shift
        QTest::addColumn<QString>("checkIn");
        QTest::addColumn<bool>("clockOut");     // the shift is closed again afterwards
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        const QString checkInTip = QStringLiteral("Daily Staff Shift Check-In & Check-Out");
        QTest::newRow("no shift") << "" << "" << false << " Clock In" << checkInTip;
        // Check-in times are kept in UTC; the test runs in Nairobi time (UTC+3).
        QTest::newRow("name with blanks") << "   Amina    Wanjiru " << "2025-05-01T05:30:00.000Z" << false
                                          << " Shift · Amina" << "Active Shift: Amina (Checked in at 08:30)";
        QTest::newRow("empty name") << "" << "2025-05-01T06:05:00Z" << false << " Shift · Staff"
                                    << "Active Shift: Staff (Checked in at 09:05)";
        QTest::newRow("blank instead of T") << "Brian" << "2025-05-01 07:45:00" << false << " Shift · Brian"
                                            << "Active Shift: Brian (Checked in at 07:45)";
        QTest::newRow("not a time") << "Brian" << "01/05/2025 10:20 hrs" << false << " Shift · Brian"
                                    << "Active Shift: Brian (Checked in at 10:20)";
        QTest::newRow("after clocking out") << "Amina Wanjiru" << "2025-05-01T05:30:00.000Z" << true << " Clock In"
                                            << checkInTip;
    }
    void shiftButtonShowsTheShift()
    {
        QFETCH(QString, staffName);
        QFETCH(QString, checkIn);
        QFETCH(bool, clockOut);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        if (!checkIn.isEmpty()) {
            QVERIFY(openShift(f->whole(), staffName, checkIn));
            QVERIFY(a.shiftButton()->text().startsWith(" Shift · ")); // the data change showed it
        }
        if (clockOut)
            QVERIFY(f->store().finishShiftCheckOut(QString()));
        QPushButton* button = a.shiftButton();
        QCOMPARE(button->text(), text);
        QCOMPARE(button->toolTip(), toolTip);
        const bool active = text.startsWith(" Shift");
        QVERIFY(button->styleSheet().contains(active ? "color: #059669" : "color: #D97706"));
        QCOMPARE(iconImage(button->icon(), 13),
                 active ? glyphImage(0xF4FC, "#10B981", 13) : glyphImage(0xF274, "#D97706", 13));
    }

    void cloudSyncButtonShowsTheState_data()
    {
        QTest::addColumn<int>("state"); // -1: no signal yet
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("before the first signal") << -1 << "" << 0 << " Cloud Sync" << "#6366F1";
        QTest::newRow("syncing with 5 pending") << int(SyncEngine::State::Syncing) << "Syncing..." << 5
                                                << " Syncing..." << "#6366F1";
        QTest::newRow("ready, none pending") << int(SyncEngine::State::Ready) << "Ready" << 0 << " Ready" << "#6366F1";
        QTest::newRow("offline with 3 pending") << int(SyncEngine::State::Offline) << "Working offline" << 3
                                                << " Offline (3)" << "#6366F1";
        QTest::newRow("offline, none pending") << int(SyncEngine::State::Offline) << "Working offline" << 0
                                               << " Working offline" << "#6366F1";
        QTest::newRow("paused with 2 pending") << int(SyncEngine::State::Paused) << "Sync paused" << 2
                                               << " Sync paused (2)" << "#F59E0B";
        QTest::newRow("synced") << int(SyncEngine::State::Synced) << "Synced just now" << 0 << " Synced just now"
                                << "#10B981";
        QTest::newRow("synced, one left") << int(SyncEngine::State::Synced) << "Synced just now" << 1
                                          << " Synced just now (1)" << "#10B981";
    }
    void cloudSyncButtonShowsTheState()
    {
        QFETCH(int, state);
        QFETCH(QString, message);
        QFETCH(int, pending);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        SyncEngine engine(&f->whole(), nullptr);
        MainWindow w(&f->whole(), nullptr, &engine);
        MainWindowTestAccess a(w);
        if (state >= 0)
            emit engine.syncStateChanged(SyncEngine::State(state), message, pending);
        QCOMPARE(a.cloudSyncButton()->text(), text);
        QCOMPARE(iconImage(a.cloudSyncButton()->icon(), 13), glyphImage(0xF021, colour, 13));
    }

    // One data change renames the workspace and re-translates the window and its page title.
    void dataChangeRefreshesTheWorkspace_data()
    {
        QTest::addColumn<QString>("tenantLanguage");
        QTest::addColumn<QString>("setting"); // app_language; empty: not set
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("clockIn"); // the shift button, translated
        QTest::newRow("swahili setting") << "en" << "sw" << "accounting" << "Uhasibu na Bili" << " Ingia Zamu";
        QTest::newRow("title without a translation") << "en" << "sw" << "devices" << "Devices & IoT" << " Ingia Zamu";
        QTest::newRow("tenant's language") << "fr" << "" << "customers" << "Clients" << " Pointer l'Arrivée";
        QTest::newRow("empty tenant language") << "" << "" << "accounting" << "Accounting & Bills" << " Clock In";
    }
    void dataChangeRefreshesTheWorkspace()
    {
        QFETCH(QString, tenantLanguage);
        QFETCH(QString, setting);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QString, clockIn);
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        QVERIFY(w.switchToPage(page));
        if (!setting.isEmpty())
            QVERIFY(f->store().setSecret("app_language", setting));
        TenantConfig tenant = f->store().tenantConfig();
        tenant.name = QStringLiteral("Mama Mboga Traders");
        tenant.language = tenantLanguage;
        QVERIFY(f->store().saveTenantConfig(tenant));
        emit f->store().dataChanged(); // as any saved record announces
        QCOMPARE(a.workspaceTitleLabel()->text(), QStringLiteral("Mama Mboga Traders"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Zuvenika Rovez — Mama Mboga Traders"));
        QCOMPARE(a.pageTitleLabel()->text(), title);
        QCOMPARE(a.shiftButton()->text(), clockIn);
        // Back to English from the kept sources, not from the translations.
        QVERIFY(f->store().setSecret("app_language", "en"));
        emit f->store().dataChanged();
        QCOMPARE(a.shiftButton()->text(), QStringLiteral(" Clock In"));
        QCOMPARE(a.pageTitleLabel()->text(), a.pageTitleByKey().value(page));
    }

    void logoFollowsTheSetting_data()
    {
        QTest::addColumn<QString>("setting"); // "picture", "garbage", "" (none)
        QTest::newRow("business logo") << "picture";
        QTest::newRow("not an image") << "garbage";
        QTest::newRow("no logo") << "";
    }
    void logoFollowsTheSetting()
    {
        QFETCH(QString, setting);
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        const QImage appLogo = scaledLogo(QImage(QStringLiteral(":/icons/zuvenika-128.png")));
        QCOMPARE(labelImage(a.workspaceLogoLabel()), appLogo);
        // A logo shown first, so that falling back is seen too.
        QVERIFY(f->store().setSecret("business_logo_base64", logoBase64(QImage(":/icons/zuvenika.png"))));
        emit f->store().dataChanged();
        QVERIFY(labelImage(a.workspaceLogoLabel()) != appLogo);
        const QString stored = setting == "picture" ? logoBase64(twoColourPicture())
                               : setting == "garbage" ? QStringLiteral("not-base64-%%-image")
                                                      : QString();
        QVERIFY(f->store().setSecret("business_logo_base64", stored));
        emit f->store().dataChanged();
        const QImage shown = labelImage(a.workspaceLogoLabel());
        if (setting == "picture") {
            QCOMPARE(shown.size(), QSize(38, 19)); // the aspect ratio kept
            QCOMPARE(shown, scaledLogo(twoColourPicture()));
        } else {
            QCOMPARE(shown, appLogo);
        }
    }

    // The wizard's "apply" acts while the wizard is still open; what the wizard returns is unused.
    void wizardCustomizationAppliesAtOnce_data()
    {
        QTest::addColumn<QString>("darkMode");
        QTest::addColumn<QString>("country"); // business_country; empty: not set
        QTest::addColumn<bool>("darkAfter");
        QTest::addColumn<QString>("detail");
        QTest::newRow("dark chosen") << "true" << "" << true << "Configured for Duka Bora (Kenya • KES)";
        QTest::newRow("light kept") << "false" << "Uganda" << false << "Configured for Duka Bora (Uganda • KES)";
        QTest::newRow("not exactly true") << "TRUE" << "" << false << "Configured for Duka Bora (Kenya • KES)";
    }
    void wizardCustomizationAppliesAtOnce()
    {
        QFETCH(QString, darkMode);
        QFETCH(QString, country);
        QFETCH(bool, darkAfter);
        QFETCH(QString, detail);
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        SettingsPageTestAccess::built(*a.settingsPage()); // as when the page was shown once before
        QVERIFY(!Theme::darkMode_);
        bool darkWhileOpen = false;
        QStringList toastWhileOpen;
        // The values stand for what a wizard stored (some it never would): the window's handler
        // reads them while the real wizard is still open.
        whenModalShows<FirstLaunchWizardDialog>([&](FirstLaunchWizardDialog* wizard) {
            f->store().setSecret("dark_mode", darkMode);
            if (!country.isEmpty())
                f->store().setSecret("business_country", country);
            f->store().setSecret("app_language", "sw");
            WindowFixture::clearToasts(&w);
            emit wizard->customizationApplied();
            darkWhileOpen = Theme::darkMode_;
            toastWhileOpen = WindowFixture::toastTexts(&w);
            wizard->reject();
        });
        w.openFirstLaunchWizard();
        QCOMPARE(darkWhileOpen, darkAfter);
        QCOMPARE(toastWhileOpen, (QStringList{"Workspace Customized", detail}));
        // The settings page reads what the wizard stored.
        QCOMPARE(a.settingsPage()->findChild<QAbstractButton*>(QStringLiteral("SecurityDarkMode"))->isChecked(),
                 darkMode == QLatin1String("true"));
        QCOMPARE(a.pageTitleLabel()->text(), QStringLiteral("Muhtasari")); // the language applied
        QCOMPARE(iconImage(a.themeToggleButton()->icon(), 15),
                 darkAfter ? glyphImage(0xF185, "#FBBF24", 15) : glyphImage(0xF186, "#1D4ED8", 15));
    }

    // The check-in as the user works it from the shift button: each way out of it, and what the
    // window makes of it. "{closed}" stands for the operator's closed shift, made beforehand.
    void shiftDialogOutcomes_data()
    {
        QTest::addColumn<bool>("openBefore");     // a shift is open when the dialog starts
        QTest::addColumn<QString>("userDoes");    // "Close", "Clock In", "Clock Out", "Y Report"
        QTest::addColumn<bool>("withReports");    // the operator may open the reports page
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("toast");
        QTest::addColumn<bool>("onShiftAfter");
        const QStringList shown{"ShiftCheckInDialog::exec(optional)"};
        QTest::newRow("closed without action") << false << "Close" << true << "dashboard" << shown << QStringList()
                                               << false;
        QTest::newRow("clocked in") << false << "Clock In" << true << "dashboard" << shown
                                    << QStringList{"Clocked in for today", "Shift attendance recorded and synced live."}
                                    << true;
        QTest::newRow("clocked out") << true << "Clock Out" << true << "dashboard" << shown
                                     << QStringList{"Clocked out", "End-of-shift time recorded and synced live."}
                                     << false;
        QTest::newRow("closed while on shift") << true << "Close" << true << "dashboard" << shown << QStringList()
                                               << true;
        QTest::newRow("Y report") << true << "Y Report" << true << "reports"
                                  << shown << QStringList()
                                  << true;
        QTest::newRow("Y report off shift") << false << "Y Report" << true << "reports"
                                            << shown << QStringList() << false;
        // The report shows only on a page the operator may open.
        QTest::newRow("Y report, reports locked")
            << true << "Y Report" << false << "dashboard" << shown
            << QStringList{"Section locked", "Your current role does not have access to this menu."} << true;
    }
    void shiftDialogOutcomes()
    {
        QFETCH(bool, openBefore);
        QFETCH(QString, userDoes);
        QFETCH(bool, withReports);
        QFETCH(QString, page);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, toast);
        QFETCH(bool, onShiftAfter);
        if (!withReports)
            QVERIFY(f->operateWith({{"dashboard", 2}, {"pos", 2}}));
        VaultDatabase& db = f->whole();
        const QString name = db.activeOperatorDisplayName();
        bool ok = false;
        const AttendanceRecord closed = db.startShiftCheckIn(db.activeOperatorStaffId(), name, 0, &ok);
        QVERIFY(ok && db.finishShiftCheckOut(closed.id));
        if (openBefore) {
            db.startShiftCheckIn(db.activeOperatorStaffId(), name, 0, &ok);
            QVERIFY(ok);
        }
        calls.replaceInStrings(QStringLiteral("{closed}"), closed.id);
        MainWindow w(&db, nullptr, nullptr);
        MainWindowTestAccess a(w);
        QSignalSpy ended(&w, &MainWindow::sessionLoggedOut);
        bool pressed = false;
        f->dialogs().onShift = [&](ShiftCheckInDialog* d) {
            QCOMPARE(d->recentShifts().value(0).id, closed.id);
            pressed = StartupDialogWatch::press(d, userDoes);
        };
        WindowFixture::clearToasts(&w);
        CallLog::clear();
        a.shiftButton()->click(); // the optional dialog
        QVERIFY(pressed);
        QCOMPARE(a.currentPageKey(), page);
        QCOMPARE(CallLog::all(), calls);
        if (page == QStringLiteral("reports")) {
            // The reports page shows that shift's Y report.
            QCOMPARE(a.reportsPage()->currentKind(), ReportKind::YReport);
            QCOMPARE(a.reportsPage()->findChild<QComboBox*>("ReportShiftPicker")->currentData().toString(), closed.id);
        }
        QCOMPARE(WindowFixture::toastTexts(&w), toast);
        const QString firstName = name.section(u' ', 0, 0, QString::SectionSkipEmpty);
        QCOMPARE(a.shiftButton()->text(), onShiftAfter ? " Shift · " + firstName : QStringLiteral(" Clock In"));
        QCOMPARE(db.activeShiftForSession(nullptr), onShiftAfter);
        QCOMPARE(ended.count(), 0);
    }

    // Signing out in the check-in ends the session at once: no shift question, nothing after it.
    void shiftDialogSignOutEndsTheSession()
    {
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        QSignalSpy ended(&w, &MainWindow::sessionLoggedOut);
        f->dialogs().onShift = [](ShiftCheckInDialog* d) { QVERIFY(StartupDialogWatch::press(d, "Sign Out")); };
        WindowFixture::clearToasts(&w);
        CallLog::clear();
        w.openShiftDialog(true);
        QCOMPARE(ended.count(), 1);
        QVERIFY(a.loggingOut());
        QVERIFY(w.findChildren<QMessageBox*>("EndShiftQuestion").isEmpty());
        QCOMPARE(a.reportsPage()->currentKind(), ReportKind::XReport);
        QVERIFY(WindowFixture::toastTexts(&w).isEmpty());
        QVERIFY(f->store().authToken().isEmpty());
        QVERIFY(!f->store().activeShiftForSession(nullptr));
    }

    void liveMonitorNeedsItsRight_data()
    {
        QTest::addColumn<int>("level"); // of "sync.monitor"; -1: the owner
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("toast");
        const QStringList opened{"LiveMonitorDialog::exec()"};
        QTest::newRow("owner") << -1 << opened << QStringList();
        QTest::newRow("view only") << 1 << opened << QStringList();
        QTest::newRow("without the right")
            << 0 << QStringList()
            << QStringList{"Access restricted", "Mobile monitoring QR pairing is locked for your role."};
    }
    void liveMonitorNeedsItsRight()
    {
        QFETCH(int, level);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, toast);
        if (level >= 0)
            QVERIFY(f->operateWith({{"dashboard", 2}, {"sync", 2}, {"sync.monitor", level}}));
        MainWindow w(&f->whole(), nullptr, nullptr);
        WindowFixture::clearToasts(&w);
        CallLog::clear();
        w.openMobileMonitorDialog();
        QCOMPARE(CallLog::all(), calls);
        QCOMPARE(WindowFixture::toastTexts(&w), toast);
    }

    // The top bar with an open shift and a sync backlog, and the tray menu, as a user sees them;
    // saved as PNG files when ZUVENIKA_SHOTS_OUT names a folder.
    void statusAsShown_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << "en";
        QTest::newRow("swahili") << "sw";
    }
    void statusAsShown()
    {
        QFETCH(QString, language);
        QVERIFY(f->store().setSecret("app_language", language));
        SyncEngine engine(&f->whole(), nullptr);
        MainWindow w(&f->whole(), nullptr, &engine);
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(openShift(f->whole(), QStringLiteral("Amina Wanjiru"), QStringLiteral("2025-05-01T05:30:00.000Z")));
        emit engine.syncStateChanged(SyncEngine::State::Offline, QStringLiteral("Working offline"), 3);
        QTest::qWait(400); // the page fade settles
        QCOMPARE(a.shiftButton()->text(), QStringLiteral(" Shift · Amina"));
        QCOMPARE(a.cloudSyncButton()->text(), QStringLiteral(" Offline (3)"));
        const QImage shot = grabAsShown(&w);
        QVERIFY(!shot.isNull());
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("status-window-%1.png").arg(QTest::currentDataTag())));
        QCOMPARE(firstCutControl(&w), QString());
        a.trayMenu()->adjustSize();
        const QImage tray = a.trayMenu()->grab().toImage();
        QVERIFY(!tray.isNull());
        QVERIFY(saveShotIfAsked(tray, QStringLiteral("status-tray-menu-%1.png").arg(QTest::currentDataTag())));
    }
};

ZUVENIKA_TEST_MAIN(TstWindowStatus)
#include "tst_windowstatus.moc"
