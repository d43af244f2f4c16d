#pragma once
// A shop in a test starts with its money accounts at 0, so a payout the test makes is asked about
// as past the balance. A fixture holding this answers Yes each time, as a cashier meaning to pay
// would, for as long as it lives (or until stopped, for a test that answers the question itself).

#include "ui/registers/PayoutQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace zuvenika::test {

class PayoutAnswers
{
public:
    PayoutAnswers()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->objectName() == QLatin1String(PayoutQuestion::kObjectName))
                box->button(QMessageBox::Yes)->click();
        });
        timer.start();
    }
    void stop() { timer.stop(); }

private:
    QTimer timer;
};

} // namespace zuvenika::test
