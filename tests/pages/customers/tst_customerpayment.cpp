// Debt repayment: a settled account gets no form, the amount is held within what is owed, the
// whole balance pays to nothing, a refusal says so, and the confirmation reaches the SMS stand-in
// in the customer's words.
#include "CustomersFixture.h"
#include "TestRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives the debt payment dialog through the page and checks what it leaves in the toasts, the
// store and the SMS peer. A handler is set up before the dialog is opened, since the dialog is
// modal and has to be read, filled and closed from inside its own loop. What the handler reads is
// copied into locals such as this struct, because the widgets are not used after the dialog
// closes. Toasts are looked at after settle(), and each test starts from a fixture of its own.
struct PaymentForm
{
    // Stays false when no dialog comes, which is what the settled row expects.
    bool opened = false;
    double low = 0, high = 0, start = 0;
    QString remaining;
    bool smsEnabled = false;
};

} // namespace

class TstCustomerPayment : public QObject
{
    Q_OBJECT

private slots:
    void theFormHoldsWhatIsOwed_data()
    {
        QTest::addColumn<double>("debt");
        QTest::addColumn<bool>("opens");
        // The rows sit on both sides of the smallest debt that counts: 0.009 is below one cent and
        // opens nothing, 0.01 opens the form.
        QTest::newRow("0.009 is settled") << 0.009 << false;
        QTest::newRow("0.01 opens for 0.01 alone") << 0.01 << true;
        QTest::newRow("1,250.50") << 1250.5 << true;
    }
    void theFormHoldsWhatIsOwed()
    {
        QFETCH(double, debt);
        QFETCH(bool, opens);
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer c = f.customer(QStringLiteral("Amina Wanjiru"), [&](Customer& x) { x.opening_debt = debt; });
        PaymentForm form;
        // Set up before the call that opens the form. The first row expects no dialog, so its
        // absence must not be an error here.
        whenModalShowsWithin<QDialog>(&f.page(), [&](QDialog* d) {
            form.opened = true;
            auto* amount = d->findChild<QDoubleSpinBox*>(QStringLiteral("PaymentAmount"));
            form.low = amount->minimum();
            form.high = amount->maximum();
            form.start = amount->value();
            form.remaining = d->findChild<QLabel*>(QStringLiteral("Caption"))->text();
            d->reject();
        });
        f.page().openRecordDebtPaymentDialog(c);
        f.settle();
        QCOMPARE(form.opened, opens);
        // A settled account ends here, because the fields below were not filled in.
        if (!opens) {
            QVERIFY(f.toasts().contains(QStringLiteral("Account Settled")));
            QVERIFY(f.toasts().contains(QStringLiteral("Amina Wanjiru has no unpaid Credit ('Deni') balance.")));
            return;
        }
        // For 1,250.50 the amount runs from 0.01 to 1,250.50 and starts at the top; for a debt of
        // 0.01 both ends meet and no other amount can be entered.
        QCOMPARE(form.low, 0.01);
        QCOMPARE(form.high, debt);
        QCOMPARE(form.start, debt);
        QCOMPARE(form.remaining, QStringLiteral("Remaining Balance After Payment:  KES 0.00"));
        QCOMPARE(f.store().computeCustomerDebtBalance(CustomersFixture::kTenant, c), debt); // cancel changes nothing
    }

