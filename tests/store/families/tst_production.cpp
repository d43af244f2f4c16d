// Production batches: the batch's cost from its raw materials and overhead, the finished goods at
// the weighted cost, the recipe taken from the product, and refusals that leave everything as it was.
#include "StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/stock/ProductionBatchOrder.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Each test gets a new store with three items: soap, which is made, and oil and perfume, which it
// is made from. executeProductionBatch() fills in the batch it is given and changes stock, costs
// and the batch list; the tests check both sides, and after a refusal or failure that none of it
// moved.
class TstProduction : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Saving an id that is already stored replaces that item, which is how tests change the stock
    // set by init(). QVERIFY here returns just from this helper: a failed save marks the test as
    // failed, but the test's next lines still run.
    void saveItem(const QString& id, const QString& name, const QString& unit, double stock, double price, double cost)
    {
        InventoryItem item = makeItem("t1", id, name, stock, price, cost);
        item.unit = unit;
        QVERIFY(db().upsertInventoryItem(item, false));
    }
    // perUnit is the quantity for one finished unit, not for the batch. A cost of 0 means the
    // recipe gives no price and one must be found from the stored item.
    static BomComponent component(const QString& id, const QString& name, double perUnit, double cost)
    {
        BomComponent c;
        c.component_item_id = id;
        c.component_name = name;
        c.qty_per_unit = perUnit;
        c.unit_cost = cost;
        return c;
    }
    // 100 bars, 0.25 kg of oil a bar at 200 and 0.05 l of perfume a bar at the perfume's price.
    static ProductionBatchOrder soapRecipeBatch()
    {
        // Name, unit, number, currency and costs are left unset, since executing the batch must
        // fill them.
        ProductionBatchOrder b;
        b.finished_item_id = "soap";
        b.planned_qty = 100;
        // An amount for the whole batch, not per bar: (8,500 + 1,500) / 100 bars gives the unit
        // cost of 100.
        b.labour_overhead_cost = 1500;
        b.components = {component("oil", "Palm Oil", 0.25, 200), component("perfume", "Perfume", 0.05, 0)};
        return b;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        saveItem("soap", "Bar Soap", "bar", 0, 150, 0);
        // The stored cost of 180 differs from the recipe's 200, so a test can tell which of the
        // two was used and whether it was saved.
        saveItem("oil", "Palm Oil", "kg", 40, 300, 180);
        // No cost is stored, just a selling price of 1,000, so the perfume is valued at 70% of
        // that, 700 a litre.
        saveItem("perfume", "Perfume", "l", 10, 1000, 0);
    }
    void cleanup() { t.reset(); }

    void soapBatch_data()
    {
        QTest::addColumn<double>("soapStock");
        QTest::addColumn<double>("soapCost");
        QTest::addColumn<double>("stockAfter");
        QTest::addColumn<double>("costAfter");
        QTest::newRow("none on hand") << 0.0 << 0.0 << 100.0 << 100.0;
        // The 50 bars on hand are worth 4,000 and the new 100 are worth 10,000, so 150 bars cost
        // 93.33 each.
        QTest::newRow("50 bars at 80: weighted") << 50.0 << 80.0 << 150.0 << (50 * 80 + 10000) / 150.0;
        // Stock below zero counts as none: the result is 100 bars, not 96, and the old cost of 80
        // has no weight in the new one.
        QTest::newRow("-4 bars are reset first") << -4.0 << 80.0 << 100.0 << 100.0;
    }
    void soapBatch()
    {
        QFETCH(double, soapStock);
        QFETCH(double, soapCost);
        QFETCH(double, stockAfter);
        QFETCH(double, costAfter);
        saveItem("soap", "Bar Soap", "bar", soapStock, 150, soapCost);

        ProductionBatchOrder b = soapRecipeBatch();
        QString error;
        // The false leaves the recipe unsaved and each -1 leaves a price alone; the checks on
        // unit_price and bom_components below depend on that.
        QVERIFY2(db().executeProductionBatch("", b, &error, false, -1, -1), qPrintable(error));
        QCOMPARE(b.batch_number, QStringLiteral("MFG-0001"));
        QCOMPARE(b.finished_item_name, QStringLiteral("Bar Soap"));
        QCOMPARE(b.unit, QStringLiteral("bar"));
        QCOMPARE(b.raw_material_cost, 8500.0); // 25 x 200 + 5 x 0.7 x 1,000
        QCOMPARE(b.computed_unit_cost, 100.0);
        QCOMPARE(b.status, QStringLiteral("completed"));
        QCOMPARE(b.currency, QStringLiteral("KES"));

        QCOMPARE(stored(db(), "oil").stock_qty, 15.0);
        // The recipe's price of 200 replaces the stored 180.
        QCOMPARE(stored(db(), "oil").cost_price, 200.0);
        QCOMPARE(stored(db(), "perfume").stock_qty, 5.0);
        // The 700 used for the perfume is an estimate from its selling price, so it is not written
        // back as a cost.
        QCOMPARE(stored(db(), "perfume").cost_price, 0.0);
        QCOMPARE(stored(db(), "soap").stock_qty, stockAfter);
        // 14,000 / 150 has no exact binary value, so the costs are compared within a small
        // tolerance.
        QVERIFY(qAbs(stored(db(), "soap").cost_price - costAfter) < 1e-9);
        QCOMPARE(stored(db(), "soap").unit_price, 150.0);
        QVERIFY(stored(db(), "soap").bom_components.isEmpty());
        // Both raw materials and the finished goods move through the audited adjustment.
        QCOMPARE(eventsOf(db(), "stock_adjust"), 3);
        const std::vector<ProductionBatchOrder> list = db().getProductionBatches("t1");
        QCOMPARE(list.size(), std::size_t(1));
        QCOMPARE(list[0].components.size(), 2);
        QCOMPARE(list[0].components[1].component_item_id, QStringLiteral("perfume"));
    }

    // Here the flag and both prices are given, so the product keeps the recipe and the new prices.
    // The second batch then depends on what the first one saved.
    void recipeAndPricesAreSaved()
    {
        ProductionBatchOrder b = soapRecipeBatch();
        QVERIFY(db().executeProductionBatch("t1", b, nullptr, true, 180, 160));
        const InventoryItem soap = stored(db(), "soap");
        QCOMPARE(soap.bom_components.size(), 2);
        QCOMPARE(soap.unit_price, 180.0);
        QCOMPARE(soap.wholesale_price, 160.0);
        QCOMPARE(soap.wholesale_min_qty, 10.0);

        // The next batch without components takes the recipe the product now keeps.
        ProductionBatchOrder next;
        next.finished_item_id = "soap";
        next.planned_qty = 20;
        QVERIFY(db().executeProductionBatch("t1", next, nullptr, false, -1, -1));
        QCOMPARE(next.components.size(), 2);
        QCOMPARE(next.batch_number, QStringLiteral("MFG-0002"));
        // The first batch took 25 of the 40 kg and this one takes 20 x 0.25 = 5, which leaves 10.
        QCOMPARE(stored(db(), "oil").stock_qty, 10.0);
        // The newest batch is first. Its record holds the components actually used, although the
        // caller gave none.
        QCOMPARE(db().getProductionBatches("t1").front().components.size(), 2);
    }

    // Each row gives the exact message. The quantities matter where stock is not the subject: 10
    // units need 2.5 kg of oil, well within stock, so the intended rule is the one that refuses.
    void refusals_data()
    {
        QTest::addColumn<QString>("productId");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QList<BomComponent>>("components");
        QTest::addColumn<QString>("message");
        const QList<BomComponent> recipe = soapRecipeBatch().components;
        const QString select = "Select a finished product and batch quantity > 0.";
        QTest::newRow("no product") << " " << 100.0 << recipe << select;
        QTest::newRow("no quantity") << "soap" << 0.0 << recipe << select;
        QTest::newRow("unknown product") << "nope" << 100.0 << recipe << "Selected finished product was not found.";
        QTest::newRow("no recipe") << "soap" << 100.0 << QList<BomComponent>()
                                   << "Define at least one raw material / recipe component (BOM) first.";
        // The oil comes first and is fine. The unknown second component must be found before any
        // oil is taken.
        QTest::newRow("unknown raw material") << "soap" << 10.0
                                              << QList<BomComponent>{recipe[0], component("x", "Lye", 0.1, 0)}
                                              << "Raw material not found: Lye";
        QTest::newRow("oil short: 24.9 of 25") << "soap" << 100.0 << recipe
                                               << "Insufficient raw material Palm Oil: need 25.00 kg, have 24.90 kg.";
        QTest::newRow("the product as its own raw material")
            << "soap" << 10.0 << QList<BomComponent>{recipe[0], component("soap", "Bar Soap", 0.1, 0)}
            << "A raw material cannot be the same item as the finished product.";
        // Each line would fit alone, 60 x 0.25 = 15 kg and 60 x 0.2 = 12 kg, but together they
        // need 27 of the 24.9 kg. The need must be added up per item before it is compared.
        QTest::newRow("listed twice beyond its stock")
            << "soap" << 60.0
            << QList<BomComponent>{component("oil", "Palm Oil", 0.25, 0), component("oil", "Palm Oil", 0.2, 0)}
            << "Insufficient raw material Palm Oil: need 27.00 kg, have 24.90 kg.";
        QTest::newRow("product kept by variant") << "shirt" << 10.0 << recipe
                                                 << "Choose which variant of 'Shirt' to adjust.";
        QTest::newRow("raw material kept by variant")
            << "soap" << 10.0 << QList<BomComponent>{component("shirt", "Shirt", 1, 0)}
            << "Choose which variant of 'Shirt' to adjust.";
    }
    void refusals()
    {
        QFETCH(QString, productId);
        QFETCH(double, qty);
        QFETCH(QList<BomComponent>, components);
        QFETCH(QString, message);
        // Just under the 25 kg that 100 bars need. It is saved before the snapshot below, so the
        // snapshot holds the state that the refusal must preserve.
        saveItem("oil", "Palm Oil", "kg", 24.9, 300, 180);
        QVERIFY(saveVariantItem(db(), "shirt"));
        const QList<InventoryItem> before = db().getInventoryItems("t1", false);

        ProductionBatchOrder b;
        b.finished_item_id = productId;
        b.planned_qty = qty;
        b.components = components;
        QString error;
        // Asks for the recipe and new prices to be saved as well, so a refusal that came after
        // those steps would show up in the comparison.
        QVERIFY(!db().executeProductionBatch("t1", b, &error, true, 200, 150));
        QCOMPARE(error, message);
        const QList<InventoryItem> after = db().getInventoryItems("t1", false);
        // Equal sizes first, since the loop uses the same index in both lists.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].stock_qty, before[i].stock_qty);
            QCOMPARE(after[i].cost_price, before[i].cost_price);
            QCOMPARE(after[i].unit_price, before[i].unit_price);
            QCOMPARE(after[i].bom_components.size(), before[i].bom_components.size());
        }
        QVERIFY(db().getProductionBatches("t1").empty());
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
    }

    // A stock change that fails midway takes back the raw materials already consumed.
    void aFailedStepChangesNothing()
    {
        // Each stock adjustment is audited, so breaking the audit table makes the adjustment fail
        // after the batch has passed its checks.
        QVERIFY(breakTable(t->dbPath(), "security_audit_log"));
        ProductionBatchOrder b = soapRecipeBatch();
        QString error;
        QVERIFY(!db().executeProductionBatch("t1", b, &error, true, -1, -1));
        QCOMPARE(error, QStringLiteral("Could not save the stock change; nothing was changed."));
        QCOMPARE(stored(db(), "oil").stock_qty, 40.0);
        // The recipe's price of 200 must be taken back along with the stock, or the oil would be
        // valued at a price from a batch that does not exist.
        QCOMPARE(stored(db(), "oil").cost_price, 180.0);
        QCOMPARE(stored(db(), "soap").stock_qty, 0.0);
        QVERIFY(db().getProductionBatches("t1").empty());
    }

    void theTenthBatch()
    {
        saveItem("oil", "Palm Oil", "kg", 1000, 300, 180);
        ProductionBatchOrder b;
        // b is declared outside the loop so that the tenth batch's number can be read afterwards.
        // The counter passes 9 and the number keeps its four digits.
        for (int i = 0; i < 10; ++i) {
            b = soapRecipeBatch();
            b.planned_qty = 1;
            QVERIFY(db().executeProductionBatch("t1", b, nullptr, false, -1, -1));
        }
        QCOMPARE(b.batch_number, QStringLiteral("MFG-0010"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstProduction)
#include "tst_production.moc"
