// Weighbridge tonnage tickets: the net payload of gross less tare receipted at the rate per tonne,
// the plate normalised and a blank buyer named after it, a weighing without payload refused.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/WeighbridgeTonnageTicket.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Both rows of the receipt test expect WBR-TON-0001, which needs the new store that init builds
// before each row.
class TstWeighbridgeTickets : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // Notes and summary are spelled out in full per row, because they round the weights for
    // display while the amount comes from the unrounded net.
    void aTicketReceiptsItsNetTonnes_data()
    {
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("tare");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("net");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("summary");
        // 28.4 − 10.2 = 18.2 t, and 18.2 × 1,450 = 26,390.
        QTest::newRow("the default tipper")
            << 28.4 << 10.2 << 1450.0 << 18.2
            << "Weighbridge WBR-TON-0001 (KBX 123 · Gross 28.40t - Tare 10.20t = Net 18.20t 20mm Crushed Ballast)"
            << "Weighed WBR-TON-0001 (KBX 123 · Net 18.20 t · KES 26390.00)";
        // 0.006 t × 1,450 = 8.70, although the text shows a net of 0.01 t. Rounding the net before
        // multiplying would give 14.50. The row also shows that so small a payload is still
        // accepted.
        QTest::newRow("a net of 0.006 t at any positive rate")
            << 10.206 << 10.2 << 1450.0 << 0.006
            << "Weighbridge WBR-TON-0001 (KBX 123 · Gross 10.21t - Tare 10.20t = Net 0.01t 20mm Crushed Ballast)"
            << "Weighed WBR-TON-0001 (KBX 123 · Net 0.01 t · KES 8.70)";
    }
    void aTicketReceiptsItsNetTonnes()
    {
        QFETCH(double, gross);
        QFETCH(double, tare);
        QFETCH(double, rate);
        QFETCH(double, net);
        QFETCH(QString, notes);
        QFETCH(QString, summary);
        WeighbridgeTonnageTicket w;
        // Lower case and outer spaces on purpose: the ticket must come back with KBX 123, and the
        // buyer's name, left blank here, is built from that cleaned plate.
        w.tipper_plate_number = QStringLiteral(" kbx 123 ");
        w.gross_weight_tonnes = gross;
        w.tare_weight_tonnes = tare;
        w.rate_per_tonne = rate;
        // A caller's status does not survive; issuing the ticket sets weighed_dispatched.
        w.status = QStringLiteral("draft");
        FinancialDocument receipt;
        QString error;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<ConstructionVault>(t->whole()).issueWeighbridgeTonnageTicket("", w, "", &receipt, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(w.tipper_plate_number, QStringLiteral("KBX 123"));
        QCOMPARE(w.buyer_or_contractor_name, QStringLiteral("Tipper Buyer (KBX 123)"));
        QCOMPARE(w.status, QStringLiteral("weighed_dispatched"));
        QCOMPARE(w.invoice_or_receipt_number, receipt.doc_number);
        // The net comes from subtracting two doubles, so 10.206 − 10.2 is not exactly 0.006. An
        // absolute tolerance is used here and for the quantity below.
        QVERIFY(std::abs(receipt.grand_total - rate * net) < 1e-9);
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Tipper Buyer (KBX 123)"));
        QCOMPARE(receipt.notes, notes);
        QCOMPARE(receipt.line_items.size(), 1);
        const DocumentLineItem& line = receipt.line_items.front();
        QCOMPARE(line.name, QStringLiteral("KBX 123 — 20mm Crushed Ballast"));
        QCOMPARE(line.unit, QStringLiteral("t"));
        // The line carries the net at full precision, not the two decimals of the notes, so
        // quantity times price agrees with the total.
        QVERIFY(std::abs(line.quantity - net) < 1e-9);
        QCOMPARE(line.unit_price, rate);
        QCOMPARE(line.tax_rate, 0.0);
        QCOMPARE(summariesOf(db(), "weighbridge_ticket_issued"), QStringList{summary});
        // Read back from the store: the saved ticket, not only the caller's copy, must already
        // hold the receipt's number.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getWeighbridgeTonnageTickets("").front().invoice_or_receipt_number,
                 receipt.doc_number);
    }

    // The third row has 0.004 t of payload and is refused, while 0.006 t passes above, so the
    // limit lies between the two. The other rows each spoil one thing: no payload, negative
    // payload, no rate, no plate.
    void aWeighingWithoutPayloadOrRateIsRefused_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("tare");
        QTest::addColumn<double>("rate");
        QTest::newRow("gross equal to tare") << "KBX 1" << 12.0 << 12.0 << 1450.0;
        QTest::newRow("tare above gross") << "KBX 1" << 10.0 << 12.0 << 1450.0;
        QTest::newRow("four kilograms of payload") << "KBX 1" << 12.004 << 12.0 << 1450.0;
        QTest::newRow("a rate of 0") << "KBX 1" << 28.4 << 10.2 << 0.0;
        QTest::newRow("a blank plate") << "  " << 28.4 << 10.2 << 1450.0;
    }
    void aWeighingWithoutPayloadOrRateIsRefused()
    {
        QFETCH(QString, plate);
        QFETCH(double, gross);
        QFETCH(double, tare);
        QFETCH(double, rate);
        WeighbridgeTonnageTicket w;
        w.tipper_plate_number = plate;
        w.gross_weight_tonnes = gross;
        w.tare_weight_tonnes = tare;
        w.rate_per_tonne = rate;
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).issueWeighbridgeTonnageTicket("", w, "Cash", nullptr, &error));
        // The same text answers every row, so it does not tell which input was wrong.
        QCOMPARE(error, QStringLiteral("Enter tipper plate, ensure Gross > Tare tonnes, and set positive rate/tonne."));
        QVERIFY(faceOf<ConstructionVault>(t->whole()).getWeighbridgeTonnageTickets("").empty());
        // A refused weighing must not leave a receipt without a ticket, hence the look at the
        // documents too.
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
    }

    // A receipt that cannot be saved stores no ticket at all; two tickets for one plate are two.
    void aFailedReceiptStoresNoTicket()
    {
        // Weights and rate stay at the record's defaults, which are valid. Two tickets are stored
        // before anything is broken, so the failure later has an existing list that it must not
        // alter.
        WeighbridgeTonnageTicket w;
        w.tipper_plate_number = QStringLiteral("KBX 123");
        w.buyer_or_contractor_name = QStringLiteral("Mjengo Contractors");
        QVERIFY(faceOf<ConstructionVault>(t->whole()).issueWeighbridgeTonnageTicket("", w, "Cash", nullptr, nullptr));
        WeighbridgeTonnageTicket again;
        again.tipper_plate_number = QStringLiteral("KBX 123");
        QVERIFY(faceOf<ConstructionVault>(t->whole()).issueWeighbridgeTonnageTicket("", again, "Cash", nullptr, nullptr));
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getWeighbridgeTonnageTickets("").size(), std::size_t(2));
        // back() is the ticket issued first, so the list runs from newest to oldest. It also shows
        // that a buyer's name that was given is kept, not replaced by one made from the plate.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getWeighbridgeTonnageTickets("").back().buyer_or_contractor_name,
                 QStringLiteral("Mjengo Contractors"));
        QVERIFY(breakTable(t->dbPath(), "documents"));
        // A valid ticket on a new plate, so the only thing that can stop it is the receipt's save.
        WeighbridgeTonnageTicket third;
        third.tipper_plate_number = QStringLiteral("KCA 9");
        FinancialDocument receipt;
        QString error;
        QVERIFY(!faceOf<ConstructionVault>(t->whole()).issueWeighbridgeTonnageTicket("", third, "Cash", &receipt, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        QVERIFY(receipt.id.isEmpty());
        // Still the two earlier tickets and their two events: the third left no trace in the list
        // or in the log.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getWeighbridgeTonnageTickets("").size(), std::size_t(2));
        QCOMPARE(eventsOf(db(), "weighbridge_ticket_issued"), 2);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstWeighbridgeTickets)
#include "tst_weighbridgetickets.moc"
