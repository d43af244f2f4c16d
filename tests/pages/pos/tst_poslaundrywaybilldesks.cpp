// The laundry and cargo waybill desks of the sale screen on the real page and store: a tag taken
// in with its deposit, hung ready and collected with the balance paid the way the form says; a
// parcel charged on its chargeable weight, then arrived and collected. A step the store refuses
// says so and leaves the table as it was.
#include "TestRegistry.h"
#include "PosFixture.h"
#include "../industry/IndustryDialogDriver.h"

#include "store/families/industry/CargoParcelWaybill.h"
#include "store/families/industry/LaundryGarmentTicket.h"

#include <QLabel>
#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kLaundry = QStringLiteral("Laundry, Dry-Cleaning & Garment Alteration Tag & Rack Tracker (LND-TAG)");
const QString kWaybills = QStringLiteral("Courier & Inter-Town Cargo Parcel Waybills & Volumetric Weight (WB-CGO)");
const QString kLaundryKey = QStringLiteral("laundry_garment_tickets_") + PosFixture::kTenant;
const QString kWaybillKey = QStringLiteral("cargo_parcel_waybills_") + PosFixture::kTenant;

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

void inWaybills(PosFixture& f, const std::function<void(QDialog*)>& act)
{
    inDeskDialog(kWaybills, act, [&f] { f.page().openCargoParcelWaybillsDialog(); });
}

// A drop-off as typed at the counter, the total and deposit in the two money boxes.
void typeTicket(QDialog* d, double total, double deposit)
{
    inputShowing(d, "Customer Full Name")->setText(QStringLiteral(" Njeri Wambui "));
    inputShowing(d, "e.g. 2pc Suit, 3 Shirts & Silk Dress")->setText(QStringLiteral("2pc Suit & Silk Dress"));
    inputs<QDoubleSpinBox>(d)[0]->setValue(total);
    inputs<QDoubleSpinBox>(d)[1]->setValue(deposit);
}

FinancialDocument documentNumbered(PosFixture& f, const QString& number)
{
    for (const FinancialDocument& doc : f.store().getDocuments(PosFixture::kTenant, QStringLiteral("receipt")))
        if (doc.doc_number == number)
            return doc;
    return {};
}

} // namespace

