/*
 * Covers its window with a PIN card after a time without input, or on request, and holds back
 * input to that window until the PIN is accepted. One event filter on the whole application does
 * two jobs: while unlocked it restarts the idle timer on activity, and while locked it swallows
 * input meant for the window behind. refreshConfig() reads the settings and arms the timer,
 * lockNow() shows the card, and tryUnlock() checks the typed text, hides it and arms the timer
 * again. The card's widgets don't exist before the first lock, so code that touches them must run
 * after buildCard().
 */
#include "ui/overlays/LockOverlay.h"

#include "store/engine/CryptoVault.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"
#include "store/staff/StaffMember.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "ui/UiKit.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace zuvenika {

namespace {

// Lists the input held back while locked. Other events, such as painting and timers, pass, so the
// window behind keeps drawing itself and its background work goes on.
bool isSwallowedInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

LockOverlay::LockOverlay(VaultDatabase* store, QWidget* parent)
    : QWidget(parent), store(store)
{
    setAttribute(Qt::WA_StyledBackground, true);
    // Style-sheet type selectors name a namespaced class with "--" for "::".
    setStyleSheet(QStringLiteral("zuvenika--LockOverlay { background-color: rgba(9, 13, 22, 236); }"));
    // A child widget is shown together with its parent unless it was hidden explicitly; without
    // this the lock would cover the window at start.
    hide();

    // Must exist before the event filter is installed and the settings are read, since both use
    // it. Being single-shot, it fires once for an idle period and waits to be started again.
    idleTimer = new QTimer(this);
    idleTimer->setSingleShot(true);
    connect(idleTimer, &QTimer::timeout, this, &LockOverlay::lockNow);

    // The PIN card is made at the first lock: most sessions never lock, and every widget made here
    // would be styled with the window at sign-in.
    qApp->installEventFilter(this);
    refreshConfig();
}

void LockOverlay::buildCard()
{
    // The PIN field doubles as the mark that the card is built, so each lock can call this and
    // later calls do nothing.
    if (pinEdit)
        return;
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignCenter);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    card->setFixedWidth(400);
    UiKit::applyCardShadow(card);
    auto* col = new QVBoxLayout(card);
    col->setContentsMargins(36, 36, 36, 34);
    col->setSpacing(14);

    auto* badgeRow = new QHBoxLayout;
    badgeRow->addStretch();
    badgeRow->addWidget(IconFont::makeBadge(0xF577, QStringLiteral("#6366F1"), 60, card));
    badgeRow->addStretch();
    col->addLayout(badgeRow);

    auto* title = new QLabel(QStringLiteral("Screen Locked"), card);
    title->setObjectName(QStringLiteral("PageTitle"));
    title->setAlignment(Qt::AlignCenter);
    col->addWidget(title);
    auto* hint = new QLabel(QStringLiteral("Enter your security PIN to return to your workspace."), card);
    hint->setObjectName(QStringLiteral("Muted"));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    col->addWidget(hint);

    pinEdit = new QLineEdit(card);
    pinEdit->setEchoMode(QLineEdit::Password);
    pinEdit->setPlaceholderText(QStringLiteral("Enter PIN"));
    pinEdit->setAlignment(Qt::AlignCenter);
    pinEdit->setMinimumHeight(40);
    IconFont::attachLeadingIcon(pinEdit, 0xF084, QColor(QStringLiteral("#6366F1")));
    col->addWidget(pinEdit);

    errorLabel = new QLabel(card);
    errorLabel->setStyleSheet(QStringLiteral("color: #EF4444; font-size: 12px; font-weight: 600;"));
    errorLabel->setWordWrap(true);
    errorLabel->setAlignment(Qt::AlignCenter);
    errorLabel->hide();
    col->addWidget(errorLabel);

    auto* unlock = new QPushButton(QStringLiteral("  Unlock Workspace"), card);
    unlock->setObjectName(QStringLiteral("PrimaryBtn"));
    unlock->setIcon(IconFont::icon(0xF09C, Qt::white, 15));
    unlock->setMinimumHeight(42);
    unlock->setCursor(Qt::PointingHandCursor);
    col->addWidget(unlock);

    // Stays hidden until tryUnlock() finds no stored credential to check against; lockNow() hides
    // it again.
    signInButton = new QPushButton(QStringLiteral("  Sign In Again"), card);
    signInButton->setIcon(IconFont::icon(0xF2F6, QColor(QStringLiteral("#6366F1")), 14));
    signInButton->setMinimumHeight(38);
    signInButton->setCursor(Qt::PointingHandCursor);
    signInButton->hide();
    col->addWidget(signInButton);
    outer->addWidget(card, 0, Qt::AlignCenter);

