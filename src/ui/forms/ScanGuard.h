#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zuvenika {

// Keeps a keyboard-wedge scanner's bursts out of a screen's fields and out of the dialogs opened
// over it. A scanner types a code a few milliseconds a key and ends it at once with Tab, Return or
// Enter; a person is slower. Wherever the keyboard focus is on the screen (a search or phone box,
// an amount, a button, a table), such a burst is a scan: the focused control gets back what it
// held before the burst, the ending key does nothing there, and the code goes to the screen's
// handler. In a dialog open over the screen the burst is refused in the dialog, with a notice
// saying why, and reaches nothing. When a dialog over the screen closes, the screen takes the
// keyboard back (a window manager may do that, a bare X server does not).
//
// A screen holds one, made once it has its widgets:
//     scanGuard = new ScanGuard(this, [this](const QString& code) { addScanned(code); },
//                               [this] { firstField->setFocus(); });
// A dialog (or field) that asks for a code to be scanned into it says so with letScansThrough;
// its bursts are then typing, as everywhere outside a guarded screen.
class ScanGuard : public QObject
{
    Q_OBJECT

public:
    using ScanHandler = std::function<void(const QString& code)>;
    using Refocus = std::function<void()>;

    // Guards `screen` (the guard is its child and goes with it) while it is on show.
    ScanGuard(QWidget* screen, ScanHandler onScan, Refocus refocus);
    ~ScanGuard() override;

    // The notice a dialog shows when it refused a scan.
    static QString refusalText();
    // The object name of that notice in the dialog.
    static QString noticeName();
    // Bursts typed into this widget, or into anything inside it, are typing: for a dialog or field
    // that asks for a scanned code.
    static void letScansThrough(QWidget* widget);
    // A burst typed into this box fills it with the code alone, in place of what it held, and its
    // ending key does nothing: for a code box in a form that Enter would otherwise save.
    static void fillWithScans(QLineEdit* box);
    // Off: the screen's bursts are typing, as outside a guarded screen (for a screen that takes
    // scans only in some of its modes). On by default.
    void setActive(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the focused control held before a burst began; written back when the burst was a scan.
    struct Held
    {
        QPointer<QWidget> control;
        QVariant value;
        int cursor = -1;
    };

    bool guards(const QWidget* focus, QWidget** dialog) const;
    bool takeKey(QKeyEvent* key, QWidget* focus, QWidget* dialog);
    void endBurst();
    void restoreHeld();
    void refuseIn(QWidget* dialog);
    void dialogClosed();
    qint64 keyTime(const QKeyEvent* key);

    QWidget* screen = nullptr;
    ScanHandler onScan;
    Refocus refocus;

    Held held;
    QString burst;
    qint64 lastKeyMs = -1;
    bool lastFromEvent = false;
    const QEvent* lastEvent = nullptr;
    QPointer<QWidget> lastReceiver;
    bool refocusQueued = false;
    bool active = true;
};

} // namespace zuvenika
