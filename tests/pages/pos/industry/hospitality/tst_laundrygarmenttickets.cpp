// The laundry desk of the sale screen on the real page and store: a tag taken in with its
// deposit, hung ready and collected with the balance paid the way the form says. A step the store
// refuses says so and leaves the table as it was.
#include "../CounterDeskSteps.h"
#include "TestRegistry.h"

#include "store/VaultFaces.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/LaundryGarmentTicket.h"
#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kLaundry = QStringLiteral("Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)");
const QString kLaundryKey = QStringLiteral("laundry_garment_tickets_") + PosFixture::kTenant;

QLabel* balanceLine(QDialog* d)
{
    for (QLabel* l : d->findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Balance Due on Pickup: ")))
            return l;
    return nullptr;
}

void inLaundry(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kLaundry, act, [&f] { f.page().openLaundryGarmentTicketsDialog(); });
}

// A drop-off as typed at the counter, the total and deposit in the two money boxes.
void typeTicket(QDialog* d, double total, double deposit)
{
    inputShowing(d, "Customer Full Name")->setText(QStringLiteral(" Njeri Wambui "));
    inputShowing(d, "e.g. 2pc Suit, 3 Shirts & Silk Dress")->setText(QStringLiteral("2pc Suit & Silk Dress"));
    inputs<QDoubleSpinBox>(d)[0]->setValue(total);
    inputs<QDoubleSpinBox>(d)[1]->setValue(deposit);
}

} // namespace

class TstLaundryGarmentTickets : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    // The line under the form is what the customer will owe at pickup, as the two amounts change,
    // never below nothing.
    void theBalanceDueFollowsTheAmounts()
    {
        PosFixture f;
        QVERIFY(f.open());
        inLaundry(f, [&](QDialog* d) {
            QCOMPARE(balanceLine(d)->text(), QStringLiteral("Balance Due on Pickup: KES 1,300"));
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->prefix(), QStringLiteral("KES "));
            QCOMPARE(inputs<QDoubleSpinBox>(d)[0]->decimals(), 0);
            inputs<QDoubleSpinBox>(d)[0]->setValue(12500);
            QCOMPARE(balanceLine(d)->text(), QStringLiteral("Balance Due on Pickup: KES 12,000"));
            inputs<QDoubleSpinBox>(d)[1]->setValue(20000);
            QCOMPARE(balanceLine(d)->text(), QStringLiteral("Balance Due on Pickup: KES 0"));
        });
    }

    // A tag through its three steps: the deposit receipted at drop-off when there is one, hung
    // ready with no receipt, collected with the balance receipted the way asked at the click, the
    // prompt opening on the way the deposit was paid (paid from the deposit held when the deposit
    // paid it all, and then nothing is asked: the deposit is earned then); each toast names the
    // stored step.
    void aTagIsHungAndCollected_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("mode"); // answered at the pickup
        QTest::addColumn<QString>("receiptMethod");
        QTest::addColumn<QString>("shownDeposit");
        QTest::addColumn<QStringList>("asked"); // the prompt's title, label and the way it opened on
        QTest::newRow("deposit, balance in cash")
            << 500.0 << "Cash" << "Cash" << "500"
            << QStringList{"Collect & Pay \u2014 LND-TAG-0001",
                           "Balance due on pickup KES 1,300.00 (Njeri Wambui), paid by:", "M-Pesa"};
        QTest::newRow("no deposit, balance by card")
            << 0.0 << "Card" << "Card" << "0"
            << QStringList{"Collect & Pay \u2014 LND-TAG-0001",
                           "Balance due on pickup KES 1,800.00 (Njeri Wambui), paid by:", "M-Pesa"};
        QTest::newRow("paid in full at drop-off") << 1800.0 << "Cash" << "Deposit" << "1,800" << QStringList();
    }
    void aTagIsHungAndCollected()
    {
        QFETCH(double, deposit);
        QFETCH(QString, mode);
        QFETCH(QString, receiptMethod);
        QFETCH(QString, shownDeposit);
        QFETCH(QStringList, asked);
        PosFixture f;
        QVERIFY(f.open());
        inLaundry(f, [&](QDialog* d) {
            typeTicket(d, 1800, deposit);
            const QStringList intake = press(d);
            const LaundryGarmentTicket first =
                faceOf<HospitalityVault>(f.whole()).getLaundryGarmentTickets(PosFixture::kTenant).at(0);
            QCOMPARE(intake, (QStringList{"Garment Tag Issued \u2014 LND-TAG-0001",
                                          deposit > 0 ? "Rack RACK-A12 \u00B7 " + first.receipt_doc_number + receiptNotPrinted()
                                                      : QStringLiteral("Rack RACK-A12")}));
            QCOMPARE(first.receipt_doc_number.isEmpty(), deposit <= 0);
            QCOMPARE(inputShowing(d, "Customer Full Name")->text(), QString());
            QCOMPARE(inputShowing(d, "Rack / Shelf (e.g. RACK-A12)")->text(), QStringLiteral("RACK-A12"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Njeri Wambui\n3 pcs: 2pc Suit & Silk Dress"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 1,800\nDep: KES ") + shownDeposit);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Hang Ready"});
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Hang Ready")),
                     (QStringList{"Laundry Tag LND-TAG-0001 \u2192 Ready on rack", "RACK-A12"}));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Collect & Pay"});
            // The form's list is for the next drop-off: the pickup asks.
            inputs<QComboBox>(d)[0]->setCurrentText(QStringLiteral("Card"));
            QStringList seen;
            answerPrompts({mode}, &seen);
            const QStringList pickup = pressRowReadToast(d, 0, 5, QStringLiteral("Collect & Pay"));
            QCOMPARE(seen, asked);
            const LaundryGarmentTicket done =
                faceOf<HospitalityVault>(f.whole()).getLaundryGarmentTickets(PosFixture::kTenant).at(0);
            QCOMPARE(pickup, (QStringList{"Laundry Tag LND-TAG-0001 \u2192 Collected",
                                          "Receipt " + done.receipt_doc_number + receiptNotPrinted()}));
            QVERIFY(done.receipt_doc_number != first.receipt_doc_number);
            QCOMPARE(documentNumbered(f, done.receipt_doc_number).payment_method, receiptMethod);
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Collected"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }

    // The store's refusals: under the step's title with the store's text, what was typed kept, the
    // table as it was filled and nothing stored.
    void refusedStepsChangeNothing_data()
    {
        QTest::addColumn<bool>("rowStep"); // the row's step on a record gone since the fill
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("tag without garments") << false
                                              << QStringList{"Laundry Intake Blocked",
                                                             "Enter customer name, garment items summary, and total "
                                                             "cleaning/alteration charge."};
        QTest::newRow("tag gone") << true << recordChangedToast();
    }
    void refusedStepsChangeNothing()
    {
        QFETCH(bool, rowStep);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        checkRefusedStepChangesNothing(f, kLaundryKey, QStringLiteral("Hang Ready"), rowStep, toast,
                                       [&f](const std::function<void(QDialog*)>& act) { inLaundry(f, act); });
    }
};

ZUVENIKA_TEST_MAIN(TstLaundryGarmentTickets)
#include "tst_laundrygarmenttickets.moc"
