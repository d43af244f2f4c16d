// The batches released into stock behind a production check: each release a new item of whole
// units, priced at least at their cost, in the batch's currency, with the batch in one commit.
#include "IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/BottledWaterMicroPlantBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A batch whose lab check is recorded as passed.
BottledWaterMicroPlantBatch checkedWater()
{
    BottledWaterMicroPlantBatch b;
    b.ozone_micro_lab_passed = true;
    return b;
}

} // namespace

class TstStockReleases : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // 2,500 fed, 100 rejected, 24 a case: 2,400 good bottles, 100 cases at 260 and 480, 4.0 % shrink.
    void theDefaultWaterBatch()
    {
        BottledWaterMicroPlantBatch b = checkedWater();
        QVERIFY(db().qcReleaseAndStockWaterBatch("", b, true, nullptr));
        QCOMPARE(b.batch_number, QStringLiteral("BTL-WTR-0001"));
        QCOMPARE(b.status, QStringLiteral("qc_approved_stocked"));
        QCOMPARE(summariesOf(db(), "water_plant_batch_stocked"),
                 QStringList{"QC Passed BTL-WTR-0001 (100 cases · TDS 110 ppm · Shrink 4.0%)"});
        QCOMPARE(itemDiffers(db(), b.packaged_stock_item_id,
                             {"WTR-BTL-WTR-0001", "House Brand Still · 500ml x 24 Case (BTL-WTR-0001 · TDS 110ppm)",
                              "cases", 100, 480, 260}),
                 QString());
        QCOMPARE(db().getBottledWaterBatches("").front().packaged_stock_item_id, b.packaged_stock_item_id);
    }

    void waterCasesAndGate_data()
    {
        QTest::addColumn<int>("fed");
        QTest::addColumn<int>("rejects");
        QTest::addColumn<int>("perCase");
        QTest::addColumn<double>("tds");
        QTest::addColumn<bool>("ozone");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<int>("cases");
        QTest::addColumn<QString>("refusal");
        const QString input = QStringLiteral("Enter water brand/pack size and valid PET preform blow count yielding >= "
                                             "1 case.");
        const auto blocked = [](const char* reading) {
            return QStringLiteral("Water Lab QC Blocked: Batch failed ozone microbiological check or TDS reading %1 ppm "
                                  "exceeds safe KEBS limit 250 ppm.")
                .arg(QLatin1String(reading));
        };
        QTest::newRow("2,447 good bottles: 23 loose") << 2547 << 100 << 24 << 110.0 << true << true << 101 << "";
        QTest::newRow("exactly one case") << 124 << 100 << 24 << 110.0 << true << true << 1 << "";
        QTest::newRow("20 good bottles") << 30 << 10 << 24 << 110.0 << true << true << 0 << input;
        QTest::newRow("rejects above the fed") << 100 << 120 << 24 << 110.0 << true << true << 0 << input;
        QTest::newRow("no bottle a case") << 2500 << 100 << 0 << 110.0 << true << true << 0 << input;
        QTest::newRow("negative rejects count 0") << 2400 << -50 << 24 << 110.0 << true << true << 100 << "";
        QTest::newRow("TDS at the limit") << 2500 << 100 << 24 << 250.0 << true << true << 100 << "";
        QTest::newRow("TDS 250.00005") << 2500 << 100 << 24 << 250.00005 << true << true << 100 << "";
        QTest::newRow("TDS 250.001") << 2500 << 100 << 24 << 250.001 << true << true << 0 << blocked("250");
        QTest::newRow("TDS negative") << 2500 << 100 << 24 << -1.0 << true << true << 0 << blocked("-1");
        QTest::newRow("ozone not passed") << 2500 << 100 << 24 << 110.0 << false << true << 0 << blocked("110");
        QTest::newRow("the gate off") << 2500 << 100 << 24 << 900.0 << false << false << 100 << "";
        QTest::newRow("the input before the gate") << 30 << 10 << 24 << 900.0 << false << true << 0 << input;
    }
    void waterCasesAndGate()
    {
        QFETCH(int, fed);
        QFETCH(int, rejects);
        QFETCH(int, perCase);
        QFETCH(double, tds);
        QFETCH(bool, ozone);
        QFETCH(bool, gate);
        QFETCH(int, cases);
        QFETCH(QString, refusal);
        BottledWaterMicroPlantBatch b;
        b.pet_preforms_fed_count = fed, b.blown_reject_preforms = rejects, b.bottles_per_retail_case = perCase;
        b.tds_lab_reading_ppm = tds, b.ozone_micro_lab_passed = ozone;
        const BottledWaterMicroPlantBatch given = b;
        QString error;
        QCOMPARE(db().qcReleaseAndStockWaterBatch("", b, gate, &error), refusal.isEmpty());
        QCOMPARE(error, refusal);
        QCOMPARE(db().getBottledWaterBatches("").size(), refusal.isEmpty() ? 1u : 0u);
        QCOMPARE(db().getInventoryItems("t1", false).size(), refusal.isEmpty() ? 1 : 0);
        if (!refusal.isEmpty()) {
            QCOMPARE(BottledWaterMicroPlantBatch::toJson(b), BottledWaterMicroPlantBatch::toJson(given));
            return;
        }
        QCOMPARE(stored(db(), b.packaged_stock_item_id).stock_qty, double(cases));
        if (rejects < 0)
            QVERIFY(summariesOf(db(), "water_plant_batch_stocked").front().endsWith(QStringLiteral("Shrink 0.0%)")));
    }

    void waterPrices_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("wholesale");
        QTest::addColumn<double>("itemCost");
        QTest::addColumn<double>("itemPrice");
        QTest::newRow("a price below the cost") << 500.0 << 480.0 << 500.0 << 500.0;
        QTest::newRow("a negative cost, no price") << -5.0 << 0.0 << 0.0 << 0.0;
    }
    void waterPrices()
    {
        QFETCH(double, cost);
        QFETCH(double, wholesale);
        QFETCH(double, itemCost);
        QFETCH(double, itemPrice);
        BottledWaterMicroPlantBatch b = checkedWater();
        b.unit_cost_per_case = cost, b.wholesale_price_per_case = wholesale;
        QVERIFY(db().qcReleaseAndStockWaterBatch("", b, true, nullptr));
        const InventoryItem item = stored(db(), b.packaged_stock_item_id);
        QCOMPARE(item.cost_price, itemCost);
        QCOMPARE(item.unit_price, itemPrice);
    }

    // The item takes the batch's currency; a batch released twice keeps its number and makes a
    // second item of the same SKU, with a new id.
    void aReleasedAgainBatchAndItsCurrency()
    {
        BottledWaterMicroPlantBatch b = checkedWater();
        b.currency = QStringLiteral("UGX");
        QVERIFY(db().qcReleaseAndStockWaterBatch("", b, true, nullptr));
        const QString first = b.packaged_stock_item_id;
        QCOMPARE(stored(db(), first).currency, QStringLiteral("UGX"));
        QVERIFY(db().qcReleaseAndStockWaterBatch("", b, true, nullptr));
        QCOMPARE(b.batch_number, QStringLiteral("BTL-WTR-0001"));
        QVERIFY(b.packaged_stock_item_id != first);
        QCOMPARE(stored(db(), b.packaged_stock_item_id).sku, QStringLiteral("WTR-BTL-WTR-0001"));
        QCOMPARE(db().getBottledWaterBatches("").size(), 2u);
    }

    // Unchecked by default: the flag reads false from a stored batch without it, or not a boolean.
    void theOzoneCheckIsNeverPassedByDefault()
    {
        QVERIFY(!industry::passesGate(BottledWaterMicroPlantBatch()));
        QVERIFY(db().setSecret("bottled_water_microplant_batches_t1",
                               R"([{"id":"a","pet_preforms_fed_count":0,"blown_reject_preforms":-4},)"
                               R"({"id":"b","ozone_micro_lab_passed":"yes","bottles_per_retail_case":-2}])"));
        const auto batches = db().getBottledWaterBatches("");
        QCOMPARE(batches.size(), 2u);
        for (const BottledWaterMicroPlantBatch& b : batches)
            QVERIFY(!b.ozone_micro_lab_passed);
        QCOMPARE(batches[0].pet_preforms_fed_count, 1);
        QCOMPARE(batches[0].blown_reject_preforms, 0);
        QCOMPARE(batches[1].bottles_per_retail_case, 1);
    }

    void aFailedWaterItemChangesNothing()
    {
        BottledWaterMicroPlantBatch b = checkedWater();
        itemFailureChangesNothing(db(), t->dbPath(), "bottled_water_microplant_batches_t1",
                                  [&](QString* error) { return db().qcReleaseAndStockWaterBatch("", b, true, error); });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStockReleases)
#include "tst_stockreleases.moc"
