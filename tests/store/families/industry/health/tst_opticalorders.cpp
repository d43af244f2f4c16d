// Optical lab orders: opened within the PD range with the deposit (held between 0 and the price)
// receipted, dispensed once the lens check passed and the price is paid within 0.01, the balance
// receipted; dispensed once.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Takes eyewear orders through the health vault from opening to handover and checks the money at
// both ends: the deposit held, the balance still owed and the receipts posted for each. Every data
// row gets its own store from init, so the order number is OPT-LEN-0001 throughout. Refusals are
// checked against the raw stored list, the document count and the change signal, to show that
// nothing moved. The dispense tests open their order first, because the deposit held then decides
// what a payment may be.
class TstOpticalOrders : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Opens an order at the default price and PD with the given deposit. The call fills o in
    // place, so the caller gets the new id. On failure a blank order comes back, which is why a
    // caller can test the id for being empty.
    OpticalRefractionLabOrder opened(double deposit)
    {
        OpticalRefractionLabOrder o;
        o.patient_name = QStringLiteral("Amina Wekesa");
        o.deposit_paid = deposit;
        return faceOf<HealthVault>(t->whole()).openOpticalRefractionLabOrder("", o, "", nullptr, nullptr)
            ? o
            : OpticalRefractionLabOrder();
    }
    // Returns the order list as the raw stored text, so a comparison before and after notices a
    // change in any field.
    QString storedList() { return db().getSecret("optical_refraction_lab_orders_t1"); }

