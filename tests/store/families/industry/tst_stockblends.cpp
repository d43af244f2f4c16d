// The blended and brewed batches taken into stock behind a safety or excise check: each stocking a
// new item of whole pails or kegs, priced at least at their cost, in the batch's currency, with the
// batch in one commit.
#include "IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/industry/ChemicalPaintBlendingBatch.h"

#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A batch whose safety data sheet is recorded as verified.
ChemicalPaintBlendingBatch verifiedPaint()
{
    ChemicalPaintBlendingBatch b;
    b.sds_safety_sheet_verified = true;
    return b;
}

} // namespace

class TstStockBlends : public QObject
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

    // 1,040 litres less 40 into 20-litre pails: 50 pails at 3,200 and 5,400.
    void theDefaultPaintBatch()
    {
        ChemicalPaintBlendingBatch b = verifiedPaint();
        QVERIFY(db().blendVerifySdsAndStockPaintBatch("", b, true, nullptr));
        QCOMPARE(b.batch_number, QStringLiteral("CHM-PNT-0001"));
        QCOMPARE(b.status, QStringLiteral("sds_verified_stocked"));
        QCOMPARE(summariesOf(db(), "chemical_paint_batch_stocked"),
                 QStringList{"Blended CHM-PNT-0001 (50 pails · FP 68C)"});
        QCOMPARE(itemDiffers(db(), b.packaged_stock_item_id,
                             {"PNT-CHM-PNT-0001", "Exterior Acrylic Silk · Brilliant White (20L Pail · CHM-PNT-0001)",
                              "pails", 50, 5400, 3200}),
                 QString());
        QCOMPARE(db().getChemicalPaintBatches("").front().packaged_stock_item_id, b.packaged_stock_item_id);
    }

    void paintPailsAndGate_data()
    {
        QTest::addColumn<double>("blended");
        QTest::addColumn<double>("loss");
        QTest::addColumn<double>("pail");
        QTest::addColumn<double>("flashpoint");
        QTest::addColumn<bool>("sds");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("summary"); // empty: refused
        QTest::addColumn<QString>("refusal");
        const QString input = QStringLiteral("Enter paint/chemical formula and blended liters yielding >= 1 drum/pail.");
        const QString blocked = QStringLiteral("Chemical SDS Gate Blocked: Verified Material Safety Data Sheet (SDS) & "
                                               "safe flashpoint (>= 21C) required before filling drums.");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const auto made = [](int pails, int fp) {
            return QStringLiteral("Blended CHM-PNT-0001 (%1 pails · FP %2C)").arg(pails).arg(fp);
        };
        QTest::newRow("1,039 litres: 49.95 floored") << 1039.0 << 40.0 << 20.0 << 68.0 << true << true << made(49, 68)
                                                     << "";
        QTest::newRow("a negative loss counts 0") << 1040.0 << -50.0 << 20.0 << 68.0 << true << true << made(52, 68)
                                                  << "";
        QTest::newRow("exactly one pail") << 60.0 << 40.0 << 20.0 << 68.0 << true << true << made(1, 68) << "";
        QTest::newRow("under one pail") << 59.0 << 40.0 << 20.0 << 68.0 << true << true << "" << input;
        QTest::newRow("a loss above the blend") << 40.0 << 100.0 << 20.0 << 68.0 << true << true << "" << input;
        QTest::newRow("a pail of 0.01 litres") << 1040.0 << 40.0 << 0.01 << 68.0 << true << true << "" << input;
        QTest::newRow("flashpoint exactly 21") << 1040.0 << 40.0 << 20.0 << 21.0 << true << true << made(50, 21) << "";
        QTest::newRow("flashpoint 20.9") << 1040.0 << 40.0 << 20.0 << 20.9 << true << true << "" << blocked;
        QTest::newRow("flashpoint not a number") << 1040.0 << 40.0 << 20.0 << nan << true << true << "" << blocked;
        QTest::newRow("sheet not verified") << 1040.0 << 40.0 << 20.0 << 90.0 << false << true << "" << blocked;
        QTest::newRow("the gate off: 20.9 shown 21") << 1040.0 << 40.0 << 20.0 << 20.9 << false << false
                                                     << made(50, 21) << "";
        QTest::newRow("the input before the gate") << 1040.0 << 40.0 << 0.01 << 20.9 << false << true << "" << input;
    }
    void paintPailsAndGate()
    {
        QFETCH(double, blended);
        QFETCH(double, loss);
        QFETCH(double, pail);
        QFETCH(double, flashpoint);
        QFETCH(bool, sds);
        QFETCH(bool, gate);
        QFETCH(QString, summary);
        QFETCH(QString, refusal);
        ChemicalPaintBlendingBatch b;
        b.total_blended_liters = blended, b.tank_wash_shrinkage_liters = loss, b.pail_size_liters = pail;
        b.flashpoint_celsius = flashpoint, b.sds_safety_sheet_verified = sds;
        const ChemicalPaintBlendingBatch given = b;
        QString error;
        QCOMPARE(db().blendVerifySdsAndStockPaintBatch("", b, gate, &error), refusal.isEmpty());
        QCOMPARE(error, refusal);
        QCOMPARE(db().getChemicalPaintBatches("").size(), refusal.isEmpty() ? 1u : 0u);
        QCOMPARE(db().getInventoryItems("t1", false).size(), refusal.isEmpty() ? 1 : 0);
        if (!refusal.isEmpty()) {
            QCOMPARE(ChemicalPaintBlendingBatch::toJson(b), ChemicalPaintBlendingBatch::toJson(given));
            QVERIFY(summariesOf(db(), "chemical_paint_batch_stocked").isEmpty());
            return;
        }
        QCOMPARE(summariesOf(db(), "chemical_paint_batch_stocked"), QStringList{summary});
        QCOMPARE(stored(db(), b.packaged_stock_item_id).stock_qty, chemicalPaintPails(b));
    }

    void paintPrices_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("wholesale");
        QTest::addColumn<double>("itemCost");
        QTest::addColumn<double>("itemPrice");
        QTest::newRow("a price below the cost") << 6000.0 << 5400.0 << 6000.0 << 6000.0;
        QTest::newRow("a negative cost") << -5.0 << 5400.0 << 0.0 << 5400.0;
    }
    void paintPrices()
    {
        QFETCH(double, cost);
        QFETCH(double, wholesale);
        QFETCH(double, itemCost);
        QFETCH(double, itemPrice);
        ChemicalPaintBlendingBatch b = verifiedPaint();
        b.unit_cost_per_pail = cost, b.wholesale_price_per_pail = wholesale;
        QVERIFY(db().blendVerifySdsAndStockPaintBatch("", b, true, nullptr));
        const InventoryItem item = stored(db(), b.packaged_stock_item_id);
        QCOMPARE(item.cost_price, itemCost);
        QCOMPARE(item.unit_price, itemPrice);
    }

    // A batch that brings its number keeps it and names its SKU by it; its item takes the batch's
    // currency; stocked again, it makes a second item of the same SKU, with a new id.
    void aGivenNumberCurrencyAndAStockingAgain()
    {
        ChemicalPaintBlendingBatch b = verifiedPaint();
        b.batch_number = QStringLiteral("CHM-PNT-0042"), b.currency = QStringLiteral("UGX");
        QVERIFY(db().blendVerifySdsAndStockPaintBatch("", b, true, nullptr));
        const InventoryItem first = stored(db(), b.packaged_stock_item_id);
        QCOMPARE(first.sku, QStringLiteral("PNT-CHM-PNT-0042"));
        QCOMPARE(first.name, QStringLiteral("Exterior Acrylic Silk · Brilliant White (20L Pail · CHM-PNT-0042)"));
        QCOMPARE(first.currency, QStringLiteral("UGX"));
        QVERIFY(db().blendVerifySdsAndStockPaintBatch("", b, true, nullptr));
        QVERIFY(b.packaged_stock_item_id != first.id);
        QCOMPARE(stored(db(), b.packaged_stock_item_id).sku, first.sku);
        QCOMPARE(db().getChemicalPaintBatches("").size(), 2u);
    }

    // Unverified by default: the flag reads false from a stored batch without it, or not a boolean.
    void theSafetySheetIsNeverVerifiedByDefault()
    {
        QVERIFY(!industry::passesGate(ChemicalPaintBlendingBatch()));
        QVERIFY(db().setSecret("chemical_paint_batches_t1",
                               R"([{"id":"a","flashpoint_celsius":90},{"id":"b","sds_safety_sheet_verified":"yes"}])"));
        const auto batches = db().getChemicalPaintBatches("");
        QCOMPARE(batches.size(), 2u);
        for (const ChemicalPaintBlendingBatch& b : batches)
            QVERIFY(!b.sds_safety_sheet_verified);
    }

    void aFailedPaintItemChangesNothing()
    {
        ChemicalPaintBlendingBatch b = verifiedPaint();
        itemFailureChangesNothing(db(), t->dbPath(), "chemical_paint_batches_t1",
                                  [&](QString* error) { return db().blendVerifySdsAndStockPaintBatch("", b, true, error); });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStockBlends)
#include "tst_stockblends.moc"
