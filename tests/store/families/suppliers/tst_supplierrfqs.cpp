// Supplier RFQ sheets: what upsert stores and replaces, the bid the award chooses, the purchase
// order it raises, the refusals, and an order that cannot be saved leaving the sheet open.
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/suppliers/SupplierRfqSheet.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

using Costs = QList<double>;

// Takes a request for quotes from its first save to the purchase order it ends in. The helper
// sheet() stores one bid per cost and returns the sheet with the id that awarding needs, along
// with a bid index or -1 to let the store choose the cheapest. Cases then compare the order and
// error text handed back with the sheet and documents read from the store. When an award is
// refused or the order cannot be saved, the sheet must stay as it was.
class TstSupplierRfqs : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Bid i comes from "Supplier i", so the vendor name on an order tells which index won.
    SupplierRfqSheet sheet(const Costs& costs, double qty = 10)
    {
        SupplierRfqSheet s;
        s.item_id = "item-7";
        s.item_name = "Cement 50kg";
        s.unit = "bag";
        s.requested_qty = qty;
        for (int i = 0; i < costs.size(); ++i) {
            SupplierRfqBid b;
            b.vendor_id = QStringLiteral("v%1").arg(i);
            b.vendor_name = QStringLiteral("Supplier %1").arg(i);
            b.quoted_unit_cost = costs[i];
            b.delivery_days = 7;
            s.bids.append(b);
        }
        // The void lambda takes the bare return inside QVERIFY, which would not compile in a
        // function returning a sheet. The upsert also fills id, number, tenant, currency and
        // status into s.
        [&] { QVERIFY(db().upsertSupplierRfq("", s)); }();
        return s;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void upsertStoresAndReplaces()
    {
        SupplierRfqSheet first = sheet({100});
        QCOMPARE(first.rfq_number, QStringLiteral("RFQ-0001"));
        QCOMPARE(first.tenant_id, QStringLiteral("t1"));
        QCOMPARE(first.currency, QStringLiteral("KES"));
        QCOMPARE(first.status, QStringLiteral("open"));
        QVERIFY(!first.id.isEmpty() && !first.created_at.isEmpty());
        const SupplierRfqSheet second = sheet({200});
        QCOMPARE(second.rfq_number, QStringLiteral("RFQ-0002"));
        first.bids[0].quoted_unit_cost = 90;
        first.bids.append(first.bids[0]);
        // The sheet now has an id that is already stored, so this save replaces it: two sheets
        // remain, not three.
        QVERIFY(db().upsertSupplierRfq("", first));
        const std::vector<SupplierRfqSheet> all = db().getSupplierRfqs("");
        QCOMPARE(all.size(), std::size_t(2));
        // The newest sheet comes first, and the replaced one keeps its place at the back instead
        // of moving to the front.
        QCOMPARE(all.back().id, first.id);
        QCOMPARE(all.back().bids.size(), 2);
        QCOMPARE(all.back().bids[0].quoted_unit_cost, 90.0);

        SupplierRfqSheet blank;
        blank.item_name = "   ";
        QVERIFY(!db().upsertSupplierRfq("", blank));
        // The name is made valid first, so the second refusal can only come from the quantity of
        // 0.
        blank.item_name = "Sand";
        blank.requested_qty = 0;
        QVERIFY(!db().upsertSupplierRfq("", blank));
        QCOMPARE(db().getSupplierRfqs("").size(), std::size_t(2));
    }

    void readerFallbacks()
    {
        // Written straight to the secret, past the upsert, to leave out fields that the reader
        // must fill by itself. The second bid is a bare number, not an object.
        QVERIFY(db().setSecret("supplier_rfqs_t1", R"([{"id":"a","item_name":"X","bids":[{"vendor_name":"V"},7]}])"));
        const SupplierRfqSheet s = db().getSupplierRfqs("").front();
        QCOMPARE(s.unit, QStringLiteral("pcs"));
        QCOMPARE(s.requested_qty, 1.0);
        QCOMPARE(s.status, QStringLiteral("open"));
        QCOMPARE(s.currency, QStringLiteral("KES"));
        // The unusable bid is kept as a blank one. Dropping it would shift the bids after it, and
        // an award names its bid by position.
        QCOMPARE(s.bids.size(), 2);
        QCOMPARE(s.bids[0].delivery_days, 1);
        QCOMPARE(s.bids[1].vendor_name, QString());
    }

    void choice_data()
    {
        QTest::addColumn<Costs>("costs");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("awarded"); // -1: refused
        // An index of -1 asks for the automatic choice. A cost of 0 counts as no quote, not as the
        // cheapest, and the first of equal costs wins.
        QTest::newRow("zero skipped, the earlier of equals") << Costs{0, 450, 450} << -1 << 1;
        QTest::newRow("a later cheaper bid") << Costs{450, 0, 449.99} << -1 << 2;
        QTest::newRow("all at or below 0.0005") << Costs{0.0004, 0.0003} << -1 << -1;
        // The floor of 0.0005 binds only the automatic choice; a bid named by index needs just a
        // cost above 0, so 0.0003 is accepted here and refused in the row above.
        QTest::newRow("named, below the automatic floor") << Costs{0.0004, 0.0003} << 1 << 1;
        // Three bids have the indexes 0 to 2, so 3 is the first one out of range.
        QTest::newRow("named past the end") << Costs{100, 200, 300} << 3 << -1;
        QTest::newRow("named bid of 0") << Costs{100, 0} << 1 << -1;
        QTest::newRow("no bids") << Costs{} << -1 << -1;
    }
    void choice()
    {
        QFETCH(Costs, costs);
        QFETCH(int, index);
        QFETCH(int, awarded);
        const SupplierRfqSheet s = sheet(costs);
        FinancialDocument po;
        QString error;
        // The award must succeed exactly when the row expects a winner; awarded >= 0 turns the
        // index into that yes or no.
        QCOMPARE(db().awardSupplierRfqToLpo("", s.id, index, &po, &error), awarded >= 0);
        const SupplierRfqSheet after = db().getSupplierRfqs("").front();
        if (awarded < 0) {
            QCOMPARE(error, QStringLiteral("Select a valid supplier quote before awarding an LPO."));
            QCOMPARE(after.status, QStringLiteral("open"));
            QVERIFY(db().getDocuments("t1", "purchase_order").isEmpty());
            // After a refusal there is no order to look at, and line_items[0] below would reach
            // into an empty list.
            return;
        }
        QCOMPARE(po.customer_name, QStringLiteral("Supplier %1").arg(awarded));
        QCOMPARE(po.line_items[0].unit_price, costs[awarded]);
        QCOMPARE(after.status, QStringLiteral("awarded"));
        QCOMPARE(after.awarded_vendor_name, po.customer_name);
        QCOMPARE(after.awarded_lpo_number, po.doc_number);
    }

    void purchaseOrder()
    {
        // Two sheets that serve only to move the count on, so that RFQ-0003 in the notes must come
        // from the awarded sheet.
        sheet({1});
        sheet({1});
        const SupplierRfqSheet s = sheet({700, 612.5}, 40);
        QCOMPARE(s.rfq_number, QStringLiteral("RFQ-0003"));
        FinancialDocument po;
        QString error;
        // The store's own error text is printed if the award fails.
        QVERIFY2(db().awardSupplierRfqToLpo("", s.id, -1, &po, &error), qPrintable(error));
        QCOMPARE(po.doc_type, QStringLiteral("purchase_order"));
        QCOMPARE(po.status, QStringLiteral("sent"));
        QCOMPARE(po.customer_name, QStringLiteral("Supplier 1"));
        QCOMPARE(po.notes, QStringLiteral("Awarded from RFQ-0003 (7 day lead time)"));
        // 40 bags at the cheaper 612.5 make 24500. The order carries no tax, so subtotal and grand
        // total are equal.
        QCOMPARE(po.subtotal, 24500.0);
        QCOMPARE(po.grand_total, 24500.0);
        QCOMPARE(po.tax_total, 0.0);
        QCOMPARE(po.currency, QStringLiteral("KES"));
        QCOMPARE(po.line_items.size(), 1);
        QCOMPARE(po.line_items[0].item_id, QStringLiteral("item-7"));
        QCOMPARE(po.line_items[0].name, QStringLiteral("Cement 50kg"));
        QCOMPARE(po.line_items[0].unit, QStringLiteral("bag"));
        QCOMPARE(po.line_items[0].quantity, 40.0);
        QCOMPARE(po.line_items[0].unit_price, 612.5);
        QCOMPARE(po.line_items[0].tax_rate, 0.0);
        const QList<FinancialDocument> stored = db().getDocuments("t1", "purchase_order");
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].doc_number, po.doc_number);
        // An order raises no money and no payable.
        QCOMPARE(nonZeroBalances(db(), "t1"), QString());

        // Index 0 is a usable bid, so only the earlier award can cause this refusal. The document
        // count below shows that no second order was raised.
        QVERIFY(!db().awardSupplierRfqToLpo("", s.id, 0, &po, &error));
        QCOMPARE(error, QStringLiteral("This RFQ has already been awarded to an LPO."));
        QCOMPARE(db().getDocuments("t1", "purchase_order").size(), 1);
        QVERIFY(!db().awardSupplierRfqToLpo("", "no-such", 0, &po, &error));
        QCOMPARE(error, QStringLiteral("RFQ sheet not found."));
    }

    void failedOrderLeavesSheetOpen()
    {
        const SupplierRfqSheet s = sheet({100});
        const QString before = db().getSecret("supplier_rfqs_t1");
        // Aborts the insert of the order, after the sheet and its bid have already been found
        // good.
        QVERIFY(RawSqlite(t->dbPath())
                    .exec("CREATE TRIGGER fault BEFORE INSERT ON documents BEGIN "
                          "SELECT RAISE(ABORT, 'fault'); END;"));
        FinancialDocument po;
        QString error;
        QVERIFY(!db().awardSupplierRfqToLpo("", s.id, 0, &po, &error));
        QCOMPARE(error, QStringLiteral("Failed to persist LPO document."));
        // The caller's order stays blank on failure, so it cannot be mistaken for one that was
        // stored.
        QVERIFY(po.id.isEmpty());
        // Sheet and order change together or not at all. A sheet marked as awarded here would
        // point to an order that does not exist.
        QCOMPARE(db().getSecret("supplier_rfqs_t1"), before);
        QCOMPARE(db().getSupplierRfqs("").front().status, QStringLiteral("open"));
    }

    void unreadableIsNotWrittenOver()
    {
        QVERIFY(db().setSecret("supplier_rfqs_t1", "not json"));
        SupplierRfqSheet s;
        s.item_name = "Sand";
        QVERIFY(!db().upsertSupplierRfq("", s));
        QString error;
        // There is no sheet "x", yet the error speaks of unreadable records: readability is
        // checked before the id is looked up. Reporting a missing sheet would hide the damage.
        QVERIFY(!db().awardSupplierRfqToLpo("", "x", 0, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Stored records could not be read (supplier_rfqs_); nothing was changed."));
        QCOMPARE(db().getSecret("supplier_rfqs_t1"), QStringLiteral("not json"));
        // Reading gives an empty list instead of failing, so an empty result alone does not prove
        // that nothing is stored.
        QVERIFY(db().getSupplierRfqs("").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSupplierRfqs)
#include "tst_supplierrfqs.moc"
