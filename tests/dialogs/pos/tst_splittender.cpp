// The split tender dialog: the legs offered and their starting amounts, the Remainder buttons, each
// status row (in whole cents), the tender array on confirmation (cash applied, not handed over;
// legs under half a cent left out), the STK leg confirmed through the prompt and then locked,
// cancelling while a confirmed payment is held, a payment carried into a retry, the mobile number
// read with the business's country, and the dialog as a cashier sees it.
#include "ModalDriver.h"
#include "MpesaPromptStandIn.h"
#include "PaymentMethodsOn.h"
#include "ShotsOut.h"
#include "TempStore.h"
#include "TestRegistry.h"

#include "dialogs/MpesaPromptDialog.h"
#include "dialogs/pos/SplitTenderDialog.h"
#include "services/ApiClient.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/settings/TenantConfig.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// These texts are compared whole, so a change of wording in the dialog has to be made here as
// well. The dialog asks for the mobile number before it asks for a code.
const QString kMobileText = "Enter the customer's M-Pesa mobile number (at least 10 digits) for the M-Pesa split leg.";
const QString kManualCodeText =
    "Enter the confirmed M-Pesa SMS transaction code (min 6 alphanumeric chars with digits).";
// Takes the place of the manual wording when the STK button is offered, since the code can then
// also come from the prompt.
const QString kStkCodeText = "Click 'Prompt STK' or enter the confirmed M-Pesa SMS transaction code to complete.";
const QString kExactText = QString::fromUtf8("\u2713 Exact Split Tender Match");
// Three looses groups of status: red when the amounts do not add up, amber when they do but the
// number or code is missing, green when the sale can be confirmed.
const QString kRefusedStyle = "font-weight: 700; color: #DC2626;";
const QString kMissingStyle = "font-weight: 700; color: #D97706;";
const QString kReadyStyle = "font-weight: 800; color: #059669;";

// Takes the capitalised leg name used in the object names: Cash, Mpesa, Card or Bank. The box of a
// leg that is not offered exists as well, only hidden, so its amount can still be read.
QDoubleSpinBox* box(const QDialog& d, const char* leg)
{
    return d.findChild<QDoubleSpinBox*>(QStringLiteral("Split%1Amount").arg(QLatin1String(leg)));
}
QLineEdit* mobileOf(const QDialog& d)
{
    return d.findChild<QLineEdit*>("SplitMobile");
}
QLineEdit* codeOf(const QDialog& d)
{
    return d.findChild<QLineEdit*>("SplitCode");
}
QLabel* statusOf(const QDialog& d)
{
    return d.findChild<QLabel*>("SplitStatus");
}
QPushButton* okOf(const QDialog& d)
{
    return d.findChild<QPushButton*>("PrimaryBtn");
}
QPushButton* stkOf(const QDialog& d)
{
    // Null when STK is not offered, because the button is then not created at all. The starting
    // amounts test relies on this.
    return d.findChild<QPushButton*>("AccentBtn");
}
QPushButton* remainderOf(const QDialog& d, const char* leg)
{
    // The Remainder buttons share one object name, so the leg is told apart by a property. Its
    // values are in small letters, such as mpesa, unlike the names box() takes.
    for (QPushButton* b : d.findChildren<QPushButton*>("TableActionBtn"))
        if (b->property("splitLeg").toString() == QLatin1String(leg))
            return b;
    return nullptr;
}

void setAmounts(SplitTenderDialog& d, double cash, double mpesa, double card, double bank)
{
    // Sets all four legs, so nothing of the dialog's starting split is left in a test's sum.
    box(d, "Cash")->setValue(cash);
    box(d, "Mpesa")->setValue(mpesa);
    box(d, "Card")->setValue(card);
    box(d, "Bank")->setValue(bank);
}

QJsonObject legOf(const QJsonArray& tenders, const QString& method)
{
    // Matches the exact method name, which keeps "M-Pesa" (confirmed through the prompt) apart
    // from "M-Pesa Manual" (a typed code). A leg that is absent gives an empty object, and the
    // tests use that to prove absence.
    for (const QJsonValue& v : tenders)
        if (v.toObject().value("method").toString() == method)
            return v.toObject();
    return {};
}

// Answers the question over the dialog once it shows, noting what it asked.
void answerQuestion(QWidget* over, QMessageBox::StandardButton answer, QString* askedText)
{
    // Must be called before the action that raises the question, since that action blocks until
    // the box is answered. The text pointed to has to outlive the answer; it stays empty if no
    // question came.
    answerMessageBox(over, "SplitConfirmedPaymentQuestion", answer, [askedText](QMessageBox* box) {
        *askedText = box->text();
    });
}

} // namespace

