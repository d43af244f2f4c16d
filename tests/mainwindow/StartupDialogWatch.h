#pragma once

#include "dialogs/HelpManualDialog.h"
#include "dialogs/ShiftCheckInDialog.h"
#include "dialogs/monitor/LiveMonitorDialog.h"
#include "services/placeholders/PlaceholderCalls.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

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
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == seen)
                return;
            // The window under the dialog gets the keyboard back afterwards, as on a desktop.
            QPointer<QWidget> under = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
            if (auto* shift = qobject_cast<ShiftCheckInDialog*>(modal)) {
                seen = modal;
                PlaceholderCalls::record(QStringLiteral("ShiftCheckInDialog::exec(%1)")
                                             .arg(shift->isMandatory() ? "mandatory" : "optional"));
                if (onShift)
                    onShift(shift);
                else
                    shift->done(QDialog::Rejected);
            } else if (auto* guide = qobject_cast<HelpManualDialog*>(modal)) {
                seen = modal;
                PlaceholderCalls::record(QStringLiteral("HelpManualDialog::open(%1)").arg(guide->currentChapter()));
                guide->done(QDialog::Rejected);
            } else if (auto* monitor = qobject_cast<LiveMonitorDialog*>(modal)) {
                seen = modal;
                PlaceholderCalls::record(QStringLiteral("LiveMonitorDialog::exec()"));
                monitor->done(QDialog::Rejected);
            } else {
                return;
            }
            if (under && under->isVisible() && !modal->isVisible())
                QApplication::setActiveWindow(under);
        });
        timer->start();
    }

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
    QPointer<QWidget> seen;
};

} // namespace zuvenika::test