class TstPosLaundryWaybillDesks : public QObject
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
    // ready with no receipt, collected with the balance receipted the way the form shows at the
    // click (paid from the deposit held when the deposit paid it all: the deposit is earned then);
    // each toast names the stored step.
    void aTagIsHungAndCollected_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<QString>("mode"); // chosen after the intake, before the pickup
        QTest::addColumn<QString>("receiptMethod");
        QTest::addColumn<QString>("shownDeposit");
        QTest::newRow("deposit, balance in cash") << 500.0 << "Cash" << "Cash" << "500";
        QTest::newRow("no deposit, balance by card") << 0.0 << "Card" << "Card" << "0";
        QTest::newRow("paid in full at drop-off") << 1800.0 << "Cash" << "Deposit" << "1,800";
    }
    void aTagIsHungAndCollected()
    {
        QFETCH(double, deposit);
        QFETCH(QString, mode);
        QFETCH(QString, receiptMethod);
        QFETCH(QString, shownDeposit);
        PosFixture f;
        QVERIFY(f.open());
        inLaundry(f, [&](QDialog* d) {
            typeTicket(d, 1800, deposit);
            const QStringList intake = press(d);
            const LaundryGarmentTicket first = f.store().getLaundryGarmentTickets(PosFixture::kTenant).at(0);
            QCOMPARE(intake, (QStringList{"Garment Tag Issued \u2014 LND-TAG-0001",
                                          deposit > 0 ? "Rack RACK-A12 \u00B7 " + first.receipt_doc_number
                                                      : QStringLiteral("Rack RACK-A12")}));
            QCOMPARE(first.receipt_doc_number.isEmpty(), deposit <= 0);
            QCOMPARE(inputShowing(d, "Customer Full Name")->text(), QString());
            QCOMPARE(inputShowing(d, "e.g. RACK-A12")->text(), QStringLiteral("RACK-A12"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Njeri Wambui\n3 pcs: 2pc Suit & Silk Dress"));
            QCOMPARE(cellText(t, 0, 3), QStringLiteral("KES 1,800\nDep: KES ") + shownDeposit);
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Hang Ready"});
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Hang Ready")),
                     (QStringList{"Laundry Tag LND-TAG-0001 \u2192 ready_on_rack", "RACK-A12"}));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList{"Collect & Pay"});
            inputs<QComboBox>(d)[0]->setCurrentText(mode);
            const QStringList pickup = pressRowReadToast(d, 0, 5, QStringLiteral("Collect & Pay"));
            const LaundryGarmentTicket done = f.store().getLaundryGarmentTickets(PosFixture::kTenant).at(0);
            QCOMPARE(pickup, (QStringList{"Laundry Tag LND-TAG-0001 \u2192 collected",
                                          "Receipt " + done.receipt_doc_number}));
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
        QTest::addColumn<int>("desk"); // 0 laundry, 1 waybills
        QTest::addColumn<bool>("rowStep"); // the row's step on a record gone since the fill
        QTest::addColumn<QStringList>("toast");
        QTest::newRow("tag without garments") << 0 << false
                                              << QStringList{"Laundry Intake Blocked",
                                                             "Enter customer name, garment items summary, and total "
                                                             "cleaning/alteration charge."};
        QTest::newRow("tag gone") << 0 << true << recordChangedToast();
        QTest::newRow("waybill without receiver") << 1 << false
                                                  << QStringList{"Waybill Blocked",
                                                                 "Enter parcel sender name and receiver name."};
        QTest::newRow("waybill gone") << 1 << true << recordChangedToast();
    }
    void refusedStepsChangeNothing()
    {
        QFETCH(int, desk);
        QFETCH(bool, rowStep);
        QFETCH(QStringList, toast);
        PosFixture f;
        QVERIFY(f.open());
        const QString key = desk == 0 ? kLaundryKey : kWaybillKey;
        const auto act = [&](QDialog* d) {
            QTableView* t = registerTable(d);
            QLineEdit* first = inputs<QLineEdit>(d)[0];
            if (rowStep) {
                first->setText(QStringLiteral("Njeri Wambui"));
                inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Kamau Otieno"));
                press(d);
                QVERIFY(f.store().setSecret(key, QStringLiteral("[]")));
                QCOMPARE(pressRowReadToast(d, 0, 5, desk == 0 ? QStringLiteral("Hang Ready") : QStringLiteral("Mark Arrived")),
                         toast);
                QVERIFY(newestToastIsWarningOn(d->window()));
                QCOMPARE(rowCount(t), 0); // filled again from the list as stored
                QCOMPARE(f.store().getSecret(key), QStringLiteral("[]"));
                return;
            }
            first->setText(QStringLiteral("Njeri Wambui"));
            QCOMPARE(press(d), toast);
            QVERIFY(newestToastIsWarningOn(d->window()));
            QCOMPARE(first->text(), QStringLiteral("Njeri Wambui"));
            QCOMPARE(rowCount(t), 0);
            QCOMPARE(f.store().getSecret(key), QString());
        };
        if (desk == 0)
            inLaundry(f, act);
        else
            inWaybills(f, act);
    }

    // The freight is charged on the greater of the weight and the cube's volumetric weight; the
    // parcel then arrives at its hub and is collected, each step named by its stored key.
    void aParcelIsChargedOnItsChargeableWeight_data()
    {
        QTest::addColumn<double>("cube");
        QTest::addColumn<QString>("weights");
        QTest::addColumn<QString>("chargeable");
        QTest::addColumn<QString>("freight");
        QTest::newRow("volumetric above actual") << 40.0 << "Act 5.0 kg \u00B7 Vol 12.8 kg" << "12.80 kg"
                                                 << "KES 1,686.00";
        QTest::newRow("actual above volumetric") << 5.0 << "Act 5.0 kg \u00B7 Vol 0.0 kg" << "5.00 kg"
                                                 << "KES 750.00";
    }
    void aParcelIsChargedOnItsChargeableWeight()
    {
        QFETCH(double, cube);
        QFETCH(QString, weights);
        QFETCH(QString, chargeable);
        QFETCH(QString, freight);
        PosFixture f;
        QVERIFY(f.open());
        inWaybills(f, [&](QDialog* d) {
            inputShowing(d, "Sender Name *")->setText(QStringLiteral("Baraka Traders"));
            inputShowing(d, "Receiver Name *")->setText(QStringLiteral(" Halima Said "));
            QCOMPARE(inputShowing(d, "Destination Hub")->text(), QStringLiteral("Mombasa Hub"));
            QDoubleSpinBox* side = nullptr;
            for (QDoubleSpinBox* box : inputs<QDoubleSpinBox>(d))
                if (box->prefix() == QLatin1String("Cube "))
                    side = box;
            side->setValue(cube);
            const QStringList dispatched = press(d);
            const CargoParcelWaybill w = f.store().getCargoParcelWaybills(PosFixture::kTenant).at(0);
            QCOMPARE(dispatched, (QStringList{"Waybill Dispatched \u2014 WB-CGO-0001", "Receipt " + w.receipt_doc_number}));
            QCOMPARE(documentNumbered(f, w.receipt_doc_number).payment_method, QStringLiteral("M-Pesa"));
            QCOMPARE(inputShowing(d, "Sender Name *")->text(), QString());
            QCOMPARE(inputShowing(d, "Destination Hub")->text(), QStringLiteral("Mombasa Hub"));
            QTableView* t = registerTable(d);
            QCOMPARE(cellText(t, 0, 1), QStringLiteral("Baraka Traders \u2192 Halima Said\n(Nairobi CBD \u2192 Mombasa Hub)"));
            QCOMPARE(cellText(t, 0, 2), weights);
            QCOMPARE(cellText(t, 0, 3), chargeable);
            QCOMPARE(cellText(t, 0, 4), freight);
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Mark Arrived")),
                     (QStringList{"WB-CGO-0001 \u2192 arrived_hub", "Halima Said"}));
            QCOMPARE(pressRowReadToast(d, 0, 5, QStringLiteral("Mark Collected")),
                     (QStringList{"WB-CGO-0001 \u2192 collected", "Halima Said"}));
            QCOMPARE(cellText(t, 0, 5), QStringLiteral("\u2713 Collected"));
            QCOMPARE(rowButtonTexts(t, 0, 5, false), QStringList());
        });
    }
};

ZUVENIKA_TEST_MAIN(TstPosLaundryWaybillDesks)
#include "tst_poslaundrywaybilldesks.moc"
