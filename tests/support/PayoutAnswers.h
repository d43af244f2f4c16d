#pragma once
// A shop in a test starts with its money accounts at 0, so a payout the test makes is asked about
// as past the balance. A fixture holding this answers Yes each time, as a cashier meaning to pay
// would, for as long as it lives (or until stopped, for a test that answers the question itself).

#include "core/MoneyText.h"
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

    // The line a notice ends with after a payout answered Yes that left a money account of the
    // shop's books below 0, with its balance as the books now hold it (empty when none is).
    static QString belowZeroNow(VaultCore& store, const QString& tenant)
    {
        for (const PayoutWatch::Account& a : PayoutQuestion::moneyAccounts(store, tenant)())
            if (a.balance < -0.005)
                return belowZero(a.name, a.balance);
        return QString();
    }

    // The line a notice ends with after a payout answered Yes: `account` (the chart's name) holds
    // `balance` KES, below 0.
    static QString belowZero(const QString& account, double balance)
    {
        return QStringLiteral("\n%1 now holds %2:\u00A0below\u00A00.")
            .arg(account, moneyText(balance, {.currency = QStringLiteral("KES")}).replace(u' ', QChar(0x00A0)));
    }

private:
    QTimer timer;
};

} // namespace zuvenika::test
