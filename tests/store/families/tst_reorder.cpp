// The reorder forecast and its purchase orders: which items are low or will run out, how much to
// order and from whom, and one untaxed order per supplier.
#include "StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/ledger/Vendor.h"
#include "store/reports/ReorderForecastItem.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Checks the reorder forecast, and the purchase orders made from it, against a store opened for
// tenant t1 with its clock set to 15 March 2026. The forecast tests save items and dated
// documents, call computeReorderForecast and look rows up by item id. The order test skips the
// forecast and hands its own lines to generateAutoPurchaseOrders. The fixture is the one piece of
// shared state: QtTest runs init and cleanup around each test function and each data row, so
// nothing saved in one reaches the next.
class TstReorder : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Usable only between init and cleanup, since it dereferences the fixture that they create and
    // drop.
    VaultCore& db() { return t->store(); }

    // A cost left at 0 makes the forecast estimate the unit cost from the price, which the
    // forecast test relies on. A failed QVERIFY returns from this helper only; the calling test is
    // marked as failed but runs on.
    void saveItem(const QString& id, double stock, double threshold, double price = 100, double cost = 0)
    {
        InventoryItem item = makeItem("t1", id, "Item " + id, stock, price, cost);
        item.low_stock_threshold = threshold;
        item.tax_rate = 16;
        QVERIFY(db().upsertInventoryItem(item, false));
    }
    // Saves a one-line document and returns its id, so that a test can change the row afterwards.
    // The date decides whether a sale falls inside the forecast window, and the party is what the
    // forecast may read as the supplier.
    QString saveDoc(const QString& type, const QString& status, const QString& party, const QString& itemId, double qty,
                    const QString& createdAt)
    {
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.tenant_id = "t1";
        d.doc_type = type;
        d.doc_number = db().nextDocumentNumber("t1", type);
        d.status = status;
        d.customer_name = party;
        DocumentLineItem line;
        line.item_id = itemId;
        line.name = itemId;
        line.quantity = qty;
        line.unit_price = 10;
        d.line_items = {line};
        d.created_at = createdAt;
        d.updated_at = createdAt;
        // QVERIFY expands to a plain return, which does not compile in a function that returns a
        // QString, so it sits in a lambda of its own.
        [&] { QVERIFY(db().saveDocument(d, false)); }();
        return d.id;
    }
    // The pointer refers into rows and lasts only as long as that vector. Null means the item was
    // not listed, which is an expected result in the forecast test.
    const ReorderForecastItem* rowOf(const std::vector<ReorderForecastItem>& rows, const QString& id)
    {
        for (const ReorderForecastItem& r : rows)
            if (r.itemId == id)
                return &r;
        return nullptr;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // With sales, the velocity is units sold over 30 days: 60 sold is 2 a day, so 20 on hand last
    // 10 days, and 30 days of demand less the stock gives 2 * 30 - 20 = 40 to order. Without sales
    // the cover is the marker 999; the quantity is 20 for a threshold of 10 and 5 where there is
    // no threshold.
    void forecast_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("sold"); // in the last 30 days
        QTest::addColumn<bool>("listed");
        QTest::addColumn<double>("days");
        QTest::addColumn<double>("qty");
        QTest::newRow("no sales, out of stock, threshold 10") << 0.0 << 10.0 << 0.0 << true << 999.0 << 20.0;
        QTest::newRow("no sales, 12 over a threshold of 10") << 12.0 << 10.0 << 0.0 << false << 0.0 << 0.0;
        QTest::newRow("no threshold, out of stock") << 0.0 << 0.0 << 0.0 << true << 999.0 << 5.0;
        QTest::newRow("2 a day, 20 on hand") << 20.0 << 5.0 << 60.0 << true << 10.0 << 40.0;
        QTest::newRow("negative stock counts as none") << -3.0 << 0.0 << 0.0 << true << 999.0 << 5.0;
        // 30 on hand at 2 a day is 15 days of cover, which is not short enough to list. The days
        // and quantity of an unlisted row are placeholders, because the test returns before
        // reading them.
        QTest::newRow("selling, 15 days of cover left") << 30.0 << 0.0 << 60.0 << false << 0.0 << 0.0;
    }
    void forecast()
    {
        QFETCH(double, stock);
        QFETCH(double, threshold);
        QFETCH(double, sold);
        QFETCH(bool, listed);
        QFETCH(double, days);
        QFETCH(double, qty);
        saveItem("i1", stock, threshold, 100, 0);
        if (sold > 0)
            saveDoc("receipt", "paid", "Walk-in", "i1", sold, "2026-03-12T10:00:00.000Z");
        // The empty tenant id stands for the tenant that init opened.
        const std::vector<ReorderForecastItem> rows = db().computeReorderForecast("", 30, 30);
        const ReorderForecastItem* row = rowOf(rows, "i1");
        QCOMPARE(row != nullptr, listed);
        if (!row)
            return;
        QCOMPARE(row->daysOfCover, days);
        QCOMPARE(row->suggestedQty, qty);
        QCOMPARE(row->unitsSold, sold);
        // The item has no cost, so 70% of its price of 100 is used. With no vendor saved and no
        // purchase document for the item, the supplier name below is the built-in fallback.
        QCOMPARE(row->unitCost, 70.0);
        QCOMPARE(row->unit, QStringLiteral("pcs"));
        QCOMPARE(row->supplierName, QStringLiteral("Primary Wholesale Supplier"));
    }

    // Voided sales add nothing, sales before the window neither; a sale without a date is recent.
    void whatCountsAsSold()
    {
        saveItem("i1", 0, 0);
        saveDoc("invoice", "void", "Shop", "i1", 30, "2026-03-10T10:00:00.000Z");
        saveDoc("receipt", "paid", "Shop", "i1", 7, "2026-01-10T10:00:00.000Z");
        // Starts with the same January date as the 7 units above, 64 days before the fixture's
        // clock, so it is the blank date alone that brings these 6 in.
        const QString undated = saveDoc("receipt", "paid", "Shop", "i1", 6, "2026-01-10T10:00:00.000Z");
        QVERIFY(RawSqlite(t->dbPath()).exec("UPDATE documents SET created_at = '' WHERE id = '" + undated + "'"));
        saveDoc("credit_note", "paid", "Shop", "i1", 50, "2026-03-10T10:00:00.000Z");
        const std::vector<ReorderForecastItem> rows = db().computeReorderForecast("t1", 0, 0);
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].unitsSold, 6.0);
        // 6 units over a window raised from 0 to 1 day give 6 a day, and there is no division by
        // zero.
        QCOMPARE(rows[0].dailyVelocity, 6.0); // a window below one day is one day
    }

    // A named party on a purchase document comes before the saved vendors. Item i1 gets Supplier A
    // from the order of 10 March, not Supplier B from the delivery of 1 March; the blank party on
    // i2's order is passed over, so a vendor is used.
    void supplierOfEachItem()
    {
        Vendor beta;
        beta.tenant_id = "t1";
        beta.name = "beta Supplies";
        QVERIFY(db().upsertVendor(beta, false));
        Vendor alpha = beta;
        // The copy was taken after beta was saved, so its id is cleared to have alpha stored as a
        // second vendor and not over the first.
        alpha.id.clear();
        alpha.name = "Alpha Traders";
        QVERIFY(db().upsertVendor(alpha, false));
        saveItem("i1", 0, 10, 100, 40);
        saveItem("i2", 0, 10);
        saveDoc("grn", "received", "Supplier B", "i1", 5, "2026-03-01T10:00:00.000Z");
        saveDoc("purchase_order", "sent", "Supplier A", "i1", 5, "2026-03-10T10:00:00.000Z");
        saveDoc("purchase_order", "sent", "  ", "i2", 5, "2026-03-11T10:00:00.000Z");
        const std::vector<ReorderForecastItem> rows = db().computeReorderForecast("t1", 30, 30);
        QCOMPARE(rowOf(rows, "i1")->supplierName, QStringLiteral("Supplier A"));
        // The item's own cost is used, neither the 10 on the document lines nor the 70 estimated
        // from the price.
        QCOMPARE(rowOf(rows, "i1")->unitCost, 40.0);
        // Alpha Traders was saved last but comes first by name, so the fallback does not follow
        // the order of saving.
        QCOMPARE(rowOf(rows, "i2")->supplierName, QStringLiteral("Alpha Traders"));
    }

    // The supplier is named as the order names it, without the spaces around it.
    void supplierByItsTrimmedName_data()
    {
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("supplier");
        QTest::newRow("spaces around") << "  Supplier A  " << "Supplier A";
        QTest::newRow("a tab and a line break") << "\tBidco Ltd\n" << "Bidco Ltd";
    }
    void supplierByItsTrimmedName()
    {
        QFETCH(QString, party);
        QFETCH(QString, supplier);
        saveItem("i1", 0, 10);
        saveDoc("purchase_order", "sent", party, "i1", 5, "2026-03-10T10:00:00.000Z");
        QCOMPARE(rowOf(db().computeReorderForecast("t1", 30, 30), "i1")->supplierName, supplier);
    }

    // The item "fast" has 10 days of cover and "slow" has the 999 of an item without sales, so
    // "fast" leads although it was saved second and "slow" is already out of stock.
    void rowsSoonestFirst()
    {
        saveItem("slow", 0, 10);
        saveItem("fast", 20, 5);
        saveDoc("receipt", "paid", "Shop", "fast", 60, "2026-03-12T10:00:00.000Z");
        const std::vector<ReorderForecastItem> rows = db().computeReorderForecast("t1", 30, 30);
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].itemId, QStringLiteral("fast"));
        QCOMPARE(rows[1].itemId, QStringLiteral("slow"));
    }

    // Lines are grouped by trimmed supplier name, and a line without one goes to the default
    // supplier, itself trimmed. The five lines make three orders: Acme with b1, Bidco with a1 and
    // a2, and Kapa. No item is saved first, so the orders are built from the lines alone.
    void ordersPerSupplier()
    {
        auto line = [](const QString& id, const QString& supplier, double qty, double cost) {
            ReorderForecastItem l;
            l.itemId = id;
            l.itemName = "Item " + id;
            l.unit = "box";
            l.supplierName = supplier;
            l.suggestedQty = qty;
            l.unitCost = cost;
            return l;
        };
        const std::vector<ReorderForecastItem> lines{line("a1", " Bidco ", 10, 50), line("x", "Kapa", 0.004, 50),
                                                     line("b1", "", 2, 30), line("a2", "Bidco", 4, 25),
                                                     line("k1", "Kapa", 1, 100)};
        QList<QString> numbers;
        QCOMPARE(db().generateAutoPurchaseOrders("", lines, " Acme ", &numbers), 3);
        QCOMPARE(numbers.size(), 3);
        QList<FinancialDocument> orders = db().getDocuments("t1", "purchase_order");
        QCOMPARE(orders.size(), 3);
        QStringList suppliers;
        // Matches orders by number, so the check covers the order in which the numbers are
        // returned, by supplier name, and does not depend on how getDocuments sorts.
        for (const QString& number : numbers)
            for (const FinancialDocument& o : orders)
                if (o.doc_number == number)
                    suppliers << o.customer_name;
        QCOMPARE(suppliers, (QStringList{"Acme", "Bidco", "Kapa"}));
        for (const FinancialDocument& o : orders) {
            QCOMPARE(o.status, QStringLiteral("sent"));
            QCOMPARE(o.tax_total, 0.0);
            QCOMPARE(o.notes, QStringLiteral("Auto-Generated Rovez Reorder LPO (30-Day Sales Velocity Replenishment)"));
            QCOMPARE(o.payment_method, FinancialDocument().payment_method);
            for (const DocumentLineItem& l : o.line_items)
                QCOMPARE(l.tax_rate, 0.0);
            if (o.customer_name == "Bidco") {
                QCOMPARE(o.line_items.size(), 2);
                QCOMPARE(o.line_items[0].item_id, QStringLiteral("a1"));
                QCOMPARE(o.line_items[1].item_id, QStringLiteral("a2"));
                // 10 * 50 + 4 * 25 = 600, with no tax on top.
                QCOMPARE(o.grand_total, 600.0);
            }
        }
        // A quantity of 0.005 is still too small to order, and a supplier left without lines gets
        // no order. The list of numbers is optional.
        QCOMPARE(db().generateAutoPurchaseOrders("t1", {line("x", "Kapa", 0.005, 50)}, "Acme", nullptr), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstReorder)
#include "tst_reorder.moc"
