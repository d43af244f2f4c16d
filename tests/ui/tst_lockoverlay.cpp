// The lock overlay: its settings, the idle lock, unlocking with the PIN and the wait after
// repeated wrong PINs, and what it takes from the window while locked.
#include "TestRegistry.h"
#include "TempStore.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/engine/CryptoVault.h"
#include "store/staff/StaffMember.h"
#include "ui/overlays/LockOverlay.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The owner's PIN. The store holds only its hash, made once in initTestCase. The wrong PINs typed
// below all differ from it, and the audit test checks that it never shows up in a logged summary.
const QString kPin = QStringLiteral("2580");

// A window with an ordinary button and field beneath the overlay.
struct LockedWindow
{
    // Parent of the three widgets below and so their owner: they go when the struct does. The
    // struct must stay where it was built, since the click counter's lambda keeps its address.
    QWidget window;
    QPushButton* button = nullptr;
    QLineEdit* field = nullptr;
    LockOverlay* overlay = nullptr;
    int clicks = 0;

    explicit LockedWindow(VaultDatabase* store)
    {
        auto* col = new QVBoxLayout(&window);
        button = new QPushButton(QStringLiteral("Take payment"), &window);
        field = new QLineEdit(&window);
        col->addWidget(button);
        col->addWidget(field);
        QObject::connect(button, &QPushButton::clicked, button, [this] { ++clicks; });
        // Created last, so it stacks above its siblings, and not added to the layout. Tests store
        // the lock settings before they build this struct, because the idle countdown is expected
        // to be armed as soon as it exists.
        overlay = new LockOverlay(store, &window);
        window.resize(900, 600);
        window.show();
        // By default a failed QVERIFY only leaves this constructor, and the test goes on with the
        // failure recorded. By this point every pointer is set, so the helpers can still be
        // called.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A widget has the keyboard focus only in the active window, so the hasFocus checks and
        // the keys sent through the window depend on this.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // A real keyboard and mouse reach the window (its QWindow) first, which hands the event on
    // to the widget; these go that way. Points are in the window's coordinates.
    QWindow* handle() const { return window.windowHandle(); }
    QPoint inWindow(const QWidget* widget) const { return widget->mapTo(&window, widget->rect().center()); }
    // Near the left end of a widget beneath the overlay, away from the overlay's card.
    QPoint leftEnd(const QWidget* widget) const { return widget->mapTo(&window, QPoint(4, widget->height() / 2)); }
    // Keys sent to the window end up in whichever widget has the focus, so this also tests where
    // the focus is. It adds to text already in a field, unlike typePin.
    void typeInWindow(const QString& text) const
    {
        for (const QChar c : text)
            QTest::keyClick(handle(), c.toLatin1());
    }

    // Searches the overlay's own children only, so the ordinary field beneath, a sibling of the
    // overlay, is never returned.
    QLineEdit* pinEdit() const { return overlay->findChild<QLineEdit*>(); }
    // The label is known only by the red in its style sheet. If that colour changes in the
    // overlay, this returns null and the callers that use the result directly crash.
    QLabel* errorLabel() const
    {
        for (QLabel* l : overlay->findChildren<QLabel*>())
            if (l->styleSheet().contains("#EF4444"))
                return l;
        return nullptr;
    }
    // The text must match exactly, including the two leading spaces the overlay's captions carry.
    // Null if no button matches.
    QPushButton* overlayButton(const QString& text) const
    {
        for (QPushButton* b : overlay->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // Replaces whatever is in the field and presses Return on the field itself, so it works
    // wherever the focus is and whatever an earlier wrong try left behind.
    void typePin(const QString& pin)
    {
        pinEdit()->setText(pin);
        QTest::keyClick(pinEdit(), Qt::Key_Return);
    }
};

} // namespace

// Each test, and each data row, gets a new store from init. The usual order is setLock, then a
// LockedWindow, then input. The window is a local of the test, so it is gone before cleanup
// discards the store its overlay was given.
class TstLockOverlay : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    static inline QString pinHash; // hashed once: the hash is slow on purpose

    VaultCore& db() { return t->store(); }
    // Writes the three settings straight to the store. Null minutes leave "lock_minutes"
    // unwritten, which is how the missing setting is tested; without a PIN an empty hash is
    // written.
    void setLock(const QString& enabled, const QString& minutes, bool withPin = true)
    {
        QVERIFY(db().setSecret("vault_pin_hash", withPin ? pinHash : QString()));
        QVERIFY(db().setSecret("lock_enabled", enabled));
        if (!minutes.isNull())
            QVERIFY(db().setSecret("lock_minutes", minutes));
    }

private slots:
    void initTestCase() { pinHash = CryptoVault::hashPin(kPin); }
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    // Runs after a failed test as well, so a clock frozen by one test cannot carry over into the
    // next.
    void cleanup()
    {
        Clock::clearFixedNow();
        t.reset();
    }

    // The interval is the minutes times 60000 ms: "10" gives 600000. It is expected even in rows
    // where the lock is not armed, so "5" still gives 300000 there.
    void settings_data()
    {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<bool>("withPin");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("ten minutes") << "true" << "10" << true << true << 600000;
        // With nothing stored the interval falls back to five minutes, 300000 ms.
        QTest::newRow("missing minutes") << "true" << QString() << true << true << 300000;
        // Zero, a negative number and text that is no number all end at one minute, so a bad value
        // can neither lock at once nor switch the lock off.
        QTest::newRow("zero") << "true" << "0" << true << true << 60000;
        QTest::newRow("negative") << "true" << "-3" << true << true << 60000;
        QTest::newRow("not a number") << "true" << "abc" << true << true << 60000;
        // Only the exact lower-case "true" arms the lock.
        QTest::newRow("True is not true") << "True" << "5" << true << false << 300000;
        QTest::newRow("yes is not true") << "yes" << "5" << true << false << 300000;
        QTest::newRow("no PIN") << "true" << "5" << false << false << 300000;
    }
    void settings()
    {
        QFETCH(QString, enabled);
        QFETCH(QString, minutes);
        QFETCH(bool, withPin);
        QFETCH(bool, armed);
        QFETCH(int, intervalMs);
        setLock(enabled, minutes, withPin);
        LockedWindow w(&t->whole());
        QCOMPARE(w.overlay->isIdleLockEnabled(), armed);
        QCOMPARE(w.overlay->idleIntervalMs(), intervalMs);
        // findChild returns the first timer under the overlay, which these tests take to be the
        // idle countdown.
        auto* timer = w.overlay->findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->isActive(), armed);
        QVERIFY(!w.overlay->isLocked());
        if (!withPin) {
            w.overlay->lockNow(); // nothing to unlock with: no lock at all
            QVERIFY(!w.overlay->isLocked());
        }
    }