class TstSplitTender : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    // The client and the gateway keep working on the store they were given a pointer to, so the
    // store is made before them and released after them.
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<IntegrationGateway> gateway;
    std::unique_ptr<MpesaPromptStandIn> mpesa;

    SplitTenderDialog::Setup setup(const QStringList& on, const QString& phone = QString())
    {
        SplitTenderDialog::Setup s;
        s.store = &t->whole();
        s.gateway = gateway.get();
        s.methods = paymentMethodsOn(on);
        // Set straight from the list, without asking the gateway. The rule for a real page is
        // checked through fromServices() in withoutAGatewayTheDefaultsHold().
        s.stkAvailable = on.contains("stk");
        s.customerPhone = phone;
        s.tenantName = "Duka la Mama";
        s.payerEmail = "shop@example.com";
        return s;
    }
    // Cash, manual M-Pesa, card and bank: the defaults of a page without a gateway.
    std::unique_ptr<SplitTenderDialog> dialog(double total, const QString& phone = QString(),
                                              const QStringList& on = {"cash", "manual", "card", "bank"})
    {
        // Passes the setup for the methods named, so a test without "stk" in its list gets no STK
        // button and the manual wording of the code request.
        return std::make_unique<SplitTenderDialog>(total, "KES", false, setup(on, phone));
    }
    // The next prompt is sent from the number given and paid with the receipt given.
    void stkConfirms(const QString& reference, const QString& enteredPhone = QString())
    {
        // Both calls only prepare the next prompt, so they must come before the click that opens
        // it. The click returns after the prompt has been answered.
        mpesa->payWith(reference);
        mpesa->answerNextPrompt(enteredPhone);
    }