private slots:
    // Runs before each data row, so counters, documents and events start afresh. If the store does
    // not open, QTest skips the row's test body.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void openingChecksThePdAndHoldsTheDeposit_data()
    {
        QTest::addColumn<double>("pd");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<double>("held"); // the deposit stored; a receipt when above 0.01
        // Both ends of the PD range are allowed: 40 and 80 open an order, while 39.9 and 80.1 are
        // refused.
        QTest::newRow("PD 40") << 40.0 << 14500.0 << 6000.0 << true << 6000.0;
        QTest::newRow("PD 80") << 80.0 << 14500.0 << 6000.0 << true << 6000.0;
        QTest::newRow("PD 39.9") << 39.9 << 14500.0 << 6000.0 << false << 0.0;
        QTest::newRow("PD 80.1") << 80.1 << 14500.0 << 6000.0 << false << 0.0;
        QTest::newRow("a price of a cent") << 63.0 << 0.01 << 0.0 << false << 0.0;
        // One above the price is refused (tst_moneyowed).
        QTest::newRow("a deposit of the whole price") << 63.0 << 14500.0 << 14500.0 << true << 14500.0;
        // A negative deposit does not refuse the order; it is raised to 0, so nothing is held and
        // nothing is receipted.
        QTest::newRow("a negative deposit") << 63.0 << 14500.0 << -300.0 << true << 0.0;
        // A deposit of exactly 0.01 is stored but gets no receipt, because a receipt needs more
        // than 0.01.
        QTest::newRow("a deposit of a cent, no receipt") << 63.0 << 14500.0 << 0.01 << true << 0.01;
    }
    void openingChecksThePdAndHoldsTheDeposit()
    {
        QFETCH(double, pd);
        QFETCH(double, price);
        QFETCH(double, deposit);
        QFETCH(bool, opens);
        QFETCH(double, held);
        OpticalRefractionLabOrder o;
        o.patient_name = QStringLiteral("Amina Wekesa");
        o.pupillary_distance_mm = pd;
        o.total_order_price = price;
        o.deposit_paid = deposit;
        // The order comes in already marked as dispensed. Opening must overwrite that with
        // in_optical_lab, or a new order could never be handed over.
        o.status = QStringLiteral("dispensed_collected");
        FinancialDocument receipt;
        QString error;
        QCOMPARE(faceOf<HealthVault>(t->whole()).openOpticalRefractionLabOrder("", o, "Insurance", &receipt, &error), opens);
        if (!opens) {
            QCOMPARE(error,
                     QStringLiteral("Enter patient name, valid pupillary distance PD (40–80 mm), and eyewear "
                                    "package price."));
            QVERIFY(storedList().isEmpty());
            return;
        }
        QCOMPARE(o.status, QStringLiteral("in_optical_lab"));
        QCOMPARE(faceOf<HealthVault>(t->whole()).getOpticalRefractionLabOrders("").front().deposit_paid, held);
        const bool receipted = held > 0.01;
        QCOMPARE(db().getDocuments("t1", QString()).size(), receipted ? 1 : 0);
        // This holds without a receipt as well: the local receipt then stays blank, and so must
        // the number stored on the order.
        QCOMPARE(o.deposit_receipt_doc, receipt.doc_number);
        if (receipted) {
            QCOMPARE(receipt.grand_total, held);
            QCOMPARE(receipt.status, QStringLiteral("paid"));
            QCOMPARE(receipt.payment_method, QStringLiteral("Insurance"));
            QCOMPARE(receipt.customer_name, QStringLiteral("Amina Wekesa"));
            // The PD is printed with one decimal, so 40 appears as 40.0mm here and in the audit
            // summary.
            QCOMPARE(receipt.notes,
                     QStringLiteral("Optical Lab Deposit OPT-LEN-0001 (OD: -1.75 / -0.50 x 180 · "
                                    "OS: -2.00 / -0.25 x 175 · PD %1mm)")
                         .arg(QString::number(pd, 'f', 1)));
            QCOMPARE(receipt.line_items.size(), 1);
            QCOMPARE(receipt.line_items.front().name,
                     QStringLiteral("OPT-LEN-0001 — Eyewear Rx Deposit (Titanium Rimless + Blue-Cut Progressive)"));
            QCOMPARE(receipt.line_items.front().unit, QStringLiteral("job"));
            QCOMPARE(receipt.line_items.front().unit_price, held);
            QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        }
        QCOMPARE(summariesOf(db(), "optical_lab_order_opened"),
                 QStringList{"Opened OPT-LEN-0001 (Amina Wekesa · PD " + QString::number(pd, 'f', 1) + "mm)"});
    }

    // Price 14,500: what a dispense needs on the deposit held, and what it receipts.
    void dispensingNeedsTheCheckAndThePrice_data()
    {
        QTest::addColumn<double>("deposit");
        QTest::addColumn<bool>("lensChecked");
        QTest::addColumn<double>("payment");
        QTest::addColumn<QString>("refusal"); // empty: dispensed
        QTest::addColumn<double>("paid");     // after the dispense
        const QString balance =
            QStringLiteral("Optical Dispense Blocked: Clear remaining eyewear balance before handover.");
        // 6,000 + 8,499.995 = 14,499.995, which is 0.005 below the price and within the 0.01
        // allowed. The next row is short by the full cent and still passes.
        QTest::newRow("half a cent short passes") << 6000.0 << true << 8499.995 << QString() << 14499.995;
        QTest::newRow("a cent short passes") << 6000.0 << true << 8499.99 << QString() << 14499.99;
        // 6,000 + 8,400 = 14,400 leaves 100 owing, so the handover is blocked and the payment is
        // not kept: the deposit remains 6,000.
        QTest::newRow("100 short") << 6000.0 << true << 8400.0 << balance << 6000.0;
        // The -8,500 counts as 0 and does not reduce the 6,000 already held; the order is then
        // refused for its unpaid balance.
        QTest::newRow("a negative payment pays nothing") << 6000.0 << true << -8500.0 << balance << 6000.0;
        // Overpaying is refused outright and not cut down to fit: 14,500 - 6,000 = 8,500 is owed,
        // and 9,000 is more.
        QTest::newRow("more than the balance, refused")
            << 6000.0 << true << 9000.0
            << "The payment of KES 9000.00 is more than the KES 8500.00 still owed: take no more than the balance."
            << 6000.0;
        QTest::newRow("paid at opening, nothing to receipt") << 14500.0 << true << 0.0 << QString() << 14500.0;
        // The price is fully paid here, so the missing lens check is the only thing left to block
        // the handover.
        QTest::newRow("lenses not checked")
            << 14500.0 << false << 0.0
            << "Optical Dispense Blocked: Verify lensometer Rx & PD check before patient handover." << 14500.0;
    }
    void dispensingNeedsTheCheckAndThePrice()
    {
        QFETCH(double, deposit);
        QFETCH(bool, lensChecked);
        QFETCH(double, payment);
        QFETCH(QString, refusal);
        QFETCH(double, paid);
        const OpticalRefractionLabOrder o = opened(deposit);
        // Stops the row if opening failed; otherwise the dispense would be tried with an empty id
        // and its error would mislead.
        QVERIFY(!o.id.isEmpty());
        const QString before = storedList();
        const qsizetype documents = db().getDocuments("t1", QString()).size();
        // The list, the document count and the spy are all taken after opening, so the checks
        // below see only what the dispense does.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        FinancialDocument receipt;
        QString error;
        const bool done = faceOf<HealthVault>(t->whole()).verifyLensQcAndDispenseEyewear("", o.id, lensChecked, payment,
                                                                                   "Cash", &receipt, &error);
        // An empty refusal text is what marks a row as one that must succeed.
        QCOMPARE(done, refusal.isEmpty());
        if (!done) {
            QCOMPARE(error, refusal);
            QCOMPARE(storedList(), before);
            QCOMPARE(changed.count(), 0);
            QVERIFY(receipt.id.isEmpty());
            return;
        }
        QCOMPARE(changed.count(), 1);
        const OpticalRefractionLabOrder after = faceOf<HealthVault>(t->whole()).getOpticalRefractionLabOrders("").front();
        QCOMPARE(after.status, QStringLiteral("dispensed_collected"));
        QVERIFY(after.lab_ready_verified);
        // The sum of two doubles is compared with a tolerance. At 1e-6 it is still far finer than
        // the half cent that sets 14,499.995 apart from 14,500.
        QVERIFY(std::abs(after.deposit_paid - paid) < 1e-6);
        const bool receipted = payment > 0.01;
        QCOMPARE(db().getDocuments("t1", QString()).size(), documents + (receipted ? 1 : 0));
        QCOMPARE(after.balance_receipt_doc, receipt.doc_number);
        if (receipted) {
            // The receipt carries the payment as given, so 8,499.995 is not rounded to whole
            // cents.
            QCOMPARE(receipt.grand_total, payment);
            QCOMPARE(receipt.payment_method, QStringLiteral("Cash"));
            QCOMPARE(receipt.notes, QStringLiteral("Optical Fitting Balance Settlement — OPT-LEN-0001"));
            QCOMPARE(receipt.line_items.front().name,
                     QStringLiteral("OPT-LEN-0001 — Final Eyewear Balance (Titanium Rimless + Blue-Cut Progressive)"));
            QCOMPARE(receipt.line_items.front().unit, QStringLiteral("pair"));
        }
        QCOMPARE(summariesOf(db(), "optical_eyewear_dispensed"), QStringList{"Dispensed OPT-LEN-0001 (Amina Wekesa)"});
        // The second attempt passes the lens check and offers 1,000, more than is still owed in
        // any passing row. The already-dispensed answer must come before the overpayment one, and
        // no further receipt may be posted.
        QVERIFY(
            !faceOf<HealthVault>(t->whole()).verifyLensQcAndDispenseEyewear("", o.id, true, 1000, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Eyewear order OPT-LEN-0001 has already been dispensed."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), documents + (receipted ? 1 : 0));
    }

    // A lens check stored earlier stands when the dispense does not confirm it again; a stored
    // order without a deposit paid reads none.
    void aStoredCheckAndAMissingDepositRead()
    {
        // Writes the list directly as JSON to get an order that opening would not produce: the
        // check already true and no deposit_paid key.
        QVERIFY(db().setSecret("optical_refraction_lab_orders_t1",
                               R"([{"id":"o1","order_number":"OPT-LEN-0001","patient_name":"Amina",)"
                               R"("total_order_price":14500,"lab_ready_verified":true}])"));
        QCOMPARE(faceOf<HealthVault>(t->whole()).getOpticalRefractionLabOrders("").front().deposit_paid, 0.0);
        QString error;
        // Passing false does not clear the stored check. With no deposit on record the whole
        // 14,500 is owed, and paying it completes the order.
        QVERIFY2(faceOf<HealthVault>(t->whole()).verifyLensQcAndDispenseEyewear("", "o1", false, 14500, "", nullptr, &error),
                 qPrintable(error));
        QCOMPARE(db().getDocuments("t1", "receipt").front().payment_method, QStringLiteral("M-Pesa"));
        // O1 differs from o1 only in case. As o1 has just been dispensed, a lookup that ignored
        // case would report that instead of not found.
        QVERIFY(!faceOf<HealthVault>(t->whole()).verifyLensQcAndDispenseEyewear("", "O1", true, 0, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Optical lab order not found."));
    }

    void aFailedReceiptChangesNothing()
    {
        // A deposit of 0 posts no receipt, so the order exists before the documents table is
        // broken, and the full 14,500 is left for the failing balance receipt.
        const OpticalRefractionLabOrder o = opened(0);
        QVERIFY(breakTable(t->dbPath(), "documents"));
        const QString before = storedList();
        QString error;
        QVERIFY(
            !faceOf<HealthVault>(t->whole()).verifyLensQcAndDispenseEyewear("", o.id, true, 14500, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue optical balance receipt."));
        QCOMPARE(storedList(), before);
        OpticalRefractionLabOrder next;
        next.patient_name = QStringLiteral("Baraka");
        // The deposit is left at its default, which must be above 0.01 for a receipt to be tried
        // at all; with 0 this opening would not need the broken table.
        QVERIFY(!faceOf<HealthVault>(t->whole()).openOpticalRefractionLabOrder("", next, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue optical deposit receipt."));
        QCOMPARE(storedList(), before);
        // The single event is from the first opening. The failed one must leave neither an event
        // nor a list entry.
        QCOMPARE(eventsOf(db(), "optical_lab_order_opened"), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstOpticalOrders)
#include "tst_opticalorders.moc"
