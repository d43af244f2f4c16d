// Auction consignment lots: catalogued with nothing posted, knocked down once at a hammer price no
// more than a cent below the reserve, the premium and the commission receipted in two lines and the
// seller's net payout named; the bidder and the price checked before any lot is looked at.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/AuctionConsignmentLot.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Drives auction lots through AgroVault and checks what the store holds afterwards: the lot
// itself, the receipt, the audit summaries and the refusal texts. catalogued() gives a test its
// starting lot, whose id then ties the knock-down to it. Since the knock-down takes that id and
// not the lot, tests read the lot back from the vault to see the sale. init() builds a new store
// for each test and data row, so numbering starts again at 0001 and the lot just catalogued is the
// front of the list.
class TstAuctionLots : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Registration fills in the lot it is given, so the copy returned carries the id, number and
    // status set by the store. After a refusal a default lot comes back, because QVERIFY cannot be
    // used in a function that returns a value.
    AuctionConsignmentLot catalogued(double reserve = 500000, double premium = 10, double commission = 5)
    {
        AuctionConsignmentLot l;
        l.consignor_seller_name = QStringLiteral("Mwangi Salvage Yard");
        l.reserve_price_floor = reserve, l.buyers_premium_percent = premium, l.seller_commission_percent = commission;
        return faceOf<AgroVault>(t->whole()).registerAuctionConsignmentLot("", l, nullptr) ? l : AuctionConsignmentLot();
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, and skips the
    // test body if a QVERIFY here fails. The start time is fixed and in UTC, so it does not depend
    // on the machine's clock or zone.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Runs after each test and row, also when a check has failed, so one row's store is gone
    // before the next is built.
    void cleanup() { t.reset(); }

    // The default lot catalogued and knocked down as the hammer desk does, then refused again.
    void theWorkedExample()
    {
        const AuctionConsignmentLot l = catalogued();
        QCOMPARE(l.lot_number, QStringLiteral("AUC-LOT-0001"));
        QCOMPARE(l.status, QStringLiteral("catalogued_open"));
        // The whole list is compared, so a second summary under the same event would fail here
        // too.
        QCOMPARE(summariesOf(db(), "auction_lot_registered"),
                 QStringList{"Catalogued AUC-LOT-0001 (Mwangi Salvage Yard · Reserve 500000)"});
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        FinancialDocument receipt;
        // The spaces around the bidder must be gone from both the receipt and the sold lot below.
        QVERIFY(faceOf<AgroVault>(t->whole()).knockDownHammerAndSettleLot("", l.id, "  Winning Floor Bidder ", 575000, "",
                                                                    &receipt, nullptr));
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("M-Pesa"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Winning Floor Bidder"));
        // 575000 less the 5 % commission of 28750 leaves 546250. The premium is charged on top and
        // does not reduce the payout.
        QCOMPARE(receipt.notes, QStringLiteral("Auction Hammer Settlement AUC-LOT-0001 (Hammer KES 575000 · Net Seller "
                                               "Payout KES 546250)"));
        QCOMPARE(receipt.line_items.size(), 2);
        QCOMPARE(receipt.line_items[0].name, QStringLiteral("AUC-LOT-0001 — Buyer's Premium (10.0% on Hammer)"));
        QCOMPARE(receipt.line_items[1].name, QStringLiteral("AUC-LOT-0001 — Seller Consignment Commission (5.0%)"));
        QCOMPARE(receipt.line_items[1].unit, QStringLiteral("fee"));
        // Only the fees are billed: 57500 premium (10 % of 575000) and 28750 commission make
        // 86250. The hammer price is no part of the total.
        QCOMPARE(receipt.grand_total, 86250.0);
        // l is a const copy from before the sale, so the lot has to be fetched again.
        const AuctionConsignmentLot sold = faceOf<AgroVault>(t->whole()).getAuctionConsignmentLots("").front();
        QCOMPARE(sold.status, QStringLiteral("sold_hammer_settled"));
        QCOMPARE(sold.winning_bidder_name, QStringLiteral("Winning Floor Bidder"));
        QCOMPARE(sold.hammer_price, 575000.0);
        QCOMPARE(sold.commission_receipt_doc, receipt.doc_number);
        QCOMPARE(sold.seller_net_payout_ref, QStringLiteral("AUC-PAY-AUC-LOT-0001"));
        QCOMPARE(summariesOf(db(), "auction_lot_settled"),
                 QStringList{"Knocked down AUC-LOT-0001 @ 575000 -> Commission " + receipt.doc_number});
        QString error;
        // A higher bid does not reopen a settled lot, and the document count below shows that no
        // second receipt was issued.
        QVERIFY(!faceOf<AgroVault>(t->whole()).knockDownHammerAndSettleLot("", l.id, "Second Bidder", 600000, "Cash", nullptr,
                                                                     &error));
        QCOMPARE(error, QStringLiteral("Auction lot AUC-LOT-0001 has already been knocked down and settled."));
        QCOMPARE(db().getDocuments("t1", QString()).size(), 1);
    }

    void knockDown_data()
    {
        QTest::addColumn<double>("reserve");
        QTest::addColumn<double>("hammer");
        QTest::addColumn<double>("premium");
        QTest::addColumn<double>("commission");
        QTest::addColumn<QList<double>>("lines"); // empty: refused
        QTest::addColumn<QString>("shown");       // the refusal, or the net payout in the notes
        // Amounts are not rounded to cents: 10 % of 499999.99 is 49999.999, 5 % is 24999.9995, and
        // the seller is left with 499999.99 - 24999.9995 = 474999.9905.
        QTest::newRow("a cent below the reserve") << 500000.0 << 499999.99 << 10.0 << 5.0
                                                  << QList<double>{49999.999, 24999.9995} << "474999.9905";
        // Whole numbers that would read alike: both with the cents that part them.
        QTest::newRow("two cents below the reserve")
            << 500000.0 << 499999.98 << 10.0 << 5.0 << QList<double>{}
            << "Auction Reserve Gate Blocked: Bid KES 499999.98 is below reserve floor KES 500000.00.";
        // In whole shillings 499999.5 would round to 500000, and the message would call 500000
        // lower than 500000.
        QTest::newRow("half a shilling below the reserve")
            << 500000.0 << 499999.5 << 10.0 << 5.0 << QList<double>{}
            << "Auction Reserve Gate Blocked: Bid KES 499999.50 is below reserve floor KES 500000.00.";
        // These two amounts differ as whole numbers already, so the message leaves the cents off.
        QTest::newRow("well below the reserve")
            << 500000.0 << 420000.0 << 10.0 << 5.0 << QList<double>{}
            << "Auction Reserve Gate Blocked: Bid KES 420000 is below reserve floor KES 500000.";
        QTest::newRow("hammer 1000") << 1000.0 << 1000.0 << 10.0 << 5.0 << QList<double>{100, 50} << "950";
        // The commission takes the whole hammer price, 1000 - 1000 = 0, and the sale still goes
        // through.
        QTest::newRow("a commission of 100 %") << 1000.0 << 1000.0 << 10.0 << 100.0 << QList<double>{100, 1000} << "0";
        // The commission line is not capped, 120 % of 1000 being 1200, but the payout stops at 0
        // and does not become -200.
        QTest::newRow("a commission above 100 %") << 1000.0 << 1000.0 << 0.0 << 120.0 << QList<double>{0, 1200} << "0";
        // Percentages below 0 count as 0: the receipt keeps its two lines, both at 0, and the
        // seller gets the full 1000.
        QTest::newRow("negative percentages") << 1000.0 << 1000.0 << -10.0 << -5.0 << QList<double>{0, 0} << "1000";
    }
    void knockDown()
    {
        QFETCH(double, reserve);
        QFETCH(double, hammer);
        QFETCH(double, premium);
        QFETCH(double, commission);
        QFETCH(QList<double>, lines);
        QFETCH(QString, shown);
        const AuctionConsignmentLot l = catalogued(reserve, premium, commission);
        FinancialDocument receipt;
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).knockDownHammerAndSettleLot("", l.id, "Floor Bidder", hammer, "Cash", &receipt,
                                                                     &error),
                 !lines.isEmpty());
        const AuctionConsignmentLot after = faceOf<AgroVault>(t->whole()).getAuctionConsignmentLots("").front();
        if (lines.isEmpty()) {
            QCOMPARE(error, shown);
            // Comparing the JSON checks all the written fields at once, so a refusal that had
            // already set the bidder or the price would show here.
            QCOMPARE(AuctionConsignmentLot::toJson(after), AuctionConsignmentLot::toJson(l));
            QVERIFY(db().getDocuments("t1", QString()).isEmpty());
            QCOMPARE(eventsOf(db(), "auction_lot_settled"), 0);
            return;
        }
        QCOMPARE(receipt.line_items.size(), 2);
        // qFuzzyCompare is relative and does not work when one side is 0, so 1 is added to both;
        // the rows with a line of 0 need this.
        QVERIFY(qFuzzyCompare(1 + receipt.line_items[0].unit_price, 1 + lines[0]));
        QVERIFY(qFuzzyCompare(1 + receipt.line_items[1].unit_price, 1 + lines[1]));
        QVERIFY(qFuzzyCompare(1 + receipt.grand_total, 1 + lines[0] + lines[1]));
        // The payout is checked through the notes, which give it in whole shillings: 474999.9905
        // reads 475000.
        QVERIFY2(receipt.notes.endsWith("Net Seller Payout KES " + QString::number(shown.toDouble(), 'f', 0) + ")"),
                 qPrintable(receipt.notes));
        QCOMPARE(after.status, QStringLiteral("sold_hammer_settled"));
    }

    // The bidder and the price come first, before any lot is looked at; the lot's id is exact.
    void theBidComesFirst_data()
    {
        QTest::addColumn<QString>("bidder");
        QTest::addColumn<double>("hammer");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("refusal");
        const QString input = QStringLiteral("Enter winning bidder name and hammer price.");
        // This row breaks two rules at once, so the message returned tells which of them was
        // tested first.
        QTest::newRow("a blank bidder, an unknown id") << "   " << 600000.0 << "no-such-lot" << input;
        QTest::newRow("a hammer price of 0.01") << "Floor Bidder" << 0.01 << "known" << input;
        QTest::newRow("the id in another case") << "Floor Bidder" << 600000.0 << "UPPER" << "Auction lot not found.";
        QTest::newRow("the id with a space") << "Floor Bidder" << 600000.0 << "spaced" << "Auction lot not found.";
    }
    void theBidComesFirst()
    {
        QFETCH(QString, bidder);
        QFETCH(double, hammer);
        QFETCH(QString, id);
        QFETCH(QString, refusal);
        const AuctionConsignmentLot l = catalogued();
        // The rows hold keywords because the data function runs before init(), when there is no
        // lot and so no id to name.
        const QString given = id == "known" ? l.id : id == "UPPER" ? l.id.toUpper() : id == "spaced" ? l.id + " " : id;
        QString error;
        QVERIFY(
            !faceOf<AgroVault>(t->whole()).knockDownHammerAndSettleLot("", given, bidder, hammer, "Cash", nullptr, &error));
        QCOMPARE(error, refusal);
        QCOMPARE(faceOf<AgroVault>(t->whole()).getAuctionConsignmentLots("").front().status,
                 QStringLiteral("catalogued_open"));
    }

    void cataloguing_data()
    {
        QTest::addColumn<QString>("consignor");
        QTest::addColumn<QString>("description");
        QTest::addColumn<double>("reserve");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a reserve of 0.01") << "Mwangi" << "Lot" << 0.01 << false;
        // The reserve has to be strictly above 0.01, so this row and the one before it sit on
        // either side of the limit.
        QTest::newRow("a reserve just above 0.01") << "Mwangi" << "Lot" << 0.0100001 << true;
        QTest::newRow("a blank description") << "Mwangi" << "  " << 500000.0 << false;
        QTest::newRow("a blank consignor") << "" << "Lot" << 500000.0 << false;
    }
    void cataloguing()
    {
        QFETCH(QString, consignor);
        QFETCH(QString, description);
        QFETCH(double, reserve);
        QFETCH(bool, kept);
        AuctionConsignmentLot l;
        l.consignor_seller_name = consignor, l.lot_description = description, l.reserve_price_floor = reserve;
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).registerAuctionConsignmentLot("", l, &error), kept);
        // A refusal must also leave the list empty; returning false is not enough.
        QCOMPARE(faceOf<AgroVault>(t->whole()).getAuctionConsignmentLots("").size(), std::size_t(kept ? 1 : 0));
        if (!kept)
            QCOMPARE(error, QStringLiteral("Enter consignor seller name, lot description, and reserve price floor."));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output is included right after this; without
// it the class would not link.
ZUVENIKA_TEST_GUILESS_MAIN(TstAuctionLots)
#include "tst_auctionlots.moc"