    void payingRecordsAndConfirms_data()
    {
        QTest::addColumn<double>("pay");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("sms");
        // The text greets by first name and puts the method in brackets, while the toast uses the
        // full name.
        QTest::newRow("the whole balance, by bank, no reference")
            << 1500.0 << "Bank Transfer" << true << "Received KES 1,500.00 from Amina Wanjiru \u00B7 New balance: KES 0.00"
            << "Hello Amina, Duka la Mama received your payment of KES 1,500.00 (Bank Transfer). Remaining account "
               "balance: KES 0.00. Thank you!";
        // 1,500 less 400 leaves 1,100. The SMS column is empty because this row checks that no
        // request goes out.
        QTest::newRow("part, no confirmation")
            << 400.0 << "M-Pesa" << false << "Received KES 400.00 from Amina Wanjiru \u00B7 New balance: KES 1,100.00"
            << "";
    }
    void payingRecordsAndConfirms()
    {
        QFETCH(double, pay);
        QFETCH(QString, method);
        QFETCH(bool, confirm);
        QFETCH(QString, toast);
        QFETCH(QString, sms);
        CustomersFixture f;
        QVERIFY(f.open());
        // Without a gateway the confirmation box is disabled, and the handler below needs it
        // enabled.
        QVERIFY(f.withSms());
        const Customer c = f.customer(QStringLiteral("Amina Wanjiru"), [](Customer& x) {
            // The amounts in the rows' toasts and texts are worked out from this 1500, so they
            // change together.
            x.opening_debt = 1500;
            x.phone = QStringLiteral("0722 111 222");
        });
        QString remainingShown;
        whenModalShows<QDialog>([&](QDialog* d) {
            d->findChild<QDoubleSpinBox*>(QStringLiteral("PaymentAmount"))->setValue(pay);
            // Read right after the amount is set and before anything is recorded, so the label has
            // to follow the spin box by itself.
            remainingShown = d->findChild<QLabel*>(QStringLiteral("Caption"))->text();
            // In a list that cannot be edited, a text without a matching entry changes nothing, so
            // the rows must spell the methods as the form does.
            d->findChild<QComboBox*>(QStringLiteral("PaymentMethod"))->setCurrentText(method);
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("SendConfirmation"));
            QVERIFY(box->isEnabled());
            box->setChecked(confirm);
            CustomersFixture::buttonNamed(d, QStringLiteral("Record Payment"))->click();
        });
        f.page().openRecordDebtPaymentDialog(c);
        f.settle();
        QCOMPARE(remainingShown,
                 QStringLiteral("Remaining Balance After Payment:  ") + CustomersPage::moneyText("KES", 1500 - pay));
        QVERIFY2(f.toasts().contains(toast), qPrintable(f.toasts().join(u'|')));
        // The customer is fetched again by id, since c is the copy taken before the payment.
        QCOMPARE(f.store().computeCustomerDebtBalance(CustomersFixture::kTenant, f.stored(c.id)), 1500 - pay);
        if (confirm) {
            // The request may arrive after the dialog has closed, so the test waits for it before
            // reading the text.
            QVERIFY(f.peer.waitForRequests(1));
            QCOMPARE(f.lastSms(), sms);
        } else {
            // Nothing signals that a message was not sent, so the loop runs briefly to give a
            // stray request time to arrive.
            QTest::qWait(50);
            QVERIFY(f.peer.requests().isEmpty());
        }
    }

    void aRefusalSaysSo()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer c = f.customer(QStringLiteral("Amina Wanjiru"), [](Customer& x) { x.opening_debt = 300; });
        // Called for its effect alone, while the customer is still stored.
        f.page();
        // The row outlived its customer: the store finds no one to apply the money to.
        QVERIFY(f.store().deleteCustomer(CustomersFixture::kTenant, c.id));
        // The amount is left as the form presets it, the whole 300 that the copy in c still
        // carries, so the refusal comes from recording and not from the form.
        whenModalShows<QDialog>(
            [&](QDialog* d) { CustomersFixture::buttonNamed(d, QStringLiteral("Record Payment"))->click(); });
        f.page().openRecordDebtPaymentDialog(c);
        f.settle();
        QVERIFY(f.toasts().contains(QStringLiteral("Payment Error")));
        QVERIFY(f.toasts().contains(QStringLiteral("Could not apply customer payment.")));
    }

    void theConfirmationNeedsAPhoneAndAGateway_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("phone and gateway") << "0722 111 222" << true << true;
        // Spaces count as no phone, so this row expects the same as the empty one.
        QTest::newRow("phone of spaces") << "   " << true << false;
        QTest::newRow("no phone") << "" << true << false;
        QTest::newRow("no gateway") << "0722 111 222" << false << false;
    }
    void theConfirmationNeedsAPhoneAndAGateway()
    {
        QFETCH(QString, phone);
        QFETCH(bool, gateway);
        QFETCH(bool, enabled);
        CustomersFixture f;
        QVERIFY(f.open());
        if (gateway)
            QVERIFY(f.withSms());
        const Customer c = f.customer(QStringLiteral("Amina"), [&](Customer& x) {
            // Some debt is needed, or the account would count as settled and no form would open.
            x.opening_debt = 10;
            x.phone = phone;
        });
        bool shown = false;
        whenModalShows<QDialog>([&](QDialog* d) {
            shown = d->findChild<QCheckBox*>(QStringLiteral("SendConfirmation"))->isEnabled();
            d->reject();
        });
        f.page().openRecordDebtPaymentDialog(c);
        QCOMPARE(shown, enabled);
    }

    void aViewOnlyRoleRecordsNothing()
    {
        CustomersFixture f;
        QVERIFY(f.open());
        const Customer c = f.customer(QStringLiteral("Amina"), [](Customer& x) { x.opening_debt = 10; });
        QVERIFY(f.operateAs({{QStringLiteral("customers.directory"), AccessLevel::ViewOnly}}));
        bool opened = false;
        // Closes a form that should not have come, so that the test fails at the check below
        // instead of hanging in the modal loop.
        whenModalShowsWithin<QDialog>(&f.page(), [&](QDialog* d) {
            opened = true;
            d->reject();
        });
        f.page().openRecordDebtPaymentDialog(c);
        f.settle();
        QVERIFY(!opened);
        // The refusal is silent: neither an error nor the message for a settled account appears.
        QVERIFY(f.toasts().isEmpty());
    }
};

ZUVENIKA_TEST_MAIN(TstCustomerPayment)
#include "tst_customerpayment.moc"
