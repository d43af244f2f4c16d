// Coffee roastery batches: a roast kept only once its cupping score reaches the batch's threshold
// (with the gate on), its whole packs a new item priced at least at their cost.
#include "../IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CoffeeRoasteryBatchRun.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Runs coffee batches through AgroVault's roast-and-release call and checks the batch, the
// packaged item and the audit summary it leaves. The call fills in the batch it is given, so the
// tests follow packaged_stock_item_id from there to the stock; an empty id means that no item was
// made. A refused batch stores neither record nor item, while a batch too small for one pack is
// still recorded. init() gives each test and row a new store, so numbers start at 0001.
class TstCoffeeRoasts : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // 50 kg green, 41 kg roasted, 250 g packs: an 18.0 % loss and 164 packs at 420 and 850.
    void theDefaultRoast()
    {
        // The loss is (50 - 41) / 50 = 18.0 %, and 41000 g in packs of 250 g make 164.
        CoffeeRoasteryBatchRun b;
        QVERIFY(faceOf<AgroVault>(t->whole()).roastAndQcReleaseCoffeeBatch("", b, true, nullptr));
        QCOMPARE(b.roast_batch_number, QStringLiteral("RST-COF-0001"));
        QCOMPARE(b.status, QStringLiteral("qc_approved_packed"));
        QCOMPARE(summariesOf(db(), "coffee_roast_batch_released"),
                 QStringList{"Roasted RST-COF-0001 (18.0% loss · 164 packs · Cupping 86.5)"});
        // itemDiffers gives an empty text when the item matches, so a failed check prints the
        // difference itself.
        QCOMPARE(itemDiffers(db(), b.packaged_stock_item_id,
                             {"COF-RST-COF-0001", "Nyeri AA Washed · Medium Espresso (250g Pack · RST-COF-0001)", "packs",
                              164, 850, 420}),
                 QString());
    }

    void inputsAndGate_data()
    {
        QTest::addColumn<double>("roasted");
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("refusal");
        const QString input = QStringLiteral("Enter origin/roast profile, green bean kg, and valid roasted output (<= "
                                             "green input).");
        // Output equal to the green input is allowed; 50.001 from 50 in the next row is not.
        QTest::newRow("roasted equal to green") << 50.0 << 86.5 << true << "";
        QTest::newRow("roasted 0.001 above green") << 50.001 << 86.5 << true << input;
        // The threshold is inclusive: 79.5 is blocked here, and exactly 80 passes in the next row.
        QTest::newRow("79.5 against 80") << 41.0 << 79.5 << true
                                         << "Roastery Cupping QC Blocked: Batch scored 79.5 pts vs specialty threshold "
                                            "80.0 pts.";
        QTest::newRow("a score equal to the threshold") << 41.0 << 80.0 << true << "";
        QTest::newRow("the gate off") << 41.0 << 10.0 << false << "";
    }
    void inputsAndGate()
    {
        QFETCH(double, roasted);
        QFETCH(double, score);
        QFETCH(bool, gate);
        QFETCH(QString, refusal);
        CoffeeRoasteryBatchRun b;
        b.roasted_output_kg = roasted;
        b.cupping_score_points = score;
        // passesGate looks at the score alone. In the last row it is false for a score of 10, yet
        // the batch is released because the gate is switched off in the call.
        QCOMPARE(industry::passesGate(b), score >= 80);
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).roastAndQcReleaseCoffeeBatch("", b, gate, &error), refusal.isEmpty());
        QCOMPARE(error, refusal);
        QCOMPARE(faceOf<AgroVault>(t->whole()).getCoffeeRoasteryBatches("").size(), refusal.isEmpty() ? 1u : 0u);
        QCOMPARE(db().getInventoryItems("t1", false).size(), refusal.isEmpty() ? 1 : 0);
    }

    void packs_data()
    {
        QTest::addColumn<double>("roasted");
        QTest::addColumn<double>("grams");
        QTest::addColumn<int>("packs");
        // 1000 g / 300 g is 3.33, and only the 3 whole packs are counted.
        QTest::newRow("1 kg in 300 g packs") << 1.0 << 300.0 << 3;
        // 200 g do not fill one pack of 250 g, so the batch is kept without an item.
        QTest::newRow("0.2 kg in 250 g packs") << 0.2 << 250.0 << 0;
        // A pack weight of 1 g still counts as unusable and gives 0 packs, not 41000. The 0 g row
        // after it would otherwise divide by 0.
        QTest::newRow("a pack of 1 g") << 41.0 << 1.0 << 0;
        QTest::newRow("a pack of 0 g") << 41.0 << 0.0 << 0;
    }
    void packs()
    {
        QFETCH(double, roasted);
        QFETCH(double, grams);
        QFETCH(int, packs);
        CoffeeRoasteryBatchRun b;
        b.roasted_output_kg = roasted;
        b.pack_weight_grams = grams;
        QVERIFY(faceOf<AgroVault>(t->whole()).roastAndQcReleaseCoffeeBatch("", b, true, nullptr));
        QCOMPARE(b.packaged_stock_item_id.isEmpty(), packs == 0);
        QCOMPARE(db().getInventoryItems("t1", false).size(), packs == 0 ? 0 : 1);
        // The summary is written for 0 packs too, as the roast itself has taken place.
        QVERIFY(summariesOf(db(), "coffee_roast_batch_released").front().contains(QStringLiteral(" · %1 packs · ").arg(packs)));
        if (packs)
            QCOMPARE(stored(db(), b.packaged_stock_item_id).stock_qty, double(packs));
    }

    // A price below the cost is raised to it, a negative cost counts as 0; each batch its own item.
    void prices()
    {
        CoffeeRoasteryBatchRun cheap;
        cheap.retail_price_per_pack = 300;
        QVERIFY(faceOf<AgroVault>(t->whole()).roastAndQcReleaseCoffeeBatch("", cheap, true, nullptr));
        // The asked 300 is below the default cost of 420, so the item sells at 420.
        QCOMPARE(stored(db(), cheap.packaged_stock_item_id).unit_price, 420.0);
        CoffeeRoasteryBatchRun free;
        free.unit_cost_per_pack = -4;
        QVERIFY(faceOf<AgroVault>(t->whole()).roastAndQcReleaseCoffeeBatch("", free, true, nullptr));
        QCOMPARE(stored(db(), free.packaged_stock_item_id).cost_price, 0.0);
        // The item's SKU is built from the batch number, so a second batch gets a second item
        // although the coffee is the same.
        QCOMPARE(stored(db(), free.packaged_stock_item_id).sku, QStringLiteral("COF-RST-COF-0002"));
        QCOMPARE(db().getInventoryItems("t1", false).size(), 2);
    }

    void aFailedItemChangesNothing()
    {
        CoffeeRoasteryBatchRun b;
        // The roast is passed as a lambda so that the helper can choose when it runs and can read
        // the error. The text is the key the batches are stored under.
        itemFailureChangesNothing(db(), t->dbPath(), "coffee_roastery_batches_t1", [&](QString* error) {
            return faceOf<AgroVault>(t->whole()).roastAndQcReleaseCoffeeBatch("", b, true, error);
        });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCoffeeRoasts)
#include "tst_coffeeroasts.moc"
