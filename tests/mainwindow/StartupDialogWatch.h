#pragma once

#include "ModalsOnShow.h"

#include "dialogs/HelpManualDialog.h"
#include "dialogs/ShiftCheckInDialog.h"
#include "dialogs/monitor/LiveMonitorDialog.h"
#include "CallLog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace zuvenika::test {

// The window's own dialogs that a test does not drive itself: each time the shift check-in, the
// user guide or the phone pairing dialog shows, notes "ShiftCheckInDialog::exec(mandatory|optional)",
// "HelpManualDialog::open(<chapter>)" or "LiveMonitorDialog::exec()" in the call log (in order with the other calls) and closes
// it without an answer, as Escape on a dialog that lets itself be closed does. A test that wants
// to act in the check-in sets onShift, which then gets the dialog instead of the close.
class StartupDialogWatch : public QObject
{
public:
    StartupDialogWatch()
    {
        auto* timer = new QTimer(this);
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, this, [this] {
            failWhenUnanswered(QApplication::activeModalWidget());
            for (QWidget* modal : modalsOnShow())
                if (answer(modal))
                    return;
        });
        timer->start();
    }

    // A modal that nobody has closed within this time is taken as a test hanging on it.
    static constexpr qint64 kUnansweredMs = 60000;

    std::function<void(ShiftCheckInDialog*)> onShift;

    // Clicks the first push button of the dialog whose trimmed text is `text`; false when there is none.
    static bool press(QWidget* dialog, const QString& text)
    {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text().trimmed() == text && b->isVisible() && b->isEnabled()) {
                b->click();
                return true;
            }
        return false;
    }

private:
    // Notes and closes the dialog when it is one of those above; false for any other.
    bool answer(QWidget* modal)
    {
        if (!modal || wasSeen(modal))
            return false;
        // The window under the dialog gets the keyboard back afterwards, as on a desktop.
        QPointer<QWidget> under = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
        if (auto* shift = qobject_cast<ShiftCheckInDialog*>(modal)) {
            seen << modal;
            CallLog::record(QStringLiteral("ShiftCheckInDialog::exec(%1)")
                                         .arg(shift->isMandatory() ? "mandatory" : "optional"));
            if (onShift)
                onShift(shift);
            else
                shift->done(QDialog::Rejected);
        } else if (auto* guide = qobject_cast<HelpManualDialog*>(modal)) {
            seen << modal;
            CallLog::record(QStringLiteral("HelpManualDialog::open(%1)").arg(guide->currentChapter()));
            guide->done(QDialog::Rejected);
        } else if (auto* monitor = qobject_cast<LiveMonitorDialog*>(modal)) {
            seen << modal;
            CallLog::record(QStringLiteral("LiveMonitorDialog::exec()"));
            monitor->done(QDialog::Rejected);
        } else {
            return false;
        }
        if (under && under->isVisible() && !modal->isVisible())
            QApplication::setActiveWindow(under);
        return true;
    }

    bool wasSeen(QWidget* modal)
    {
        seen.removeAll(QPointer<QWidget>());
        return std::any_of(seen.cbegin(), seen.cend(), [modal](const QPointer<QWidget>& p) { return p == modal; });
    }

    // A test waiting on something while a dialog it does not answer sits in exec() would wait until
    // the run's own timeout: after a long while the test fails, naming the dialog, and the dialog
    // is closed so that the run goes on.
    void failWhenUnanswered(QWidget* modal)
    {
        if (modal != standing) {
            standing = modal;
            standingFor.start();
            return;
        }
        if (!modal || standingFor.elapsed() < kUnansweredMs)
            return;
        const QString what = QStringLiteral("a modal %1 \"%2\" stayed unanswered for %3 s")
                                 .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle())
                                 .arg(kUnansweredMs / 1000);
        standing = nullptr;
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }

    QList<QPointer<QWidget>> seen;
    QPointer<QWidget> standing;
    QElapsedTimer standingFor;
};

} // namespace zuvenika::test
