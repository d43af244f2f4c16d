// Printing press estimates: priced from quantity, rate and fee, billed only after the proof is
// approved, and billed once: a billed job is neither approved nor billed again.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/services/PrintingPressJobEstimate.h"
#include "store/families/industry/services/ServicesVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstPrintingEstimates : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    PrintingPressJobEstimate estimated()
    {
        PrintingPressJobEstimate e;
        e.client_name = QStringLiteral("Rafiki Sacco");
        e.job_title = QStringLiteral("AGM Brochures A5");
        return faceOf<ServicesVault>(t->whole()).createPrintingPressEstimate("", e, nullptr) ? e : PrintingPressJobEstimate();
    }
    QString status() { return faceOf<ServicesVault>(t->whole()).getPrintingPressEstimates("").front().status; }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void anEstimateIsPricedAboveHalfACent_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("total"); // empty: refused
        QTest::newRow("the defaults") << 100.0 << 180.0 << 3500.0 << "21500.00";
        QTest::newRow("no quantity, the fee alone") << 0.0 << 180.0 << 3500.0 << "3500.00";
        QTest::newRow("a negative quantity counts as 0") << -5.0 << 180.0 << 3500.0 << "3500.00";
        QTest::newRow("a negative fee counts as 0") << 10.0 << 180.0 << -100.0 << "1800.00";
        QTest::newRow("no rate and no fee") << 100.0 << 0.0 << 0.0 << "";
    }
    void anEstimateIsPricedAboveHalfACent()
    {
        QFETCH(double, quantity);
        QFETCH(double, rate);
        QFETCH(double, fee);
        QFETCH(QString, total);
        PrintingPressJobEstimate e;
        e.client_name = QStringLiteral("Rafiki Sacco");
        e.job_title = QStringLiteral("AGM Banner");
        e.quantity_or_sqft = quantity;
        e.rate_per_unit_or_sqft = rate;
        e.plate_setup_and_finishing_fee = fee;
        e.status = QStringLiteral("printed_billed");
        QString error;
        QCOMPARE(faceOf<ServicesVault>(t->whole()).createPrintingPressEstimate("", e, &error), !total.isEmpty());
        if (total.isEmpty()) {
            QCOMPARE(error, QStringLiteral("Enter client name, print/banner job title, and positive pricing."));
            QVERIFY(faceOf<ServicesVault>(t->whole()).getPrintingPressEstimates("").empty());
            return;
        }
        QCOMPARE(e.status, QStringLiteral("awaiting_proof"));
        QCOMPARE(summariesOf(db(), "printing_press_estimated"),
                 QStringList{"Estimated PRT-EST-0001 (AGM Banner · KES " + total + ")"});
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    // Billing waits for the proof; the defaults bill one "job" line at 21,500 with no tax.
    void billingWaitsForTheProof()
    {
        const PrintingPressJobEstimate e = estimated();
        QString error;
        QVERIFY(!faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "print_and_bill", "", nullptr,
                                                                           &error));
        QCOMPARE(error,
                 QStringLiteral("Proof Gate Blocked: Client artwork proof must be approved before press run & billing!"));
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        // The action word is exact: "Approve_Proof" bills, and so is refused here.
        QVERIFY(
            !faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "Approve_Proof", "", nullptr, &error));
        QCOMPARE(status(), QStringLiteral("awaiting_proof"));
        QVERIFY(
            faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "approve_proof", "", nullptr, &error));
        QCOMPARE(status(), QStringLiteral("proof_approved"));
        QVERIFY(faceOf<ServicesVault>(t->whole()).getPrintingPressEstimates("").front().proof_approved);
        FinancialDocument receipt;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(
            faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "print_and_bill", "", &receipt, &error),
            qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(receipt.grand_total, 21500.0);
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Rafiki Sacco"));
        QCOMPARE(receipt.notes, QStringLiteral("Printing Press Run PRT-EST-0001 (AGM Brochures A5)"));
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items.front().name, QStringLiteral("PRT-EST-0001 — AGM Brochures A5"));
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("job"));
        QCOMPARE(receipt.line_items.front().quantity, 1.0);
        QCOMPARE(receipt.line_items.front().unit_price, 21500.0);
        QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        QCOMPARE(status(), QStringLiteral("printed_billed"));
        QCOMPARE(faceOf<ServicesVault>(t->whole()).getPrintingPressEstimates("").front().invoice_or_receipt_number,
                 receipt.doc_number);
        QCOMPARE(summariesOf(db(), "printing_press_status").front(),
                 QStringLiteral("Updated PRT-EST-0001 -> printed_billed (Rafiki Sacco)"));
    }

    // A billed job is not approved again, so no second receipt can follow.
    void aBilledJobIsBilledOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("approve again") << "approve_proof";
        QTest::newRow("bill again") << "print_and_bill";
    }
    void aBilledJobIsBilledOnce()
    {
        QFETCH(QString, action);
        const PrintingPressJobEstimate e = estimated();
        QVERIFY(
            faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "approve_proof", "", nullptr, nullptr));
        QVERIFY(faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "print_and_bill", "Cash", nullptr,
                                                                          nullptr));
        const QString before = db().getSecret("printing_press_estimates_t1");
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, action, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("This printing press job has already been billed."));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(db().getSecret("printing_press_estimates_t1"), before);
        QVERIFY(!faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "print_and_bill", "Cash", nullptr,
                                                                           &error));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    void anEstimateMadeApprovedStartsApproved()
    {
        PrintingPressJobEstimate e;
        e.client_name = QStringLiteral("Rafiki Sacco");
        e.job_title = QStringLiteral("Roll-up Banner");
        e.proof_approved = true;
        QVERIFY(faceOf<ServicesVault>(t->whole()).createPrintingPressEstimate("", e, nullptr));
        QCOMPARE(e.status, QStringLiteral("proof_approved"));
        QVERIFY(faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "print_and_bill", "Card", nullptr,
                                                                          nullptr));
    }

    void aStoredEstimateWithoutTheProofKeyIsNotApproved()
    {
        QVERIFY(db().setSecret("printing_press_estimates_t1",
                               R"([{"id":"e1","estimate_number":"PRT-EST-0007","client_name":"Rafiki",)"
                               R"("job_title":"Flyers","status":"proof_approved"}])"));
        QVERIFY(!faceOf<ServicesVault>(t->whole()).getPrintingPressEstimates("").front().proof_approved);
        QString error;
        QVERIFY(!faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", "e1", "print_and_bill", "", nullptr,
                                                                           &error));
        QVERIFY(error.startsWith(QLatin1String("Proof Gate Blocked")));
    }

    void aFailedReceiptLeavesTheJobApproved()
    {
        const PrintingPressJobEstimate e = estimated();
        QVERIFY(
            faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "approve_proof", "", nullptr, nullptr));
        QVERIFY(breakTable(t->dbPath(), "documents"));
        FinancialDocument receipt;
        QString error;
        QVERIFY(!faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", e.id, "print_and_bill", "Cash", &receipt,
                                                                           &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QVERIFY(receipt.id.isEmpty());
        QCOMPARE(status(), QStringLiteral("proof_approved"));
        QVERIFY(!faceOf<ServicesVault>(t->whole()).approveOrBillPrintingPressJob("", "nobody", "approve_proof", "", nullptr,
                                                                           &error));
        QCOMPARE(error, QStringLiteral("Printing press estimate not found."));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstPrintingEstimates)
#include "tst_printingestimates.moc"
