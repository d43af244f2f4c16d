// Rider cash-on-delivery remittances: a rider short by more than a cent refused, the delivery fee
// receipted to the merchant with the net payout in its notes and the settlement reference kept, a
// fee up to the gross accepted, and the parcel count read back at least 1.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Takes three doubles in a row, so swapped arguments compile unnoticed: the order is gross, fee,
// remitted. The parcel count keeps its default, which the receipt texts below expect to be 12.
RiderCodRemittanceSheet run(double gross, double fee, double remitted)
{
    RiderCodRemittanceSheet s;
    s.rider_name = QStringLiteral("Juma Boda");
    s.merchant_client_name = QStringLiteral("Duka Online");
    s.gross_cod_collected = gross;
    s.courier_delivery_fee_total = fee;
    s.rider_cash_remitted = remitted;
    return s;
}

} // namespace

// Settles one rider's run per case through reconcileRiderCodAndSettleMerchant and compares the
// sheet, which the call fills in, with the receipt, the stored sheets and the audit events. An
// accepted run leaves one sheet and one document, a refused one leaves neither. Each data row gets
// a new fixture from init, so the counts start at zero and the number is COD-RDR-0001 each time.
// One case writes stored JSON directly and tests only the reading side.
class TstRiderCod : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only while t holds a fixture, that is from init to cleanup.
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(19, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void theRunIsReconciled_data()
    {
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("fee");
        QTest::addColumn<double>("remitted");
        QTest::addColumn<QString>("message");
        const QString gate = QStringLiteral(
            "Rider COD Gate Blocked: Rider cash/M-Pesa remittance is short of gross COD collected.");
        const QString enter
            = QStringLiteral("Enter rider name, merchant name, gross COD collected, and valid delivery fee.");
        // The tolerance ends here: a cent short passes and two cents are refused. Doubles hold
        // 47999.99 only approximately, so rewriting the comparison in another form may flip this
        // row.
        QTest::newRow("short by 0.01") << 48000.0 << 3600.0 << 47999.99 << QString();
        QTest::newRow("short by 0.02") << 48000.0 << 3600.0 << 47999.98 << gate;
        QTest::newRow("more than collected") << 48000.0 << 3600.0 << 50000.0 << QString();
        // The fee may equal the gross, which leaves the merchant nothing; a cent more, as in the
        // next row, is refused with no tolerance.
        QTest::newRow("a fee of the whole gross") << 48000.0 << 48000.0 << 48000.0 << QString();
        QTest::newRow("a fee above the gross") << 48000.0 << 48000.01 << 48000.0 << enter;
        // A fee of exactly 0.01 is still too small.
        QTest::newRow("a fee of 0.01") << 48000.0 << 0.01 << 48000.0 << enter;
        // Both rules are broken here, a fee above the gross and nothing remitted, so the message
        // shows which check comes first.
        QTest::newRow("the fee checked before the gate") << 48000.0 << 48001.0 << 0.0 << enter;
    }
    void theRunIsReconciled()
    {
        QFETCH(double, gross);
        QFETCH(double, fee);
        QFETCH(double, remitted);
        QFETCH(QString, message);
        RiderCodRemittanceSheet s = run(gross, fee, remitted);
        QString error;
        // An empty expected message stands for success, and it decides the return value, the error
        // text and both counts below.
        QCOMPARE(faceOf<TransportVault>(t->whole()).reconcileRiderCodAndSettleMerchant("", s, "", nullptr, &error),
                 message.isEmpty());
        QCOMPARE(error, message);
        QCOMPARE(faceOf<TransportVault>(t->whole()).getRiderCodRemittances("").size(),
                 std::size_t(message.isEmpty() ? 1 : 0));
        QCOMPARE(db().getDocuments("t1", QString()).size(), message.isEmpty() ? 1 : 0);
        // Asked only of accepted runs, because a refused run can still pass the gate: with a fee
        // of 48000.01 the rider has handed over the full 48000 and only the fee is wrong.
        if (message.isEmpty())
            QVERIFY(industry::passesGate(s));
    }

    void theFeeIsReceiptedToTheMerchant_data()
    {
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("summary");
        // The net payout is gross less fee, 48000 - 3600 = 44400. The notes print it with two
        // decimals, the audit summary as a whole number.
        QTest::newRow("the defaults")
            << 3600.0 << "Courier COD Delivery Fee COD-RDR-0001 (Rider Juma Boda · 12 parcels · Net Merchant Payout KES 44400.00)"
            << "Reconciled COD-RDR-0001 (Fee 3600 · Net Merchant 44400)";
        QTest::newRow("the whole gross as fee")
            << 48000.0 << "Courier COD Delivery Fee COD-RDR-0001 (Rider Juma Boda · 12 parcels · Net Merchant Payout KES 0.00)"
            << "Reconciled COD-RDR-0001 (Fee 48000 · Net Merchant 0)";
    }
    void theFeeIsReceiptedToTheMerchant()
    {
        QFETCH(double, fee);
        QFETCH(QString, notes);
        QFETCH(QString, summary);
        RiderCodRemittanceSheet s = run(48000, fee, 48000);
        // The reference and the status are filled in beforehand to show that settling overwrites
        // both: the reference becomes MER-SET- followed by the remittance number.
        s.merchant_payout_ref = QStringLiteral("typed by hand");
        s.status = QStringLiteral("draft");
        FinancialDocument receipt;
        QVERIFY(faceOf<TransportVault>(t->whole()).reconcileRiderCodAndSettleMerchant("", s, "", &receipt, nullptr));
        QCOMPARE(s.remittance_number, QStringLiteral("COD-RDR-0001"));
        QCOMPARE(s.merchant_payout_ref, QStringLiteral("MER-SET-COD-RDR-0001"));
        QCOMPARE(s.status, QStringLiteral("reconciled_settled"));
        QCOMPARE(s.delivery_fee_receipt_doc, receipt.doc_number);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Duka Online"));
        // The receipt is for the fee alone. The 48000 collected for the merchant is not part of
        // its total.
        QCOMPARE(receipt.grand_total, fee);
        QCOMPARE(receipt.notes, notes);
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items.front().name, QStringLiteral("COD-RDR-0001 — COD Last-Mile Delivery Commission (12 parcels)"));
        QCOMPARE(receipt.line_items.front().unit, QStringLiteral("run"));
        QCOMPARE(receipt.line_items.front().tax_rate, 0.0);
        QCOMPARE(summariesOf(db(), "rider_cod_reconciled"), QStringList{summary});
    }

    void aStoredParcelCountReadsAtLeastOne()
    {
        const QJsonObject o{{"id", "r1"}, {"remittance_number", "COD-RDR-0001"}, {"parcels_delivered_count", 0}};
        // Writes the JSON array straight to the store, so the count of 0 reaches the reader
        // without passing through the reconciling call. The key ends in the id that init opened.
        QVERIFY(db().setSecret("rider_cod_remittances_t1", QString::fromUtf8(QJsonDocument(QJsonArray{o}).toJson())));
        // The minimum is applied on reading: the stored 0 comes back as 1.
        QCOMPARE(faceOf<TransportVault>(t->whole()).getRiderCodRemittances("").front().parcels_delivered_count, 1);
    }

    void aFailedReceiptKeepsNothing()
    {
        // Broken after the store is open. The amounts are the ones accepted in the rows above, so
        // what fails is issuing the receipt, and the sheet and the audit event must not outlast
        // it.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        RiderCodRemittanceSheet s = run(48000, 3600, 48000);
        QString error;
        QVERIFY(!faceOf<TransportVault>(t->whole()).reconcileRiderCodAndSettleMerchant("", s, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue courier delivery fee receipt."));
        QVERIFY(faceOf<TransportVault>(t->whole()).getRiderCodRemittances("").empty());
        QCOMPARE(eventsOf(db(), "rider_cod_reconciled"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRiderCod)
#include "tst_ridercod.moc"