    void idleLockAfterTheMinutes()
    {
        setLock("true", "3");
        LockedWindow w(&t->whole());
        w.overlay->setMinuteLengthMs(40); // three "minutes" of 40 ms
        QCOMPARE(w.overlay->idleIntervalMs(), 120);
        // Must exist before the event loop runs again, or the signal of the lock could be missed.
        QSignalSpy locked(w.overlay, &LockOverlay::lockedChanged);
        QTRY_VERIFY_WITH_TIMEOUT(w.overlay->isLocked(), 5000);
        QCOMPARE(locked.count(), 1);
        // The overlay is a child of the window, so equal rectangles mean it covers the window's
        // whole area.
        QCOMPARE(w.overlay->geometry(), w.window.rect());
        QVERIFY(w.pinEdit()->hasFocus());
    }

    // Key, click and wheel count as activity; mere pointer movement does not, so a nudged mouse
    // does not keep the window open.
    void inputRestartsTheCount_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("key press") << "key" << true;
        QTest::newRow("click") << "click" << true;
        QTest::newRow("wheel") << "wheel" << true;
        QTest::newRow("mouse move") << "move" << false;
    }
    void inputRestartsTheCount()
    {
        QFETCH(QString, input);
        QFETCH(bool, restarts);
        setLock("true", "2");
        LockedWindow w(&t->whole());
        w.overlay->setMinuteLengthMs(1000); // a 2 s countdown
        auto* timer = w.overlay->findChild<QTimer*>();
        // Let part of the 2000 ms run off, leaving about 1400. The check that at most 1500 remain
        // proves the countdown is running before any input is sent.
        QTest::qWait(600);
        const int before = timer->remainingTime();
        QVERIFY(before <= 1500);
        if (input == "key") {
            QTest::keyClick(w.field, Qt::Key_A);
        } else if (input == "click") {
            QTest::mouseClick(w.button, Qt::LeftButton);
        } else if (input == "wheel") {
            // One wheel notch upwards, an angle delta of 120. sendEvent delivers it before
            // returning, so the reading below already shows its effect.
            QWheelEvent wheel(QPointF(5, 5), w.field->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w.field, &wheel);
        } else {
            QTest::mouseMove(w.field, QPoint(10, 10));
            QTest::mouseMove(w.button, QPoint(12, 8));
        }
        // A restarted countdown reads close to 2000, above the 1800 limit; one left alone reads
        // 1500 or less. The gap between the two keeps small delays from changing the result.
        const int after = timer->remainingTime();
        QCOMPARE(after > 1800, restarts);
        QVERIFY(!w.overlay->isLocked());
    }

    void lockedWindowTakesNoInput()
    {
        // "false" only switches off the idle countdown; locking by hand still works as long as
        // there is a PIN.
        setLock("false", "5");
        LockedWindow w(&t->whole());
        w.overlay->lockNow();
        QVERIFY(w.overlay->isLocked());
        QCOMPARE(w.overlay->geometry(), w.window.rect());
        QCOMPARE(w.pinEdit()->text(), QString());
        // Events aimed at the widgets beneath go nowhere; the overlay's own field works.
        QTest::mouseClick(w.button, Qt::LeftButton);
        // QTest hands these events straight to the named widget, past the stacking and the focus.
        // Merely covering the window would not stop them, so the overlay has to hold them back
        // itself.
        QTest::keyClicks(w.field, "abc");
        QCOMPARE(w.clicks, 0);
        QCOMPARE(w.field->text(), QString());
        QTest::keyClicks(w.pinEdit(), "25");
        QCOMPARE(w.pinEdit()->text(), QStringLiteral("25"));
        // Focus that wanders under the overlay comes back to the PIN field.
        w.field->setFocus();
        QTRY_VERIFY(w.pinEdit()->hasFocus());

        w.typePin(kPin);
        QVERIFY(!w.overlay->isLocked());
        // The same click now counts, which shows that the zero above came from the lock and not
        // from a button that never worked.
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(w.clicks, 1);
    }

    void unlockWithThePin()
    {
        setLock("true", "5");
        LockedWindow w(&t->whole());
        auto* timer = w.overlay->findChild<QTimer*>();
        w.overlay->lockNow();
        // Made after locking, so the single signal counted below is the unlock, and the two failed
        // tries are shown to send none.
        QSignalSpy changed(w.overlay, &LockOverlay::lockedChanged);
        w.typePin("1111");
        QVERIFY(w.overlay->isLocked());
        QCOMPARE(w.errorLabel()->text(), QStringLiteral("Incorrect PIN. Please try again."));
        QVERIFY(w.errorLabel()->isVisibleTo(w.overlay));
        QCOMPARE(w.pinEdit()->selectedText(), QStringLiteral("1111")); // the next key replaces it
        QTest::mouseClick(w.overlayButton("  Unlock Workspace"), Qt::LeftButton); // the same wrong PIN again
        QVERIFY(w.overlay->isLocked());

        w.typePin(kPin);
        QVERIFY(!w.overlay->isLocked());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toBool(), false);
        QCOMPARE(w.pinEdit()->text(), QString());
        QVERIFY(w.errorLabel()->isHidden());
        QVERIFY(timer->isActive());
        // Five minutes are 300000 ms; the limit allows ten seconds for a slow run.
        QVERIFY(timer->remainingTime() > 290000); // a full new countdown
    }

    // The lock opens with the PIN of the staff operator working when it locked, or the owner's;
    // never with another staff member's, and a staff member's PIN never opens the owner's lock.
    void whoseLockItIs_data()
    {
        QTest::addColumn<QString>("lockedBy"); // "cashier", "" for the owner
        QTest::addColumn<QString>("typed");    // "cashier", "storekeeper", "owner"
        QTest::addColumn<bool>("opens");
        QTest::newRow("the cashier's lock, the cashier's PIN") << "cashier" << "cashier" << true;
        QTest::newRow("the cashier's lock, the owner's PIN") << "cashier" << "owner" << true;
        QTest::newRow("the cashier's lock, another staff PIN") << "cashier" << "storekeeper" << false;
        QTest::newRow("the owner's lock, a staff PIN") << "" << "cashier" << false;
        QTest::newRow("the owner's lock, the owner's PIN") << "" << "owner" << true;
    }
    void whoseLockItIs()
    {
        QFETCH(QString, lockedBy);
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        setLock("false", "5");
        // The owner's PIN is the vault's own; the two staff PINs are stored with their staff
        // records below.
        const QMap<QString, QString> pins{{"cashier", "4711"}, {"storekeeper", "9090"}, {"owner", kPin}};
        for (const QString& who : {QStringLiteral("cashier"), QStringLiteral("storekeeper")}) {
            StaffMember m;
            m.id = "staff-" + who;
            m.tenant_id = db().currentTenantId();
            m.name = who == "cashier" ? "Brian Otieno" : "Grace Achieng";
            m.employee_id = "EMP-" + who;
            m.role_name = who == "cashier" ? "Cashier" : "Storekeeper";
            m.login_password = pins.value(who);
            QVERIFY(db().upsertStaffMember(m, false));
        }
        // Set before locking, because the lock belongs to whoever is working at that moment. A
        // null id stands for the owner.
        db().setActiveOperatorStaffId(lockedBy.isEmpty() ? QString() : "staff-" + lockedBy);
        LockedWindow w(&t->whole());
        w.overlay->lockNow();
        QVERIFY(w.overlay->isLocked());
        // Whoever switches in while it is locked, it stays the lock of the one who locked it.
        db().setActiveOperatorStaffId("staff-storekeeper");
        // In the third row 9090 is refused although the storekeeper is by now the active operator:
        // what counts is who locked, not who is active.
        w.typePin(pins.value(typed));
        QCOMPARE(!w.overlay->isLocked(), opens);
        if (!opens)
            QCOMPARE(w.errorLabel()->text(), QStringLiteral("Incorrect PIN. Please try again."));
    }

    void fiveWrongPinsMakeTheNextTryWait()
    {
        // A fixed time lets the waits be stepped through exactly, without really waiting.
        const QDateTime start(QDate(2026, 5, 4), QTime(14, 0), Qt::UTC);
        Clock::setFixedNow(start);
        setLock("false", "5");
        LockedWindow w(&t->whole());
        w.overlay->lockNow();
        // 0001 to 0004: the first four wrong PINs get the plain message and no wait.
        for (int i = 1; i <= 4; ++i) {
            w.typePin("000" + QString::number(i));
            QCOMPARE(w.errorLabel()->text(), QStringLiteral("Incorrect PIN. Please try again."));
        }
        w.typePin("0005");
        QCOMPARE(w.errorLabel()->text(), QStringLiteral("Too many wrong PINs. Please wait 30 seconds before trying again."));
        // Refused without being checked or counted: the next wrong PIN is still the sixth.
        w.typePin(kPin); // right, but too soon
        QVERIFY(w.overlay->isLocked());
        QCOMPARE(w.errorLabel()->text(), QStringLiteral("Too many wrong PINs. Please wait 30 seconds before trying again."));

        // One second past the 30 second wait.
        Clock::setFixedNow(start.addSecs(31));
        w.typePin("0006"); // each further wrong PIN doubles the wait
        QCOMPARE(w.errorLabel()->text(), QStringLiteral("Too many wrong PINs. Please wait 60 seconds before trying again."));

        // One event for each wait imposed, at the fifth and the sixth wrong PIN. The first four
        // and the try made too soon leave none.
        const auto events = db().getSecurityAuditLog(QString(), 10);
        QCOMPARE(events.size(), 2);
        for (const SecurityAuditEvent& e : events) {
            QCOMPARE(e.event_type, QStringLiteral("screen_unlock_failed"));
            QCOMPARE(e.severity, QStringLiteral("warning"));
            QVERIFY(!e.summary.contains(kPin));
        }
        // Either place is accepted, so the test does not depend on the order of the log.
        QVERIFY(events.first().summary.contains("6 wrong PINs") || events.last().summary.contains("6 wrong PINs"));

        // The sixth wrong PIN came at 31 s and set a 60 s wait, which ends at 91 s; this is 92 s.
        Clock::setFixedNow(start.addSecs(31 + 61));
        w.typePin(kPin);
        QVERIFY(!w.overlay->isLocked());
        // A good unlock starts the count afresh.
        w.overlay->lockNow();
        // Had the count gone on, this would be the seventh wrong PIN and would bring another wait.
        w.typePin("0007");
        QCOMPARE(w.errorLabel()->text(), QStringLiteral("Incorrect PIN. Please try again."));
    }

    void unreadablePinAsksForAFullSignIn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("damaged") << "PBKDF2:not-base64";
        QTest::newRow("removed while locked") << "";
    }
    void unreadablePinAsksForAFullSignIn()
    {
        QFETCH(QString, stored);
        setLock("false", "5");
        LockedWindow w(&t->whole());
        w.overlay->lockNow();
        // Changed only after locking, since lockNow does nothing without a PIN. The unlock
        // therefore has to go by what is stored when the PIN is typed.
        QVERIFY(db().setSecret("vault_pin_hash", stored));
        QSignalSpy signIn(w.overlay, &LockOverlay::fullSignInRequested);
        w.typePin(kPin);
        // A PIN that cannot be checked keeps the lock shut, even for the right digits.
        QVERIFY(w.overlay->isLocked());
        QVERIFY(w.errorLabel()->text().contains("could not be read"));
        QPushButton* again = w.overlayButton("  Sign In Again");
        QVERIFY(again && again->isVisibleTo(w.overlay));
        QTest::mouseClick(again, Qt::LeftButton);
        QCOMPARE(signIn.count(), 1);
        // The button only sends the request; it does not open the lock by itself.
        QVERIFY(w.overlay->isLocked());
    }

    void unlockThroughTheWindow_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<bool>("unlocks");
        QTest::newRow("right PIN, Enter") << kPin << false << true;
        QTest::newRow("right PIN, Unlock button") << kPin << true << true;
        QTest::newRow("wrong PIN, Enter") << "1111" << false << false;
        QTest::newRow("wrong PIN, Unlock button") << "1111" << true << false;
    }
    void unlockThroughTheWindow()
    {
        QFETCH(QString, pin);
        QFETCH(bool, byButton);
        QFETCH(bool, unlocks);
        setLock("false", "5");
        LockedWindow w(&t->whole());
        w.overlay->lockNow();
        QSignalSpy changed(w.overlay, &LockOverlay::lockedChanged);
        // No click into the field first: locking must already have put the focus there.
        w.typeInWindow(pin);
        QCOMPARE(w.pinEdit()->text(), pin);
        if (byButton) {
            QPushButton* unlock = w.overlayButton("  Unlock Workspace");
            const QPoint at = w.inWindow(unlock);
            // A click sent to the window goes to the topmost widget at that point, so make sure
            // that is the button and nothing lies over it.
            QCOMPARE(w.window.childAt(at), unlock);
            QTest::mouseClick(w.handle(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            QTest::keyClick(w.handle(), Qt::Key_Return);
        }
        QCOMPARE(w.overlay->isLocked(), !unlocks);
        QCOMPARE(changed.count(), unlocks ? 1 : 0);
        if (!unlocks)
            QCOMPARE(w.errorLabel()->text(), QStringLiteral("Incorrect PIN. Please try again."));
    }

    void windowInputBeneathTheOverlayGoesNowhere()
    {
        setLock("false", "5");
        LockedWindow w(&t->whole());
        const QPoint button = w.leftEnd(w.button);
        const QPoint field = w.leftEnd(w.field);
        w.overlay->lockNow();
        // isAncestorOf is false for the widget itself, hence the second half: the point may hit
        // the overlay's bare area or one of its children.
        QVERIFY(w.overlay->isAncestorOf(w.window.childAt(button)) || w.window.childAt(button) == w.overlay);
        QTest::mouseClick(w.handle(), Qt::LeftButton, Qt::NoModifier, button);
        QTest::mouseClick(w.handle(), Qt::LeftButton, Qt::NoModifier, field);
        // The two clicks must not have taken the focus from the PIN field, or these keys would be
        // lost.
        w.typeInWindow("25");
        QCOMPARE(w.clicks, 0);
        QCOMPARE(w.field->text(), QString());
        QVERIFY(w.pinEdit()->hasFocus());
        QCOMPARE(w.pinEdit()->text(), QStringLiteral("25"));

        // Unlocked, the same clicks and keys reach the widgets.
        w.pinEdit()->clear();
        // Typing adds to the field, so with the earlier "25" left in, the PIN would have read
        // "252580".
        w.typeInWindow(kPin);
        QTest::keyClick(w.handle(), Qt::Key_Return);
        QVERIFY(!w.overlay->isLocked());
        QTest::mouseClick(w.handle(), Qt::LeftButton, Qt::NoModifier, button);
        QCOMPARE(w.clicks, 1);
        // This click gives the field the focus; without it the keys below would not arrive there.
        QTest::mouseClick(w.handle(), Qt::LeftButton, Qt::NoModifier, field);
        w.typeInWindow("25");
        QCOMPARE(w.field->text(), QStringLiteral("25"));
    }

    void otherWindowsTakeTheirFirstClickWhileLocked()
    {
        setLock("false", "5");
        LockedWindow w(&t->whole());
        QWidget other;
        auto* print = new QPushButton(QStringLiteral("Print"), &other);
        int prints = 0;
        QObject::connect(print, &QPushButton::clicked, print, [&prints] { ++prints; });
        other.resize(300, 200);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        w.overlay->lockNow();
        // Showing the second window may have made it the active one. The locked window is made
        // active again so that the click below really is the first one on an inactive window.
        QApplication::setActiveWindow(&w.window);
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(QApplication::activeWindow(), &w.window);

        const QPoint at = print->mapTo(&other, print->rect().center());
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        // The lock covers its own window only: that first click must press the button, not just
        // bring the window forward.
        QCOMPARE(prints, 1);
        QVERIFY(w.overlay->isLocked());
    }

    void lockingAgainRepeatsTheLock()
    {
        setLock("true", "1");
        LockedWindow w(&t->whole());
        // One "minute" of 150 ms, so the idle countdown ends soon after the lock by hand.
        w.overlay->setMinuteLengthMs(150);
        w.overlay->lockNow(); // by hand, while the idle countdown runs
        QTest::keyClicks(w.pinEdit(), "99");
        // The countdown ends while locked: input did not postpone it, and the PIN field is cleared.
        QTRY_COMPARE_WITH_TIMEOUT(w.pinEdit()->text(), QString(), 3000);
        // Unlocking empties the PIN field too, so this check is what shows that the lock was
        // repeated and not opened.
        QVERIFY(w.overlay->isLocked());
    }
};

// The .moc include below must stay: the class with Q_OBJECT is defined in this source file, and
// its slots are found through the code generated there.
ZUVENIKA_TEST_MAIN(TstLockOverlay)
#include "tst_lockoverlay.moc"
