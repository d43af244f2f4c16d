#pragma once

#include "core/AttemptBackoff.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace zuvenika {

class VaultDatabase;

// The PIN screen laid over the whole main window (a child widget, not a window). It locks on the
// lock command and, when the idle lock is on (settings lock_enabled, lock_minutes), after that many
// minutes without a click, key press or wheel turn anywhere in the application. While locked it
// takes every key, mouse and shortcut event meant for anything else in its window, judged at the
// widget, shortcut or action the event is meant for (not at the QWindow that passes it on). It
// opens with the PIN of the staff operator who was working when it locked, or with the owner's
// (the stored hash vault_pin_hash); no other staff PIN. Repeated wrong PINs make the next try wait.
class LockOverlay : public QWidget
{
    Q_OBJECT

public:
    LockOverlay(VaultDatabase* store, QWidget* parent);

    void lockNow();
    void refreshConfig();
    bool isLocked() const { return !isHidden(); }
    bool isIdleLockEnabled() const { return lockEnabled; }
    int idleIntervalMs() const { return idleInterval; }

    // The length of one idle minute, 60000 ms; tests shorten it.
    void setMinuteLengthMs(int ms);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void tryUnlock();

signals:
    // After the overlay showed or went away; the main window disables its menus and tray meanwhile.
    void lockedChanged(bool locked);
    // The stored PIN hash cannot be read: only a full sign-in can end this lock.
    void fullSignInRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildCard();
    bool isInside(const QObject* object) const;
    bool concernsLockedWindow(QObject* receiver) const;
    void showError(const QString& text);
    // The credential of the staff operator the lock was taken for; empty when the owner worked.
    QString operatorCredential() const;

    VaultDatabase* store = nullptr;
    QTimer* idleTimer = nullptr;
    QLineEdit* pinEdit = nullptr;
    QLabel* errorLabel = nullptr;
    QString lockedFor; // the staff operator working when it locked; empty: the owner
    bool lockEnabled = false;
    int idleInterval = 300000;

    QPushButton* signInButton = nullptr;
    int minuteMs = 60000;
    AttemptBackoff wrongPins{AttemptBackoff::Policy{5, 30, 3600}};
};

} // namespace zuvenika
