#pragma once

#include "ModalsOnShow.h"

#include "dialogs/FirstLaunchWizardDialog.h"
#include "CallLog.h"

#include <QApplication>
#include <QObject>
#include <QTimer>

namespace zuvenika::test {

// Each time the first-launch wizard shows, notes "FirstLaunchWizardDialog::exec()" in the call log
// (in order with the other start-up steps) and closes it as Escape does: nothing is stored.
class WizardWatch : public QObject
{
public:
    WizardWatch()
        : QObject(qApp)
    {
        auto* timer = new QTimer(this);
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, this, [] {
            for (QWidget* modal : modalsOnShow())
                if (auto* wizard = qobject_cast<FirstLaunchWizardDialog*>(modal)) {
                    CallLog::record(QStringLiteral("FirstLaunchWizardDialog::exec()"));
                    wizard->reject();
                    return;
                }
        });
        timer->start();
    }
};

} // namespace zuvenika::test