    connect(unlock, &QPushButton::clicked, this, &LockOverlay::tryUnlock);
    connect(signInButton, &QPushButton::clicked, this, &LockOverlay::fullSignInRequested);
    FormEnterKey::install(this, unlock);
}

// Scales the idle time: with 100, a setting of five minutes locks after 500 ms. Values below 1 are
// raised to 1, and the settings are read again so that a waiting timer takes the new length.
void LockOverlay::setMinuteLengthMs(int ms)
{
    minuteMs = qMax(1, ms);
    refreshConfig();
}

// Has to be called after the lock settings change, as the idle time and the enabled flag are kept
// here between calls. Does nothing without a store.
void LockOverlay::refreshConfig()
{
    if (!store)
        return;
    const QString hash = store->getSecret(SettingKeys::vaultPinHash);
    // Automatic locking needs the exact text "true" and a stored PIN; with no PIN there would be
    // nothing to unlock with.
    lockEnabled =
        store->getSecret(SettingKeys::lockEnabled, QStringLiteral("false")) == QLatin1String("true") && !hash.isEmpty();
    bool ok = false;
    const int minutes = store->getSecret(SettingKeys::lockMinutes, QStringLiteral("5")).toInt(&ok, 10);
    // Text that is no number counts as 0 and is then raised to 1, so both "abc" and "0" mean one
    // minute. The product is formed in 64 bits: 40000 minutes of 60000 ms are 2.4 billion, more
    // than an int holds, and are cut to its maximum on the next line.
    const qint64 ms = qint64(qMax(1, ok ? minutes : 0)) * minuteMs;
    idleInterval = int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
    // This governs just the timer: switching the setting off doesn't open a screen that is already
    // locked, and a locked one isn't timed again until tryUnlock() succeeds.
    if (!lockEnabled)
        idleTimer->stop();
    else if (!isLocked())
        idleTimer->start(idleInterval);
}

// Gives the login hash of the person who was active at the first lock, or an empty text if there
// is no such person, the record isn't found or the member isn't in good standing. It is looked up
// at each attempt, so a change made while the screen is locked counts.
QString LockOverlay::operatorCredential() const
{
    StaffMember member;
    if (!store || lockedFor.isEmpty() || !store->findStaffMember(store->currentTenantId(), lockedFor, &member)
        || !member.isInGoodStanding())
        return QString();
    return member.login_pin_hash;
}

// Reached from the idle timer or called directly. It asks for a stored PIN but not for the enabled
// flag, so a lock on request works with automatic locking switched off.
void LockOverlay::lockNow()
{
    if (!store || store->getSecret(SettingKeys::vaultPinHash).isEmpty())
        return;
    // Kept from the first lock: a lock taken again while locked is still the same person's.
    if (!isLocked())
        lockedFor = store->activeOperatorStaffId();
    // Comes before the first use of the PIN field and the labels, which are null until then.
    buildCard();
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    pinEdit->clear();
    errorLabel->hide();
    signInButton->hide();
    // Remembered so that locking an already locked screen clears the field but doesn't announce
    // the lock a second time.
    const bool wasLocked = isLocked();
    show();
    raise();
    UiKit::fadeIn(this, 180);
    pinEdit->setFocus();
    if (!wasLocked)
        emit lockedChanged(true);
}

// Selects the old entry, so the next typing replaces it.
void LockOverlay::showError(const QString& text)
{
    errorLabel->setText(text);
    errorLabel->show();
    pinEdit->selectAll();
    pinEdit->setFocus();
}

