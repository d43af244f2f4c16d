// Container depot stays: handling, demurrage for the days beyond the free ones and the reefer fee
// for every day in the yard, receipted at gate-out against the customs release reference.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/transport/ContainerDepotDemurrageStay.h"
#include "store/families/industry/transport/TransportVault.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Releases containers through one vault call that prices the stay, issues the receipt and stores
// the record, then checks the three against each other. The call also writes its results back into
// the stay passed in, which is why the tests read the number, status and receipt number from s.
// Cases cover the sum itself, the customs gate with its switch, and a receipt that cannot be
// issued, after which neither a stay nor an event may remain.
class TstContainerDepot : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    // A new store for every row keeps the first number at ICD-CNT-0001 and lets the list size be
    // checked as exactly 0 or 1.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 10, 12), QTime(14, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // The total is handling 12000, plus 8500 for each day beyond the free ones, plus the reefer
    // fee for every day. With 4 free of 9 days that is 12000 + 5 x 8500 = 54500, and a fee of 100
    // adds 9 x 100 for 55400.
    void aStayIsReceiptedAtGateOut_data()
    {
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("reefer");
        QTest::addColumn<int>("chargeable");
        QTest::addColumn<double>("total");
        QTest::newRow("the worked example") << 4 << 9 << 0.0 << 5 << 54500.0;
        QTest::newRow("a reefer fee runs for all nine days") << 4 << 9 << 100.0 << 5 << 55400.0;
        QTest::newRow("days within the free ones") << 4 << 4 << 0.0 << 0 << 12000.0;
        // 3 days against 4 free give 0 chargeable days, not -1, so no demurrage is credited: 12000
        // + 3 x 100 = 12300.
        QTest::newRow("fewer days than free, a reefer") << 4 << 3 << 100.0 << 0 << 12300.0;
        // Taken as 0, the free days leave 9 to charge: 12000 + 9 x 8500 = 88500. Subtracting -2
        // would have charged 11 days.
        QTest::newRow("negative free days count as 0") << -2 << 9 << 0.0 << 9 << 88500.0;
    }
    void aStayIsReceiptedAtGateOut()
    {
        QFETCH(int, free);
        QFETCH(int, days);
        QFETCH(double, reefer);
        QFETCH(int, chargeable);
        QFETCH(double, total);
        ContainerDepotDemurrageStay s;
        // Container number, size and the two rates stay at the record's defaults, which the
        // expected texts and totals rely on.
        s.consignee_or_clearing_agent = QStringLiteral("Agent Co");
        s.customs_release_order_ref = QStringLiteral("RO-1");
        s.free_storage_days_allowed = free, s.total_days_in_yard = days, s.reefer_plugin_daily_fee = reefer;
        FinancialDocument receipt;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<TransportVault>(t->whole()).releaseContainerAndBillDemurrage("", s, true, "", &receipt, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        // These three fields were not set above; the release fills them in the caller's own stay.
        QCOMPARE(s.release_order_number, QStringLiteral("ICD-CNT-0001"));
        QCOMPARE(s.status, QStringLiteral("gated_out_cleared"));
        QCOMPARE(s.receipt_doc_number, receipt.doc_number);
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Agent Co"));
        QCOMPARE(receipt.grand_total, total);
        QCOMPARE(receipt.notes, QStringLiteral("ICD Container Gate-Out ICD-CNT-0001 (MSCU-482910-4 · 40ft HC · Customs "
                                               "RO-1 · %1 chargeable days)")
                                    .arg(chargeable));
        QCOMPARE(receipt.line_items.size(), 1);
        const DocumentLineItem& line = receipt.line_items.front();
        QCOMPARE(line.name, QStringLiteral("ICD-CNT-0001 — Container Handling & Storage Demurrage (MSCU-482910-4 · 40ft HC)"));
        QCOMPARE(line.unit, QStringLiteral("teu"));
        // Handling, demurrage and reefer fee are billed together as one unit at the full total, so
        // the line does not show the split.
        QCOMPARE(line.quantity, 1.0);
        QCOMPARE(line.unit_price, total);
        QCOMPARE(line.tax_rate, 0.0);
        // The amount is written in fixed notation with no decimals, so 54500.0 reads 54500.
        QCOMPARE(summariesOf(db(), "icd_container_gated_out"),
                 QStringList{QStringLiteral("Gated out ICD-CNT-0001 (MSCU-482910-4 · 40ft HC · RO-1 · KES %1)")
                                 .arg(total, 0, 'f', 0)});
    }

    // The gate asks for a reference that is more than blanks. With the gate off the same empty
    // reference is released, and the last row fails on the tariff although its reference is
    // present.
    void theCustomsReleaseGatesTheExit_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<double>("handling");
        QTest::addColumn<QString>("refusal");
        const QString blocked = QStringLiteral("ICD Gate-Out Blocked: Valid Customs Release Order / DO reference is "
                                               "mandatory before container lift-off.");
        const QString enter = QStringLiteral("Enter consignee/agent, container #, and valid depot tariff.");
        QTest::newRow("an empty reference with the gate on") << "" << true << 12000.0 << blocked;
        QTest::newRow("a reference of blanks with the gate on") << "   " << true << 12000.0 << blocked;
        QTest::newRow("an empty reference with the gate off") << "" << false << 12000.0 << QString();
        QTest::newRow("every rate 0, whatever the days") << "RO-1" << true << 0.0 << enter;
    }
    void theCustomsReleaseGatesTheExit()
    {
        QFETCH(QString, reference);
        QFETCH(bool, gate);
        QFETCH(double, handling);
        QFETCH(QString, refusal);
        ContainerDepotDemurrageStay s;
        s.consignee_or_clearing_agent = QStringLiteral("Agent Co");
        s.customs_release_order_ref = reference;
        s.handling_lift_on_off_fee = handling;
        // With handling alone at 0, the default stay would still owe 5 x 8500 = 42500 of
        // demurrage, so the daily rate has to go as well for nothing to be left to bill.
        if (handling == 0)
            s.daily_demurrage_rate = 0;
        FinancialDocument receipt;
        QString error;
        // An empty refusal in the row means the release must succeed; the error must then be empty
        // too.
        QCOMPARE(faceOf<TransportVault>(t->whole()).releaseContainerAndBillDemurrage("", s, gate, "Cash", &receipt, &error),
                 refusal.isEmpty());
        QCOMPARE(error, refusal);
        // A refused release stores no stay, a successful one exactly one. The cast gives both
        // sides the same type, as QCOMPARE needs.
        QCOMPARE(faceOf<TransportVault>(t->whole()).getContainerDepotDemurrageStays("").size(),
                 std::size_t(refusal.isEmpty() ? 1 : 0));
        if (refusal.isEmpty()) {
            QCOMPARE(receipt.payment_method, QStringLiteral("Cash"));
            // Without a reference the customs part drops out together with its separator, so the
            // size is followed directly by the chargeable days.
            QCOMPARE(receipt.notes, QStringLiteral("ICD Container Gate-Out ICD-CNT-0001 (MSCU-482910-4 · 40ft HC · "
                                                   "5 chargeable days)"));
        }
    }

    void aFailedReceiptStoresNothing()
    {
        // The documents table alone is broken, so the list of stays can still be read below and be
        // seen to be empty.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        ContainerDepotDemurrageStay s;
        s.consignee_or_clearing_agent = QStringLiteral("Agent Co");
        s.customs_release_order_ref = QStringLiteral("RO-1");
        QString error;
        QVERIFY(!faceOf<TransportVault>(t->whole()).releaseContainerAndBillDemurrage("", s, true, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Failed to issue ICD container gate-out receipt."));
        // The stay must not outlive its receipt: a stored release without a document would look
        // like a container that left unbilled.
        QVERIFY(faceOf<TransportVault>(t->whole()).getContainerDepotDemurrageStays("").empty());
        QCOMPARE(eventsOf(db(), "icd_container_gated_out"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstContainerDepot)
#include "tst_containerdepot.moc"
