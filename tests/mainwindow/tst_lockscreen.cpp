// The main window's lock: the command, the menus and tray actions it disables, the shortcuts that
// do nothing while it is shown, and the overlay covering the window through resizes.
#include "MainWindowTestAccess.h"
#include "TestRegistry.h"
#include "WindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "store/engine/CryptoVault.h"
#include "ui/overlays/LockOverlay.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Matches the text exactly, over the menus nested at any depth under the menu bar, and takes the
// first hit. With no match the result is nullptr, so an entry renamed in the window has to be
// renamed in these tests too.
QAction* menuAction(MainWindow& w, const QString& text)
{
    for (QMenu* menu : w.menuBar()->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
    return nullptr;
}

// Gathers the non-empty labels of all toast cards below the window, hidden ones included, into one
// flat list. The tests compare the whole list, so a card left from an earlier step makes the
// comparison fail.
QStringList toastTexts(QWidget* window)
{
    QStringList texts;
    for (QFrame* f : window->findChildren<QFrame*>("FloatingToastCard"))
        for (QLabel* l : f->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
    return texts;
}

} // namespace

// Each test gets a fresh store and window from init(). Most store a PIN hash, lock, try something
// that must have no effect, unlock with 1357 and repeat it; the second try shows that the first
// was stopped by the lock and not by input that went nowhere.
class TstLockScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    // Built over what the fixture holds, so it is declared after it and has to be destroyed first.
    std::unique_ptr<MainWindow> w;

    // Sends a key combination the way the keyboard does: to the focus widget of the active window.
    void press(const QKeySequence& keys)
    {
        // With no focus widget the keys go to the main window, since the key functions of QTest
        // need a widget to send to.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keySequence(target, keys);
    }
    // Keys the way a real keyboard brings them: to the window (its QWindow), which hands them on.
    void pressInWindow(const QKeySequence& keys) { QTest::keySequence(w->windowHandle(), keys); }
    // One key click per character, converted to Latin-1; a character outside that set would become
    // 0, so this suits plain input such as the digits of a PIN.
    void typeInWindow(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(w->windowHandle(), c.toLatin1());
    }

private slots:
    void init()
    {
        // Past the first-launch wizard and checked in for the day: the window's start-up timer would
        // otherwise open their modal dialogs at whatever point a slow run has reached, and the keys
        // below would go to them.
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openPastTheWizard() && f->checkedInToday());
        w = std::make_unique<MainWindow>(&f->whole(), nullptr, nullptr);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Window shortcuts fire only in the active window, and QApplication::focusWidget(), which
        // press() relies on, is null while none is active. Hence the wait that follows.
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup()
    {
        // The window works on the fixture's store, so it goes before the fixture.
        w.reset();
        f.reset();
    }

    void withoutAPinTheCommandPointsToSettings()
    {
        // The menu's Lock Screen (Ctrl+L) only locks; without a PIN it says how to set one.
        QAction* lock = menuAction(*w, "Lock Screen");
        QVERIFY(lock);
        QCOMPARE(lock->shortcut(), QKeySequence("Ctrl+L"));
        press(QKeySequence("Ctrl+L"));
        // No PIN hash was stored in this test, so the command leaves the window unlocked and on
        // its first page.
        QVERIFY(!MainWindowTestAccess(*w).lockOverlay()->isLocked());
        QCOMPARE(MainWindowTestAccess(*w).currentPageKey(), QStringLiteral("dashboard"));
        QCOMPARE(toastTexts(w.get()),
                 (QStringList{"No Screen Lock PIN Set", "Set a 4-digit PIN in Settings \u203A Security (Set Screen Lock "
                                                        "PIN); then Lock Screen (Ctrl+L) locks the window."}));
        // Deleted rather than hidden, because toastTexts() also reads hidden cards: the list
        // compared below would otherwise begin with the two texts of the first toast. The loop
        // runs over a list made beforehand, which the deletions do not change.
        for (QFrame* toast : w->findChildren<QFrame*>(QStringLiteral("FloatingToastCard")))
            delete toast;
        // The user dock's lock command points to the settings instead.
        QTest::mouseClick(MainWindowTestAccess(*w).lockButton(), Qt::LeftButton);
        QVERIFY(!MainWindowTestAccess(*w).lockOverlay()->isLocked());
        QCOMPARE(MainWindowTestAccess(*w).currentPageKey(), QStringLiteral("settings"));
        QCOMPARE(toastTexts(w.get()), (QStringList{"Set up a Screen Lock PIN",
                                                   "Create a 4-digit PIN in Settings to lock your screen anytime."}));
    }

    void menuShortcutsDoNothingWhileLocked()
    {
        // The store keeps a hash, never the digits. It is written after the window was made, so
        // the window has to look it up later than its construction.
        QVERIFY(f->store().setSecret("vault_pin_hash", CryptoVault::hashPin("1357")));
        int windowShortcutHits = 0;
        // The window owns this shortcut, which stands for those that belong to no menu action.
        auto* extra = new QShortcut(QKeySequence("Ctrl+J"), w.get());
        connect(extra, &QShortcut::activated, this, [&] { ++windowShortcutHits; });

        // Moves off the dashboard on purpose: Ctrl+1 leads there, so a Ctrl+1 that got through the
        // lock would show as a page change.
        press(QKeySequence(Qt::Key_F2));
        QCOMPARE(MainWindowTestAccess(*w).currentPageKey(), QStringLiteral("pos")); // shortcuts work before the lock
        press(QKeySequence("Ctrl+L"));
        QVERIFY(MainWindowTestAccess(*w).lockOverlay()->isLocked());
        QCOMPARE(MainWindowTestAccess(*w).lockOverlay()->geometry(), w->rect()); // the menu bar is covered too
        QVERIFY(!w->menuBar()->isEnabled());
        for (QAction* a : {menuAction(*w, "Overview"), menuAction(*w, "Point of Sale"), menuAction(*w, "Sign Out")})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        for (QAction* a : MainWindowTestAccess(*w).trayMenu()->actions())
            QVERIFY2(a->isSeparator() || !a->isEnabled(), qPrintable(a->text()));

        // One key of a menu action and one of a plain QShortcut, as the two are blocked by
        // different means: a disabled menu bar does not stop the second.
        press(QKeySequence("Ctrl+1"));
        press(QKeySequence("Ctrl+J"));
        QCOMPARE(MainWindowTestAccess(*w).currentPageKey(), QStringLiteral("pos"));
        QCOMPARE(windowShortcutHits, 0);
        // Even an action that is still enabled fires nothing by its shortcut.
        menuAction(*w, "Overview")->setEnabled(true);
        press(QKeySequence("Ctrl+1"));
        QCOMPARE(MainWindowTestAccess(*w).currentPageKey(), QStringLiteral("pos"));

        // The overlay has to follow each new size, or a strip of the window would be uncovered
        // after growing.
        w->resize(1300, 820);
        QCOMPARE(MainWindowTestAccess(*w).lockOverlay()->geometry(), w->rect());

        auto* pin = MainWindowTestAccess(*w).lockOverlay()->findChild<QLineEdit*>();
        pin->setText("1357");
        QTest::keyClick(pin, Qt::Key_Return);
        QVERIFY(!MainWindowTestAccess(*w).lockOverlay()->isLocked());
        QVERIFY(w->menuBar()->isEnabled());
        // All tray actions must be enabled again, separators included, whereas the check under the
        // lock left separators out.
        for (QAction* a : MainWindowTestAccess(*w).trayMenu()->actions())
            QVERIFY(a->isEnabled());
        press(QKeySequence("Ctrl+1"));
        QCOMPARE(MainWindowTestAccess(*w).currentPageKey(), QStringLiteral("dashboard"));
        press(QKeySequence("Ctrl+J"));
        // Exactly 1: the press made under the lock was dropped, not kept for later.
        QCOMPARE(windowShortcutHits, 1);
    }

    void windowShortcutsDoNothingWhileLocked_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("action"); // a File menu action; empty: a shortcut of the window itself
        QTest::newRow("Overview") << "Ctrl+1" << "Overview";
        QTest::newRow("Point of Sale") << "F2" << "Point of Sale";
        QTest::newRow("window shortcut") << "Ctrl+J" << QString();
    }
    // Sends each key through the QWindow, where Qt itself picks the receiver, once under the lock
    // (0 hits) and once after it (1 hit).
    void windowShortcutsDoNothingWhileLocked()
    {
        QFETCH(QString, keys);
        QFETCH(QString, action);
        QVERIFY(f->store().setSecret("vault_pin_hash", CryptoVault::hashPin("1357")));
        auto* extra = new QShortcut(QKeySequence("Ctrl+J"), w.get());
        QAction* menu = action.isEmpty() ? nullptr : menuAction(*w, action);
        int hits = 0;
        // Only the signal of the row's own target is counted; the Ctrl+J shortcut exists in each
        // row but counts in the last one alone.
        if (menu)
            connect(menu, &QAction::triggered, this, [&] { ++hits; });
        else
            connect(extra, &QShortcut::activated, this, [&] { ++hits; });

        pressInWindow(QKeySequence("Ctrl+L"));
        QVERIFY(MainWindowTestAccess(*w).lockOverlay()->isLocked());
        if (menu) {
            // The lock disabled the menus; enabled again, only the overlay stands in the way.
            w->menuBar()->setEnabled(true);
            menu->setEnabled(true);
        }
        pressInWindow(QKeySequence(keys));
        QCOMPARE(hits, 0);
        QVERIFY(MainWindowTestAccess(*w).lockOverlay()->isLocked());

        // The digits name no widget, so they reach the PIN field only if the overlay gave it the
        // focus.
        typeInWindow("1357");
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
        QVERIFY(!MainWindowTestAccess(*w).lockOverlay()->isLocked());
        pressInWindow(QKeySequence(keys));
        QCOMPARE(hits, 1);
    }

    void menuBarTakesNoClickWhileLocked()
    {
        QVERIFY(f->store().setSecret("vault_pin_hash", CryptoVault::hashPin("1357")));
        QMenu* file = w->menuBar()->findChild<QMenu*>();
        QVERIFY(file);
        // Worked out before locking, and mapped from menu bar to window coordinates because the
        // click goes to the window.
        const QPoint at = w->menuBar()->mapTo(w.get(), w->menuBar()->actionGeometry(file->menuAction()).center());
        w->lockScreen();
        QVERIFY(MainWindowTestAccess(*w).lockOverlay()->isLocked());
        // Sent to the QWindow so that Qt looks for the widget under the point and meets the
        // overlay; a click sent straight to the menu bar would pass it by.
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!file->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);

        typeInWindow("1357");
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
        QVERIFY(!MainWindowTestAccess(*w).lockOverlay()->isLocked());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        // The same click at the same point opens the menu now, which shows that the point was
        // right. The macro polls, as the popup may take a moment.
        QTRY_VERIFY(file->isVisible());
        file->close();
    }

    // Unlocking has to bring back the state each action had before, not enable them all: Point of
    // Sale stays off while Overview comes back.
    void actionsDisabledBeforeTheLockStayDisabled()
    {
        QVERIFY(f->store().setSecret("vault_pin_hash", CryptoVault::hashPin("1357")));
        QAction* pos = menuAction(*w, "Point of Sale");
        pos->setEnabled(false);
        w->lockScreen();
        QVERIFY(MainWindowTestAccess(*w).lockOverlay()->isLocked());
        auto* pin = MainWindowTestAccess(*w).lockOverlay()->findChild<QLineEdit*>();
        pin->setText("1357");
        QTest::keyClick(pin, Qt::Key_Return);
        QVERIFY(!MainWindowTestAccess(*w).lockOverlay()->isLocked());
        QVERIFY(!pos->isEnabled());
        QVERIFY(menuAction(*w, "Overview")->isEnabled());
    }

    void unreadablePinLeadsToSignIn()
    {
        QVERIFY(f->store().setSecret("vault_pin_hash", CryptoVault::hashPin("1357")));
        // Stored so that the empty token at the end can only come from the sign-in click.
        QVERIFY(f->store().setAuthToken("local-owner-session-x"));
        QSignalSpy loggedOut(w.get(), &MainWindow::sessionLoggedOut);
        w->lockScreen();
        // Replaced after locking: the right PIN must fail against the new value, so the hash is
        // read when the PIN is entered and not kept from the moment of locking.
        QVERIFY(f->store().setSecret("vault_pin_hash", "garbled"));
        auto* pin = MainWindowTestAccess(*w).lockOverlay()->findChild<QLineEdit*>();
        pin->setText("1357");
        QTest::keyClick(pin, Qt::Key_Return);
        QVERIFY(MainWindowTestAccess(*w).lockOverlay()->isLocked());
        QPushButton* again = nullptr;
        // The two leading blanks belong to the button's text, and the comparison is exact.
        for (QPushButton* b : MainWindowTestAccess(*w).lockOverlay()->findChildren<QPushButton*>())
            if (b->text() == "  Sign In Again")
                again = b;
        QVERIFY(again && again->isVisible());
        QTest::mouseClick(again, Qt::LeftButton);
        QCOMPARE(loggedOut.count(), 1);
        QVERIFY(f->store().authToken().isEmpty());
    }
};

// The class with Q_OBJECT lives in a .cpp, so its moc output has to be included after it.
ZUVENIKA_TEST_MAIN(TstLockScreen)
#include "tst_lockscreen.moc"