// Works in a fixed order: is there a credential to check, is a wait still running, does the text
// match. Either the operator's own login PIN or the shared security PIN opens the screen.
void LockOverlay::tryUnlock()
{
    if (!store || !pinEdit)
        return; // nothing to unlock before the first lock
    const QString hash = store->getSecret(SettingKeys::vaultPinHash);
    const QString own = operatorCredential();
    if (!CryptoVault::isPinHash(hash) && own.isEmpty()) {
        // Gone or unreadable: no typed text can be checked, so the lock stays until a full sign-in.
        showError(QStringLiteral("Your security PIN could not be read on this computer. Sign in again with your "
                                 "account to continue."));
        signInButton->show();
        return;
    }
    // Tested before the text is verified, so an attempt during the wait is neither checked nor
    // counted as a further failure.
    if (const int wait = wrongPins.secondsToWait(); wait > 0) {
        showError(QStringLiteral("Too many wrong PINs. Please wait %1 seconds before trying again.").arg(wait));
        return;
    }
    const QString typed = pinEdit->text();
    const bool opens = (!own.isEmpty() && VaultDatabase::verifyStaffCredential(typed, own))
        || (CryptoVault::isPinHash(hash) && CryptoVault::verifyPin(typed, hash));
    if (!opens) {
        // Counts the failure and returns the seconds to wait. Zero means another try is allowed at
        // once; a positive value is also written to the audit log, so single typing errors leave
        // no entry there.
        const int wait = wrongPins.recordFailure();
        if (wait == 0) {
            showError(QStringLiteral("Incorrect PIN. Please try again."));
            return;
        }
        store->appendSecurityAuditEvent(QString(), QStringLiteral("screen_unlock_failed"), QStringLiteral("warning"),
                                        QStringLiteral("Screen lock: %1 wrong PINs in a row; next attempt in %2 s")
                                            .arg(wrongPins.failures())
                                            .arg(wait));
        showError(QStringLiteral("Too many wrong PINs. Please wait %1 seconds before trying again.").arg(wait));
        return;
    }
    // A success clears the count, so the next lock starts with no earlier failures.
    wrongPins.reset();
    hide();
    errorLabel->hide();
    signInButton->hide();
    pinEdit->clear();
    // Input while locked doesn't restart the timer, so a full idle period begins here.
    if (lockEnabled)
        idleTimer->start(idleInterval);
    emit lockedChanged(false);
}

void LockOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

// Tells whether an object belongs to the overlay. Shortcuts and actions aren't widgets, so a
// shortcut is judged by its parent and an action by the objects it is attached to; one of them
// inside is enough.
bool LockOverlay::isInside(const QObject* object) const
{
    if (object == this)
        return true;
    if (object->isWidgetType())
        return isAncestorOf(static_cast<const QWidget*>(object));
    if (qobject_cast<const QShortcut*>(object))
        return object->parent() && isInside(object->parent());
    if (auto* action = qobject_cast<const QAction*>(object)) {
        const QList<QObject*> owners = action->associatedObjects();
        for (const QObject* owner : owners)
            if (isInside(owner))
                return true;
    }
    return false;
}

// Limits the lock to its own window. Dialogs and menus with that window among their parents count
// as part of it, while an unrelated top-level window stays usable.
bool LockOverlay::concernsLockedWindow(QObject* receiver) const
{
    const QWidget* locked = window();
    const auto inLockedWindow = [locked](const QObject* o) {
        // Menus are windows of their own, so the parent chain (not window()) decides.
        for (const QObject* p = o; p; p = p->parent())
            if (p == locked)
                return true;
        return false;
    };
    if (receiver->isWidgetType())
        return inLockedWindow(receiver);
    if (auto* shortcut = qobject_cast<QShortcut*>(receiver))
        return inLockedWindow(shortcut);
    if (auto* action = qobject_cast<QAction*>(receiver)) {
        if (inLockedWindow(action))
            return true;
        // One action can sit in several menus and toolbars; a single place within the locked
        // window is enough to hold it back.
        const QList<QObject*> owners = action->associatedObjects();
        for (const QObject* owner : owners)
            if (inLockedWindow(owner))
                return true;
    }
    // Anything else that fires a shortcut does so while a window is active: block it while that
    // window is the locked one.
    QWidget* active = QApplication::activeWindow();
    // With no active window there is nothing to tell them apart by, so the event is held back as
    // well.
    return !active || active == locked;
}

// Runs for events of objects across the application, so the plain test of the type comes before
// the walks through parents. Returning true ends delivery.
bool LockOverlay::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (isLocked()) {
        // A key, click or wheel turn reaches the window object (QWindow) first, which hands it on to
        // the widget it is meant for; that widget is judged when the event comes through again.
        if (isSwallowedInput(type) && !watched->isWindowType() && !isInside(watched)
            && concernsLockedWindow(watched)) {
            if (type == QEvent::ShortcutOverride)
                event->accept(); // taken here, so no shortcut is looked up for it
            return true;
        }
        // Focus can still move to a widget behind the card, for example from code. It is sent back
        // to the PIN field through the event queue, after the current focus change has finished,
        // since changing focus in the middle of one would nest the two.
        if (type == QEvent::FocusIn && watched->isWidgetType() && !isInside(watched)
            && static_cast<QWidget*>(watched)->window() == window())
            QMetaObject::invokeMethod(pinEdit, [edit = pinEdit] { edit->setFocus(); }, Qt::QueuedConnection);
        return false;
    }
    // Clicks, keys and wheel turns in any window of the application count as activity; moving the
    // mouse alone doesn't. Starting a running timer begins its interval anew.
    if (lockEnabled && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel))
        idleTimer->start(idleInterval);
    return false;
}

} // namespace zuvenika
