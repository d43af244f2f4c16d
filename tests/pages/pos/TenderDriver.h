#pragma once
// Answers the checkout's tender dialogs as a cashier would: the next dialog of the kind that opens
// is driven from inside its own event loop, and what it showed is kept for the test. A watch that
// saw nothing is disarmed when it goes, so it never answers a later test's dialog.

#include "MpesaPromptStandIn.h"

#include "dialogs/MpesaPromptDialog.h"
#include "dialogs/pos/CashTenderedDialog.h"
#include "dialogs/pos/MpesaManualDialog.h"
#include "dialogs/pos/SplitTenderDialog.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace zuvenika::test {

// What a dialog looked like when it was answered.
struct TenderSeen
{
    bool shown = false;
    QString title;
    QString text; // a message box's text
    QStringList buttons;
    bool hasDefault = false;
    bool locked = false; // the split dialog's M-Pesa amount could not be changed
};

class TenderWatch
{
public:
    template <typename T>
    static TenderWatch on(std::function<void(T*, TenderSeen&)> answer)
    {
        TenderWatch watch;
        auto seen = watch.seen;
        watch.timer = new QTimer(qApp);
        QTimer* timer = watch.timer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, seen, answer] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                seen->shown = true;
                seen->title = dialog->windowTitle();
                answer(dialog, *seen);
            }
        });
        timer->start();
        return watch;
    }

    TenderWatch() = default;
    TenderWatch(TenderWatch&& other) noexcept = default;
    TenderWatch& operator=(TenderWatch&& other) noexcept = default;
    ~TenderWatch()
    {
        if (timer)
            delete timer.data();
    }

    bool shown() const { return seen->shown; }
    const TenderSeen& operator*() const { return *seen; }
    const TenderSeen* operator->() const { return seen.get(); }

private:
    std::shared_ptr<TenderSeen> seen = std::make_shared<TenderSeen>();
    QPointer<QTimer> timer;
};

class TenderDriver
{
public:
    // Pays cash: with the quick note of that index, or (note -1) by typing the amount.
    static TenderWatch payCash(int note, double amount = 0)
    {
        return TenderWatch::on<CashTenderedDialog>([note, amount](CashTenderedDialog* d, TenderSeen&) {
            if (note >= 0)
                d->findChildren<QPushButton*>("CashQuickNote").value(note)->click();
            else
                d->findChild<QDoubleSpinBox*>("CashTenderedAmount")->setValue(amount);
            d->findChild<QPushButton*>("AccentBtn")->click();
        });
    }

    // Types the mobile number and the SMS code and confirms.
    static TenderWatch enterMpesaCode(const QString& phone, const QString& code)
    {
        return TenderWatch::on<MpesaManualDialog>([phone, code](MpesaManualDialog* d, TenderSeen&) {
            d->findChild<QLineEdit*>("MpesaManualPhone")->setText(phone);
            d->findChild<QLineEdit*>("MpesaManualCode")->setText(code);
            d->confirm();
        });
    }

    // Sends the STK prompt from that number and checks until the stand-in's answer closes it.
    static TenderWatch payByStk(const QString& phone = QString())
    {
        return TenderWatch::on<MpesaPromptDialog>(
            [phone](MpesaPromptDialog* d, TenderSeen&) { MpesaPromptStandIn::drive(d, phone); });
    }

    // Types the mobile number into the prompt and records the customer's SMS code by hand.
    static TenderWatch typeCodeIntoPrompt(const QString& phone, const QString& code)
    {
        return TenderWatch::on<MpesaPromptDialog>([phone, code](MpesaPromptDialog* d, TenderSeen&) {
            d->findChild<QLineEdit*>(QStringLiteral("MpesaPromptPhone"))->setText(phone);
            whenModalShows<QInputDialog>([code](QInputDialog* box) {
                box->setTextValue(code);
                box->accept();
            });
            d->recordManualCode();
        });
    }

    // Splits the sale: the amounts of the cash, M-Pesa, card and bank legs (a negative amount keeps
    // what the dialog started with), the M-Pesa leg taken by an STK prompt sent from that number
    // when one is given, then confirms. The M-Pesa amount the dialog started with is kept as the
    // text it saw.
    static TenderWatch split(double cash, double mpesa, double card, double bank, const QString& stkPhone = QString())
    {
        return TenderWatch::on<SplitTenderDialog>([=](SplitTenderDialog* d, TenderSeen& seen) {
            const auto box = [d](const char* leg) {
                return d->findChild<QDoubleSpinBox*>(QStringLiteral("Split%1Amount").arg(QLatin1String(leg)));
            };
            seen.text = QString::number(box("Mpesa")->value(), 'f', 2);
            seen.locked = box("Mpesa")->isReadOnly();
            const std::pair<const char*, double> legs[] = {{"Cash", cash}, {"Mpesa", mpesa}, {"Card", card}, {"Bank", bank}};
            for (const auto& [leg, amount] : legs)
                if (amount >= 0 && !box(leg)->isReadOnly())
                    box(leg)->setValue(amount);
            if (!stkPhone.isEmpty()) {
                d->findChild<QLineEdit*>(QStringLiteral("SplitMobile"))->setText(stkPhone);
                const TenderWatch prompt = payByStk(stkPhone);
                d->promptStk();
            }
            if (d->canConfirm())
                d->findChild<QPushButton*>(QStringLiteral("PrimaryBtn"))->click();
            else
                d->QDialog::reject();
        });
    }

    // Closes the next dialog of that type without confirming it.
    template <typename T>
    static TenderWatch cancel()
    {
        return TenderWatch::on<T>([](T* d, TenderSeen&) { d->reject(); });
    }

    // Answers the next message box with the button of that role; its texts are kept.
    static TenderWatch answerBox(QMessageBox::StandardButton answer)
    {
        return TenderWatch::on<QMessageBox>([answer](QMessageBox* box, TenderSeen& seen) {
            seen.text = box->text();
            for (QAbstractButton* b : box->buttons())
                seen.buttons << b->text();
            seen.hasDefault = box->defaultButton() != nullptr;
            if (QAbstractButton* b = box->button(answer))
                b->click();
            else
                box->reject();
        });
    }
};

} // namespace zuvenika::test