private slots:
    void initTestCase() { IconFont::init(); }
    void init()
    {
        t = std::make_unique<TempStore>();
        // The store has to be open before the client and the gateway are built on it.
        QVERIFY(t->open());
        api = std::make_unique<ApiClient>(&t->store());
        gateway = std::make_unique<IntegrationGateway>(&t->store(), api.get());
        mpesa = std::make_unique<MpesaPromptStandIn>();
        // Started last, because it needs both the open store and the gateway whose charges it is
        // to answer.
        QVERIFY(mpesa->start(t->store(), *gateway));
    }
    void cleanup()
    {
        QTest::qWait(30); // nothing left modal or armed for the next test
        // The gateway goes first, as it was given both the client and the store, and the store
        // goes last, after everything that points to it.
        gateway.reset();
        mpesa.reset();
        api.reset();
        t.reset();
    }

    void startingAmounts_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<double>("total");
        QTest::addColumn<QList<double>>("amounts"); // cash, M-Pesa, card, bank
        QTest::addColumn<QString>("shownLegs");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("canConfirm");
        QTest::addColumn<QString>("totalText");
        const QStringList all{"cash", "manual", "card", "bank"};
        // Cash starts with half the total rounded down to a whole unit and M-Pesa takes the rest:
        // half of 1,001 is 500.50, so 500 and 501.
        QTest::newRow("cash and M-Pesa share 1,001")
            << all << 1001.0 << QList<double>{500, 501, 0, 0} << "Cash Mpesa Card Bank" << kMobileText << false
            << "KES 1,001.00";
        // Half is 500.25; cash gets 500 and the odd 50 cents go to M-Pesa, so the two still add up
        // to the total.
        QTest::newRow("half of an odd total in cents")
            << all << 1000.5 << QList<double>{500, 500.5, 0, 0} << "Cash Mpesa Card Bank" << kMobileText << false
            << "KES 1,000.50";
        // Without cash and M-Pesa the whole total starts on one leg: card if it is offered,
        // otherwise bank. With nothing more to ask for, the sale can be confirmed at once.
        QTest::newRow("only card") << QStringList{"card"} << 1001.0 << QList<double>{0, 0, 1001, 0} << "Card"
                                   << kExactText << true << "KES 1,001.00";
        QTest::newRow("only bank") << QStringList{"bank"} << 250.0 << QList<double>{0, 0, 0, 250} << "Bank"
                                   << kExactText << true << "KES 250.00";
        QTest::newRow("card before bank") << QStringList{"card", "bank"} << 250.0 << QList<double>{0, 0, 250, 0}
                                          << "Card Bank" << kExactText << true << "KES 250.00";
        // Cash is shared with M-Pesa alone. When M-Pesa is off, cash starts with the full total
        // and card with 0.
        QTest::newRow("cash without M-Pesa") << QStringList{"cash", "card"} << 1001.0 << QList<double>{1001, 0, 0, 0}
                                             << "Cash Card" << kExactText << true << "KES 1,001.00";
        QTest::newRow("M-Pesa alone") << QStringList{"manual"} << 640.0 << QList<double>{0, 640, 0, 0} << "Mpesa"
                                      << kMobileText << false << "KES 640.00";
        // STK without the manual method is enough to show the M-Pesa leg and give it its half.
        QTest::newRow("STK counts as M-Pesa") << QStringList{"cash", "stk"} << 300.0 << QList<double>{150, 150, 0, 0}
                                              << "Cash Mpesa" << kMobileText << false << "KES 300.00";
    }
    void startingAmounts()
    {
        QFETCH(QStringList, on);
        QFETCH(double, total);
        QFETCH(QList<double>, amounts);
        QFETCH(QString, shownLegs);
        auto d = dialog(total, QString(), on);
        // A child widget counts as visible once its window is shown, so the checks below would
        // fail on a dialog that was only built.
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        const char* names[] = {"Cash", "Mpesa", "Card", "Bank"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(box(*d, names[i])->value(), amounts[i]);
            // Reads the amount of hidden legs too: a leg that is not offered must stand at 0, or
            // it would count unseen.
            QCOMPARE(box(*d, names[i])->isVisible(), shownLegs.split(' ').contains(QLatin1String(names[i])));
        }
        QCOMPARE(mobileOf(*d)->isVisible(), shownLegs.contains("Mpesa"));
        QCOMPARE(codeOf(*d)->isVisible(), shownLegs.contains("Mpesa"));
        QCOMPARE(stkOf(*d) != nullptr, on.contains("stk"));
        QTEST(statusOf(*d)->text(), "status");
        QTEST(okOf(*d)->isEnabled(), "canConfirm");
        QTEST(d->findChild<QLabel*>("SplitTotalDue")->text(), "totalText");
    }

    // The rows follow the order of the checks, in which the first failing one sets the text:
    // non-cash over the total, shortfall, mobile number, code. Change or an exact match is
    // reported when none of them fails.
    void statusRows_data()
    {
        QTest::addColumn<QList<double>>("amounts"); // cash, M-Pesa, card, bank on a total of 1,000
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("canConfirm");
        const QString refused = "Non-cash tenders (M-Pesa + Card + Bank) cannot exceed Total Due.";
        // 600 + 500 is 1,100 without any cash. Change can be given from cash alone, so an excess
        // of the other legs is refused even with a valid number and code.
        QTest::newRow("non-cash over the total, no cash") << QList<double>{0, 600, 500, 0} << "0712345678"
                                                          << "QHX7Y2K9LM" << refused << kRefusedStyle << false;
        QTest::newRow("non-cash one cent over") << QList<double>{0, 0, 1000.01, 0} << ""
                                                << "" << refused << kRefusedStyle << false;
        QTest::newRow("short") << QList<double>{300, 0, 500, 0} << ""
                               << ""
                               << "Remaining balance still needed: KES 200.00" << kRefusedStyle << false;
        // 499.99 + 500 leaves exactly one cent. Amounts compared as raw doubles could lose or
        // invent such a difference, which is why the sums are in whole cents.
        QTest::newRow("one cent short") << QList<double>{499.99, 0, 500, 0} << ""
                                        << ""
                                        << "Remaining balance still needed: KES 0.01" << kRefusedStyle << false;
        // The number is missing as well, but the 700.00 still needed is reported first.
        QTest::newRow("shortfall before the number")
            << QList<double>{0, 300, 0, 0} << ""
            << ""
            << "Remaining balance still needed: KES 700.00" << kRefusedStyle << false;
        // Eight digits are too few. The valid code does not help, because the number is asked for
        // first.
        QTest::newRow("M-Pesa without a number") << QList<double>{500, 500, 0, 0} << "0712 3456"
                                                 << "QHX7Y2K9LM" << kMobileText << kMissingStyle << false;
        QTest::newRow("M-Pesa without a code") << QList<double>{500, 500, 0, 0} << "0712345678"
                                               << "" << kManualCodeText << kMissingStyle << false;
        // Six characters are long enough, but a code without a digit is not accepted.
        QTest::newRow("code of letters only") << QList<double>{500, 500, 0, 0} << "0712345678"
                                              << "QHXYZK" << kManualCodeText << kMissingStyle << false;
        // A number without its leading 0 passes with nine digits, and a code in small letters
        // counts as valid.
        QTest::newRow("nine-digit number and a code") << QList<double>{500, 500, 0, 0} << "712345678"
                                                      << "qhx7y2k9lm" << kExactText << kReadyStyle << true;
        // 700 + 500 is 1,200 on a total of 1,000. The extra 200 is covered by cash, so it becomes
        // change and not an error.
        QTest::newRow("change from cash") << QList<double>{700, 0, 500, 0} << ""
                                          << ""
                                          << QString::fromUtf8("\u2713 Balanced \u2014 Cash Change to Give Customer: "
                                                               "KES 200.00")
                                          << kReadyStyle << true;
        QTest::newRow("one cent of change") << QList<double>{500.01, 0, 500, 0} << ""
                                            << ""
                                            << QString::fromUtf8("\u2713 Balanced \u2014 Cash Change to Give "
                                                                 "Customer: KES 0.01")
                                            << kReadyStyle << true;
        // 100 + 500 + 400 meets the total. With the M-Pesa leg at 0, the empty number and code are
        // not looked at.
        QTest::newRow("no M-Pesa needs no number") << QList<double>{100, 0, 500, 400} << ""
                                                   << "" << kExactText << kReadyStyle << true;
    }
    void statusRows()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QString, mobile);
        QFETCH(QString, code);
        auto d = dialog(1000);
        setAmounts(*d, amounts[0], amounts[1], amounts[2], amounts[3]);
        mobileOf(*d)->setText(mobile);
        codeOf(*d)->setText(code);
        QTEST(statusOf(*d)->text(), "status");
        QTEST(statusOf(*d)->styleSheet(), "style");
        QTEST(okOf(*d)->isEnabled(), "canConfirm");
        // The button and canConfirm() must agree, since other tests ask the method without looking
        // at the button.
        QTEST(d->canConfirm(), "canConfirm");
    }

    // What the checkout stores as "split_tenders", "cash_tendered" and "change_due".
    void cashWithCardGivesChange()
    {
        QWidget page;
        // Armed before prompt(), which blocks until the handler's click on the confirm button
        // closes the dialog.
        whenModalShows<SplitTenderDialog>([](SplitTenderDialog* d) {
            setAmounts(*d, 700, 0, 500, 0);
            okOf(*d)->click();
        });
        SplitTenderDialog::Outcome out;
        QVERIFY(SplitTenderDialog::prompt(&page, 1000, "KES", false, setup({"cash", "manual", "card", "bank"}), &out,
                                          nullptr));
        // Card covers 500, so 500 of the 700 in cash is applied and the tenders add up to the
        // total of 1,000. What was handed over and the change travel separately.
        QCOMPARE(out.tenders,
                 (QJsonArray{QJsonObject{{"method", "Cash"}, {"amount", 500.0}},
                             QJsonObject{{"method", "Card"}, {"amount", 500.0}}}));
        QCOMPARE(out.tendered, 700.0);
        QCOMPARE(out.change, 200.0);
        // There is no M-Pesa leg, so there is no number to give the page.
        QVERIFY(out.phoneForPage.isEmpty());
        QVERIFY(page.findChildren<SplitTenderDialog*>().isEmpty());
    }

    void everyLegInOrder()
    {
        // The number comes from the page with spaces around and inside it, and the tender must
        // still carry it as 254712345678.
        auto d = dialog(1000, " 0712 345 678 ");
        setAmounts(*d, 100, 300, 200, 400);
        // Spaces, the dash and small letters are all cleaned away, so the stored reference can be
        // compared with the receipt code as it is issued.
        codeOf(*d)->setText(" qhx7-y2k9 lm ");
        QVERIFY(d->canConfirm());
        const SplitTenderDialog::Outcome out = d->outcome();
        // Compared as a whole array, so the order of the legs is fixed too, as are the method
        // names that the sale stores.
        QCOMPARE(out.tenders,
                 (QJsonArray{QJsonObject{{"method", "Cash"}, {"amount", 100.0}},
                             QJsonObject{{"method", "M-Pesa Manual"},
                                         {"amount", 300.0},
                                         {"phone", "254712345678"},
                                         {"reference", "QHX7Y2K9LM"}},
                             QJsonObject{{"method", "Card"}, {"amount", 200.0}},
                             QJsonObject{{"method", "Bank Transfer"}, {"amount", 400.0}}}));
        // The page's field already held a number: it is not written back.
        QVERIFY(out.phoneForPage.isEmpty());
    }

    void legsUnderHalfACentLeftOut_data()
    {
        QTest::addColumn<double>("card");
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("cashApplied");
        // 0.004 rounds to no cents: the leg disappears and cash covers the full 100.
        QTest::newRow("0.004") << 0.004 << false << 100.0;
        // 0.006 rounds to one cent: the card leg is stored as 0.01 and the cash applied drops to
        // 99.99, so the tenders still add up to 100.
        QTest::newRow("0.006") << 0.006 << true << 99.99;
    }
    void legsUnderHalfACentLeftOut()
    {
        QFETCH(double, card);
        QFETCH(bool, present);
        QFETCH(double, cashApplied);
        auto d = dialog(100);
        setAmounts(*d, 100, 0, card, 0);
        QVERIFY(d->canConfirm());
        const QJsonArray tenders = d->outcome().tenders;
        QCOMPARE(legOf(tenders, "Card").isEmpty(), !present);
        if (present)
            QCOMPARE(legOf(tenders, "Card").value("amount").toDouble(), 0.01);
        QCOMPARE(legOf(tenders, "Cash").value("amount").toDouble(), cashApplied);
    }

    void mpesaNumberWrittenBackOnlyToAnEmptyField_data()
    {
        QTest::addColumn<QString>("pagePhone");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("writeBack");
        // The page gets the number as typed, trimmed at the ends but with its inner spaces, while
        // the tender carries the international form.
        QTest::newRow("page field empty") << ""
                                          << " 0712 345 678 "
                                          << "0712 345 678";
        // The typed number goes into the tender, but the different number already on the page is
        // left alone.
        QTest::newRow("page field filled") << "0799000111"
                                           << "0712345678"
                                           << "";
    }
    void mpesaNumberWrittenBackOnlyToAnEmptyField()
    {
        QFETCH(QString, pagePhone);
        QFETCH(QString, typed);
        auto d = dialog(1000, pagePhone);
        mobileOf(*d)->setText(typed);
        codeOf(*d)->setText("QHX7Y2K9LM");
        QVERIFY(d->canConfirm());
        QTEST(d->outcome().phoneForPage, "writeBack");
        QCOMPARE(legOf(d->outcome().tenders, "M-Pesa Manual").value("phone").toString(),
                 QStringLiteral("254712345678"));
    }

    void remainderButtons()
    {
        auto d = dialog(1000);
        setAmounts(*d, 300, 0, 200, 0);
        // The remainder is the total less the other legs: 1,000 - 300 - 200 = 500. What the leg
        // held before does not count.
        remainderOf(*d, "mpesa")->click();
        QCOMPARE(box(*d, "Mpesa")->value(), 500.0);
        box(*d, "Mpesa")->setValue(900);
        // Cash 300 and M-Pesa 900 already exceed the total by 200, so the card leg is emptied and
        // does not turn negative.
        remainderOf(*d, "card")->click();
        QCOMPARE(box(*d, "Card")->value(), 0.0); // never below 0
        // 1,000 - 0.01 - 333.33 must come out as exactly 666.66, so that the status below reads as
        // an exact match and not as a cent off.
        setAmounts(*d, 0.01, 0, 0, 333.33);
        remainderOf(*d, "card")->click();
        QCOMPARE(box(*d, "Card")->value(), 666.66);
        QCOMPARE(statusOf(*d)->text(), kExactText);
    }

    void stkConfirmedLegIsLocked()
    {
        auto d = dialog(1001, QString(), {"cash", "stk", "manual", "card"});
        QCOMPARE(statusOf(*d)->text(), kMobileText);
        mobileOf(*d)->setText("0712345678");
        QCOMPARE(statusOf(*d)->text(), kStkCodeText);
        // The number entered in the prompt differs from the one in the dialog. The one that paid
        // has to win, and it is checked in the field and in the tender.
        stkConfirms("QHX7Y2K9LM", "0722 000 111");
        stkOf(*d)->click();
        QCOMPARE(mpesa->charges(), 1);
        // The charge is sent in cents: the M-Pesa half of 1,001 is 501, so 50100.
        QCOMPARE(mpesa->lastCharge().value("amount").toInteger(), 50100);
        QCOMPARE(mobileOf(*d)->text(), QStringLiteral("0722 000 111"));
        QCOMPARE(codeOf(*d)->text(), QStringLiteral("QHX7Y2K9LM"));
        QVERIFY(d->stkConfirmed());
        QCOMPARE(statusOf(*d)->text(), kExactText);
        QCOMPARE(legOf(d->outcome().tenders, "M-Pesa"),
                 (QJsonObject{
                     {"method", "M-Pesa"}, {"amount", 501.0}, {"phone", "254722000111"}, {"reference", "QHX7Y2K9LM"}}));
        QCOMPARE(d->heldStkPayment().reference, QStringLiteral("QHX7Y2K9LM"));
        QCOMPARE(d->heldStkPayment().amount, 501.0);

        // The paid amount stays: no typing, no Remainder, no second prompt.
        QDoubleSpinBox* paid = box(*d, "Mpesa");
        QVERIFY(paid->isReadOnly());
        QVERIFY(!remainderOf(*d, "mpesa")->isEnabled());
        QVERIFY(!stkOf(*d)->isEnabled());
        // A read-only box must not be changed by the arrow keys either, as that would part the leg
        // from the sum really paid.
        paid->setFocus();
        QTest::keyClick(paid, Qt::Key_Up);
        QCOMPARE(paid->value(), 501.0);
        // Called directly, past the disabled button: the method itself has to refuse a second
        // charge, and the count stays at 1.
        d->promptStk();
        QCOMPARE(mpesa->charges(), 1);

        // Editing the code makes it a typed code again, which must then be valid.
        codeOf(*d)->setText("ABC");
        QVERIFY(!d->stkConfirmed());
        QCOMPARE(statusOf(*d)->text(), kStkCodeText);
        QVERIFY(!okOf(*d)->isEnabled());
        // A valid code of another payment turns the leg into a manual one, but the amount stays
        // locked because the confirmed payment is still held.
        codeOf(*d)->setText("RKT55AB901");
        QCOMPARE(legOf(d->outcome().tenders, "M-Pesa Manual").value("reference").toString(),
                 QStringLiteral("RKT55AB901"));
        QVERIFY(legOf(d->outcome().tenders, "M-Pesa").isEmpty());
        QCOMPARE(paid->value(), 501.0);
        // Typing the held reference again restores the confirmed leg without a new prompt.
        codeOf(*d)->setText("QHX7Y2K9LM");
        QCOMPARE(legOf(d->outcome().tenders, "M-Pesa").value("method").toString(), QStringLiteral("M-Pesa"));
    }

    // A code typed into the prompt is the SMS read out: the leg stays manual and its amount free.
    void codeTypedIntoThePromptStaysManual()
    {
        auto d = dialog(1001, QString(), {"cash", "stk", "manual"});
        whenModalShows<MpesaPromptDialog>([](MpesaPromptDialog* prompt) {
            prompt->findChild<QLineEdit*>("MpesaPromptPhone")->setText("0722 000 111");
            // The inner handler is armed inside the outer one, before recordManualCode() opens the
            // input box that blocks it.
            whenModalShows<QInputDialog>([](QInputDialog* box) {
                box->setTextValue("rkt5-5ab 901");
                box->accept();
            });
            prompt->recordManualCode();
        });
        stkOf(*d)->click();
        // Nothing was charged, so nothing is held: the amount can still be edited and a real
        // prompt can still be sent.
        QCOMPARE(mpesa->charges(), 0);
        QVERIFY(!d->heldStkPayment().isHeld());
        QVERIFY(!d->stkConfirmed());
        QVERIFY(!box(*d, "Mpesa")->isReadOnly());
        QVERIFY(stkOf(*d)->isEnabled());
        QCOMPARE(mobileOf(*d)->text(), QStringLiteral("0722 000 111"));
        QCOMPARE(legOf(d->outcome().tenders, "M-Pesa Manual"),
                 (QJsonObject{{"method", "M-Pesa Manual"},
                              {"amount", 501.0},
                              {"phone", "254722000111"},
                              {"reference", "RKT55AB901"}}));
    }

    void stkPromptThatGivesNothingChangesNothing_data()
    {
        QTest::addColumn<bool>("declines");
        QTest::addColumn<double>("amount");
        QTest::addColumn<int>("prompts");
        // The charge is sent once and refused. The other number entered in the prompt must not
        // replace the one in the dialog.
        QTest::newRow("declined") << true << 501.0 << 1;
        // 0.004 is less than half a cent and counts as no amount, so no prompt opens and nothing
        // is charged.
        QTest::newRow("no M-Pesa amount") << false << 0.004 << 0;
    }
    void stkPromptThatGivesNothingChangesNothing()
    {
        QFETCH(bool, declines);
        QFETCH(double, amount);
        QFETCH(int, prompts);
        auto d = dialog(1001, "0712345678", {"cash", "stk"});
        box(*d, "Mpesa")->setValue(amount);
        // Set for both rows, so a charge sent by mistake would succeed and show up in the checks
        // below.
        mpesa->payWith("QHX7Y2K9LM");
        if (declines) {
            mpesa->decline();
            mpesa->answerNextPrompt("0799999999");
        }
        stkOf(*d)->click();
        QCOMPARE(mpesa->charges(), prompts);
        QVERIFY(!d->stkConfirmed());
        QVERIFY(!d->heldStkPayment().isHeld());
        QVERIFY(!box(*d, "Mpesa")->isReadOnly());
        QVERIFY(stkOf(*d)->isEnabled());
        QCOMPARE(mobileOf(*d)->text(), QStringLiteral("0712345678"));
        QVERIFY(codeOf(*d)->text().isEmpty());
    }

    void cancelWithAConfirmedPaymentAsks_data()
    {
        QTest::addColumn<bool>("confirmedFirst");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        // The armed answer is No, so a question that came up wrongly would keep the dialog open
        // and fail the row.
        QTest::newRow("nothing confirmed: closes at once") << false << int(QMessageBox::No) << true;
        QTest::newRow("confirmed, kept open") << true << int(QMessageBox::No) << false;
        QTest::newRow("confirmed, closed anyway") << true << int(QMessageBox::Yes) << true;
    }
    void cancelWithAConfirmedPaymentAsks()
    {
        QFETCH(bool, confirmedFirst);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        auto d = dialog(1000, "0712345678", {"cash", "stk"});
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        if (confirmedFirst) {
            // Uses the starting split: half of 1,000 is the 500.00 that the question names later.
            stkConfirms("QHX7Y2K9LM");
            stkOf(*d)->click();
        }
        QString asked;
        answerQuestion(d.get(), QMessageBox::StandardButton(answer), &asked);
        // Escape takes the dialog's ordinary way of rejecting, so the question guards the keyboard
        // as well as a button.
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QCOMPARE(!d->isVisible(), closed);
        // Holds for the dialog kept open too: Rejected is 0, the result a dialog has before it is
        // finished.
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QCOMPARE(asked.isEmpty(), !confirmedFirst);
        if (confirmedFirst)
            QCOMPARE(asked,
                     QStringLiteral("The customer has already paid KES 500.00 by M-Pesa (reference QHX7Y2K9LM) "
                                    "for this sale.\n\nClose the split tender anyway? The confirmed payment "
                                    "stays with this sale and is offered again when you complete it."));
    }

    void cancelledPromptStillHandsBackThePayment()
    {
        QWidget page;
        stkConfirms("QHX7Y2K9LM", "0712345678");
        QString asked;
        whenModalShows<SplitTenderDialog>([&asked](SplitTenderDialog* d) {
            stkOf(*d)->click();
            // Armed before reject(), which raises the question because a payment was confirmed
            // just above.
            answerQuestion(d, QMessageBox::Yes, &asked);
            d->reject();
        });
        SplitTenderDialog::Outcome out;
        out.tendered = -1;
        SplitTenderDialog::StkPayment held;
        QVERIFY(!SplitTenderDialog::prompt(&page, 1000, "KES", true, setup({"cash", "stk"}), &out, &held));
        // The -1 set beforehand survives, so a page cannot take a cancelled split for a finished
        // one.
        QCOMPARE(out.tendered, -1.0); // nothing written on cancel
        // The payment comes back although prompt() returned false. The page needs reference,
        // amount and number to offer it again, or the customer's money would be lost sight of.
        QCOMPARE(held.reference, QStringLiteral("QHX7Y2K9LM"));
        QCOMPARE(held.amount, 500.0);
        QCOMPARE(held.phone, QStringLiteral("0712345678"));
        QVERIFY(!asked.isEmpty());
    }

    void heldPaymentStartsTheRetry_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QList<double>>("amounts");
        // The held 400 fixes the M-Pesa leg, and the remaining 600 goes to cash.
        QTest::newRow("rest in cash") << QStringList{"cash", "stk", "card"} << QList<double>{600, 400, 0, 0};
        // Neither M-Pesa method is on, yet the paid 400 keeps its leg. Without cash, the rest goes
        // to card ahead of bank.
        QTest::newRow("rest on card") << QStringList{"card", "bank"} << QList<double>{0, 400, 600, 0};
    }
    void heldPaymentStartsTheRetry()
    {
        QFETCH(QStringList, on);
        QFETCH(QList<double>, amounts);
        SplitTenderDialog::Setup s = setup(on);
        // The reference carries spaces on purpose: it must be trimmed, or it would not match the
        // code field and the leg would not count as confirmed.
        s.held = {" QHX7Y2K9LM ", 400, "0712345678"};
        SplitTenderDialog d(1000, "KES", false, s);
        const char* names[] = {"Cash", "Mpesa", "Card", "Bank"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(box(d, names[i])->value(), amounts[i]);
        QVERIFY(box(d, "Mpesa")->isReadOnly());
        QVERIFY(d.stkConfirmed());
        QCOMPARE(statusOf(d)->text(), kExactText);
        QCOMPARE(legOf(d.outcome().tenders, "M-Pesa").value("reference").toString(), QStringLiteral("QHX7Y2K9LM"));
        // The retry uses the payment already made, so the customer is not charged again.
        QCOMPARE(mpesa->charges(), 0);
    }

    void numberReadWithTheBusinessCountry()
    {
        // Saved to the store before fromServices() is called, because country, name and email are
        // read from there.
        TenantConfig tz = t->store().tenantConfig();
        tz.country_code = "TZ";
        tz.name = "Duka la Arusha";
        tz.email = " shop@duka.example ";
        QVERIFY(t->store().saveTenantConfig(tz));
        SplitTenderDialog::Setup s =
            SplitTenderDialog::Setup::fromServices(&t->whole(), gateway.get(), " 0712345678 ", true, "no-at-sign");
        QCOMPARE(s.countryCode, QStringLiteral("TZ"));
        QCOMPARE(s.tenantName, QStringLiteral("Duka la Arusha"));
        QCOMPARE(s.payerEmail, QStringLiteral("shop@duka.example"));
        QCOMPARE(s.customerPhone, QStringLiteral("0712345678"));
        SplitTenderDialog d(1000, "TZS", false, s);
        // The starting split and the number from the setup are enough, so a code is all that is
        // missing before the sale can be confirmed.
        codeOf(d)->setText("QHX7Y2K9LM");
        QVERIFY(d.canConfirm());
        // The same local number that gives 254712345678 elsewhere gets 255 here, so the prefix
        // follows the business's country.
        QCOMPARE(legOf(d.outcome().tenders, "M-Pesa Manual").value("phone").toString(), QStringLiteral("255712345678"));

        QCOMPARE(SplitTenderDialog::Setup::fromServices(&t->whole(), gateway.get(), "", true, " mama@example.com ")
                     .payerEmail,
                 QStringLiteral("mama@example.com"));
        // The customer's address is valid, but with the flag off it is passed over for the
        // business's.
        QCOMPARE(SplitTenderDialog::Setup::fromServices(&t->whole(), gateway.get(), "", false, "mama@example.com")
                     .payerEmail,
                 QStringLiteral("shop@duka.example"));
    }

    void withoutAGatewayTheDefaultsHold()
    {
        // Store and gateway may both be null: the page still gets cash, manual M-Pesa, card and
        // bank, with Kenya as the country.
        SplitTenderDialog::Setup s = SplitTenderDialog::Setup::fromServices(nullptr, nullptr, "", false, "");
        QVERIFY(s.methods.cash && s.methods.mpesaManual && s.methods.card && s.methods.bankTransfer);
        QVERIFY(!s.stkAvailable);
        QCOMPARE(s.countryCode, QStringLiteral("KE"));
        // A configured STK method still needs a verified gateway before it is offered (this test's
        // own gateway is the verified stand-in's).
        TempStore other;
        QVERIFY(other.open());
        IntegrationGateway unverified(&other.store(), nullptr);
        PosPaymentMethodsConfig config = unverified.loadPosPaymentMethodsConfig();
        // STK is switched on and saved, so what keeps it from being offered below is the gateway's
        // missing verification.
        config.mpesaStk = true;
        unverified.savePosPaymentMethodsConfig(config);
        QVERIFY(!SplitTenderDialog::Setup::fromServices(&other.whole(), &unverified, "", false, "").stkAvailable);
        // With the verified gateway the offer follows the saved switch, whichever way it is set.
        QVERIFY(SplitTenderDialog::Setup::fromServices(&t->whole(), gateway.get(), "", false, "").stkAvailable
                == gateway->loadPosPaymentMethodsConfig().mpesaStk);
    }

    // As a cashier sees it; saved as PNG files when ZUVENIKA_SHOTS_OUT names a folder.
    void dialogAsShown_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<bool>("ready");
        // The starting split gives M-Pesa 501 without a number, so the picture shows the request
        // for it and a disabled button.
        QTest::newRow("mpesa-number-missing") << QStringList{"cash", "stk", "manual", "card", "bank"} << false;
        QTest::newRow("balanced-with-change") << QStringList{"cash", "manual", "card", "bank"} << true;
    }
    void dialogAsShown()
    {
        QFETCH(QStringList, on);
        QFETCH(bool, ready);
        Theme::apply(*qApp, false);
        SplitTenderDialog d(1001, "KES", true, setup(on));
        if (ready) {
            // 1,200 in cash and 1 on card against 1,001 leave 200 in change.
            setAmounts(d, 1200, 0, 1, 0);
        }
        // The doubled ampersand is how Qt writes a literal one in a button text; a single one
        // would mark a shortcut key.
        QCOMPARE(okOf(d)->text(), QStringLiteral("Complete && Print Receipt"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(100);
        QCOMPARE(okOf(d)->isEnabled(), ready);
        const QImage shot = grabAsShown(&d);
        QCOMPARE(firstCutControl(&d), QString());
        QVERIFY(!shot.isNull());
        QVERIFY(d.width() >= 530);
        // The row's tag becomes part of the file name, so the two pictures do not overwrite each
        // other.
        QVERIFY(saveShotIfAsked(shot, QStringLiteral("split-tender-%1.png").arg(QTest::currentDataTag())));
    }
};

ZUVENIKA_TEST_MAIN(TstSplitTender)
#include "tst_splittender.moc"
