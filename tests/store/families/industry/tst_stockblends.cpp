// The blended and brewed batches taken into stock behind a safety or excise check: each stocking a
// new item of whole pails or kegs, priced at least at their cost, in the batch's currency, with the
// batch in one commit.
#include "IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/counter/FxRate.h"
#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"

#include <limits>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A batch whose safety data sheet is recorded as verified.
ChemicalPaintBlendingBatch verifiedPaint()
{
    ChemicalPaintBlendingBatch b;
    // The default flashpoint of 68 already clears the limit of 21, so setting this flag is enough
    // to open the gate.
    b.sds_safety_sheet_verified = true;
    return b;
}

// A batch whose excise stamp batch is given.
CraftBreweryExciseBatch stampedBrew()
{
    CraftBreweryExciseBatch b;
    b.egms_excise_stamp_batch_ref = QStringLiteral("EGMS-KE-2026-00017");
    return b;
}

} // namespace

// Qt Test calls init before and cleanup after each test function and each data row. Numbering and
// stock therefore start afresh per row, which is why row after row can expect number 0001 and a
// single item.
class TstStockBlends : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Asks the fixture again on each call, because init replaces the fixture; a reference kept
    // past cleanup would dangle.
    VaultCore& db() { return t->store(); }

    // Stocks a checked default batch of the paint or the brewery family at that cost and price a
    // unit; the new item's id, empty when refused.
    QString stockChecked(bool brewery, double cost, double wholesale, QString* error)
    {
        // The family decides which record, vault and id field are used. In both branches the call
        // is the condition of the conditional expression, so it has finished, and filled in the
        // item id, before that id is read from the batch.
        if (brewery) {
            CraftBreweryExciseBatch b = stampedBrew();
            b.unit_cost_per_keg = cost, b.wholesale_price_per_keg = wholesale;
            return faceOf<WarehouseVault>(t->whole()).stampExciseAndRackBreweryBatch("", b, true, error) ? b.keg_stock_item_id
                                                                                                   : QString();
        }
        ChemicalPaintBlendingBatch b = verifiedPaint();
        b.unit_cost_per_pail = cost, b.wholesale_price_per_pail = wholesale;
        return faceOf<ConstructionVault>(t->whole()).blendVerifySdsAndStockPaintBatch("", b, true, error)
            ? b.packaged_stock_item_id
            : QString();
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        // The vault calls below pass an empty first argument and still work on the lists of "t1":
        // what is written under a key ending in _t1 is read back through them. The keys and the
        // item queries must keep matching this name.
        QVERIFY(t->openAs("t1"));
    }
    // Without this reset, init would build the next fixture while the previous one was still
    // alive, since make_unique runs before the old pointer is released.
    void cleanup() { t.reset(); }

    // 1,040 litres less 40 into 20-litre pails: 50 pails at 3,200 and 5,400.
    void theDefaultPaintBatch()
    {
        ChemicalPaintBlendingBatch b = verifiedPaint();
        // The batch is passed in and filled in by the call: number, status and item id are read
        // from the caller's copy afterwards. The error pointer may be null.
        QVERIFY(faceOf<ConstructionVault>(t->whole()).blendVerifySdsAndStockPaintBatch("", b, true, nullptr));
        QCOMPARE(b.batch_number, QStringLiteral("CHM-PNT-0001"));
        QCOMPARE(b.status, QStringLiteral("sds_verified_stocked"));
        // The whole list is compared, so a second event of this kind would fail the test just as a
        // wrong text would.
        QCOMPARE(summariesOf(db(), "chemical_paint_batch_stocked"),
                 QStringList{"Blended CHM-PNT-0001 (50 pails · FP 68C)"});
        // The helper answers with an empty string when nothing differs. The last two expected
        // values are the price and then the cost, 5,400 before 3,200; swapping them would describe
        // an item sold below its cost.
        QCOMPARE(itemDiffers(db(), b.packaged_stock_item_id,
                             {"PNT-CHM-PNT-0001", "Exterior Acrylic Silk · Brilliant White (20L Pail · CHM-PNT-0001)",
                              "pails", 50, 5400, 3200}),
                 QString());
        // Reads the batch back from the store: the item's id has to be in the saved record too,
        // not just in the caller's copy.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getChemicalPaintBatches("").front().packaged_stock_item_id,
                 b.packaged_stock_item_id);
    }

    // A row gives either a summary or a refusal and leaves the other empty; the test tells the two
    // outcomes apart by the refusal alone.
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
        const QString input =
            QStringLiteral("Enter paint/chemical formula and blended liters yielding >= 1 drum/pail.");
        const QString blocked = QStringLiteral("Chemical SDS Gate Blocked: Verified Material Safety Data Sheet (SDS) & "
                                               "safe flashpoint (>= 21C) required before filling drums.");
        // A comparison with NaN is false, so a gate that merely refused flashpoints below 21 would
        // let this value through. The row that uses it holds the gate to refusing it.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The flashpoint is a whole number here because the summary shows it rounded, whatever
        // fraction the batch holds.
        const auto made = [](int pails, int fp) {
            return QStringLiteral("Blended CHM-PNT-0001 (%1 pails · FP %2C)").arg(pails).arg(fp);
        };
        // (1,039 - 40) / 20 = 49.95, and the part-filled pail is not stocked; rounding to nearest
        // would give 50.
        QTest::newRow("1,039 litres: 49.95 floored")
            << 1039.0 << 40.0 << 20.0 << 68.0 << true << true << made(49, 68) << "";
        // 1,040 / 20 = 52. Subtracting the -50 as it stands would add liquid: 1,090 / 20 = 54.5,
        // so 54 pails.
        QTest::newRow("a negative loss counts 0")
            << 1040.0 << -50.0 << 20.0 << 68.0 << true << true << made(52, 68) << "";
        // 60 - 40 leaves 20 litres, exactly one pail and the least that is accepted; the next row,
        // with 19 litres, floors to 0 and is refused.
        QTest::newRow("exactly one pail") << 60.0 << 40.0 << 20.0 << 68.0 << true << true << made(1, 68) << "";
        QTest::newRow("under one pail") << 59.0 << 40.0 << 20.0 << 68.0 << true << true << "" << input;
        // 40 - 100 is below zero, and the result is a refusal, not a negative count of pails.
        QTest::newRow("a loss above the blend") << 40.0 << 100.0 << 20.0 << 68.0 << true << true << "" << input;
        // The division alone would give 1,000 / 0.01 = 100,000 pails; a pail this small is refused
        // as bad input instead.
        QTest::newRow("a pail of 0.01 litres") << 1040.0 << 40.0 << 0.01 << 68.0 << true << true << "" << input;
        // The limit is inclusive: 21 passes and 20.9 in the next row does not.
        QTest::newRow("flashpoint exactly 21") << 1040.0 << 40.0 << 20.0 << 21.0 << true << true << made(50, 21) << "";
        QTest::newRow("flashpoint 20.9") << 1040.0 << 40.0 << 20.0 << 20.9 << true << true << "" << blocked;
        QTest::newRow("flashpoint not a number") << 1040.0 << 40.0 << 20.0 << nan << true << true << "" << blocked;
        // The flashpoint of 90 is well within the limit, so the missing sheet by itself must be
        // what blocks this batch.
        QTest::newRow("sheet not verified") << 1040.0 << 40.0 << 20.0 << 90.0 << false << true << "" << blocked;
        // With the gate off neither the missing sheet nor the low flashpoint matters. The summary
        // shows 20.9 as 21, yet the gate refuses 20.9 two rows up from the unverified sheet, so
        // the gate compares the unrounded value.
        QTest::newRow("the gate off: 20.9 shown 21")
            << 1040.0 << 40.0 << 20.0 << 20.9 << false << false << made(50, 21) << "";
        // Pail size, flashpoint and sheet are all bad here; getting the input message shows that
        // the quantities are checked before the gate.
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
        // Fields not set here keep their defaults, so a row's outcome depends on its own columns.
        b.total_blended_liters = blended, b.tank_wash_shrinkage_liters = loss, b.pail_size_liters = pail;
        b.flashpoint_celsius = flashpoint, b.sds_safety_sheet_verified = sds;
        // Copied before the call, which may write to the batch, so that a refusal can be compared
        // with what was handed in.
        const ChemicalPaintBlendingBatch given = b;
        QString error;
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).blendVerifySdsAndStockPaintBatch("", b, gate, &error),
                 refusal.isEmpty());
        // Checked on accepted rows as well: a successful call must leave the error empty.
        QCOMPARE(error, refusal);
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getChemicalPaintBatches("").size(), refusal.isEmpty() ? 1u : 0u);
        QCOMPARE(db().getInventoryItems("t1", false).size(), refusal.isEmpty() ? 1 : 0);
        if (!refusal.isEmpty()) {
            // A refused batch must come back without a number, a status or an item id, so that the
            // caller can correct it and try again.
            QCOMPARE(ChemicalPaintBlendingBatch::toJson(b), ChemicalPaintBlendingBatch::toJson(given));
            QVERIFY(summariesOf(db(), "chemical_paint_batch_stocked").isEmpty());
            return;
        }
        QCOMPARE(summariesOf(db(), "chemical_paint_batch_stocked"), QStringList{summary});
        // This count comes from chemicalPaintPails itself, so it shows that the stock agrees with
        // that function; the figure worked out by hand is the one in the summary above.
        QCOMPARE(stored(db(), b.packaged_stock_item_id).stock_qty, chemicalPaintPails(b));
    }

    // A batch that brings its number keeps it and names its SKU by it; its item is priced in the
    // batch's currency and costed in the shop's at the rate held; stocked again, it makes a second
    // item of the same SKU, with a new id.
    void aGivenNumberCurrencyAndAStockingAgain()
    {
        ChemicalPaintBlendingBatch b = verifiedPaint();
        b.batch_number = QStringLiteral("CHM-PNT-0042"), b.currency = QStringLiteral("UGX");
        // The rate has to be held before the batch is stocked, since the cost is converted during
        // that call. One UGX is 0.035 KES.
        QVERIFY(db().upsertFxRate(FxRate{"UGX", "KES", 0.035, QString()}));
        QVERIFY(faceOf<ConstructionVault>(t->whole()).blendVerifySdsAndStockPaintBatch("", b, true, nullptr));
        // A copy of the first item, needed because the second stocking overwrites the item id in
        // the batch.
        const InventoryItem first = stored(db(), b.packaged_stock_item_id);
        QCOMPARE(first.sku, QStringLiteral("PNT-CHM-PNT-0042"));
        QCOMPARE(first.name, QStringLiteral("Exterior Acrylic Silk · Brilliant White (20L Pail · CHM-PNT-0042)"));
        QCOMPARE(first.currency, QStringLiteral("UGX"));
        QCOMPARE(first.unit_price, 5400.0);
        // 3,200 x 0.035 = 112 in the shop's currency, while the price above stays at 5,400 UGX.
        // The two fields of one item are in different currencies here and cannot be compared
        // directly.
        QCOMPARE(first.cost_price, 112.0); // UGX 3,200 a pail
        QVERIFY(faceOf<ConstructionVault>(t->whole()).blendVerifySdsAndStockPaintBatch("", b, true, nullptr));
        QVERIFY(b.packaged_stock_item_id != first.id);
        QCOMPARE(stored(db(), b.packaged_stock_item_id).sku, first.sku);
        // The second stocking adds a record to the list and does not replace the first, although
        // both carry the same number.
        QCOMPARE(faceOf<ConstructionVault>(t->whole()).getChemicalPaintBatches("").size(), 2u);
    }

    // Unverified by default: the flag reads false from a stored batch without it, or not a boolean.
    void theSafetySheetIsNeverVerifiedByDefault()
    {
        QVERIFY(!industry::passesGate(ChemicalPaintBlendingBatch()));
        // Writes the stored list directly, past the batch's own toJson, so that it can hold shapes
        // the program would not write. The flashpoint of 90 leaves the flag as the open question,
        // and the text "yes" must not be turned into true.
        QVERIFY(db().setSecret("chemical_paint_batches_t1",
                               R"([{"id":"a","flashpoint_celsius":90},{"id":"b","sds_safety_sheet_verified":"yes"}])"));
        const auto batches = faceOf<ConstructionVault>(t->whole()).getChemicalPaintBatches("");
        // Both records must still be read: a missing or wrongly typed flag does not drop the
        // batch, and an empty list would let the loop below pass without checking anything.
        QCOMPARE(batches.size(), 2u);
        for (const ChemicalPaintBlendingBatch& b : batches)
            QVERIFY(!b.sds_safety_sheet_verified);
    }

    // 600 litres into 30-litre kegs: 20 kegs at 7,500 and 13,500; (1.056 - 1.012) x 131.25 = 5.775 %
    // shown 5.8, with one percent sign in the item's name and in the summary.
    void theDefaultBreweryBatch()
    {
        CraftBreweryExciseBatch b = stampedBrew();
        // The gravities have no exact binary form; QCOMPARE on doubles allows a tiny relative
        // difference, so the product need not match to the last bit.
        QCOMPARE(breweryAbv(b), 5.775);
        QVERIFY(faceOf<WarehouseVault>(t->whole()).stampExciseAndRackBreweryBatch("", b, true, nullptr));
        QCOMPARE(b.batch_number, QStringLiteral("BRW-KGG-0001"));
        QCOMPARE(b.status, QStringLiteral("excise_stamped_stocked"));
        // This reference already begins with EGMS and is shown as it is. The references in the
        // table below do not, and the summary puts "EGMS " before them.
        QCOMPARE(summariesOf(db(), "brewery_egms_racked"),
                 QStringList{"Racked BRW-KGG-0001 (5.8% ABV · 20 kegs · EGMS-KE-2026-00017)"});
        // The SKU is the prefix BRW- followed by the whole batch number, which itself begins with
        // BRW, hence the doubled letters.
        QCOMPARE(itemDiffers(db(), b.keg_stock_item_id,
                             {"BRW-BRW-KGG-0001", "Savannah Pale Ale · 30L Kegs (5.8% ABV · BRW-KGG-0001)", "kegs", 20,
                              13500, 7500}),
                 QString());
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getCraftBreweryBatches("").front().keg_stock_item_id,
                 b.keg_stock_item_id);
    }

    // Refused rows carry an empty strength and 0 kegs; the test returns before it reads either.
    void breweryKegsAbvAndGate_data()
    {
        QTest::addColumn<double>("tank");
        QTest::addColumn<double>("keg");
        QTest::addColumn<double>("finalGravity");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("gate");
        QTest::addColumn<QString>("abv");
        QTest::addColumn<int>("kegs");
        QTest::addColumn<QString>("refusal");
        const QString input = QStringLiteral("Enter beer/wine style and bright tank volume yielding >= 1 keg/case.");
        const QString blocked =
            QStringLiteral("Brewery Excise Gate Blocked: Valid KRA EGMS excise stamp batch reference "
                           "is mandatory before racking/bottling.");
        // 599 / 30 = 19.97, so 19 full kegs are racked and the rest is not stocked.
        QTest::newRow("599 litres: 19 kegs") << 599.0 << 30.0 << 1.012 << "E-1" << true << "5.8" << 19 << "";
        QTest::newRow("29 litres") << 29.0 << 30.0 << 1.012 << "E-1" << true << "" << 0 << input;
        QTest::newRow("a keg of 0.01 litres") << 600.0 << 0.01 << 1.012 << "E-1" << true << "" << 0 << input;
        // Just above the refused size of 0.01: 0.011 / 0.011 gives exactly one keg. Together the
        // two rows fix where the smallest keg size lies.
        QTest::newRow("a keg of 0.011 litres") << 0.011 << 0.011 << 1.012 << "E-1" << true << "5.8" << 1 << "";
        // (1.056 - 1.060) x 131.25 = -0.525. The strength is held at 0 and the batch is still
        // racked, so odd gravities are not a reason to refuse.
        QTest::newRow("the final above the original") << 600.0 << 30.0 << 1.060 << "E-1" << true << "0.0" << 20 << "";
        // Spaces alone count as no reference, although the text is not empty.
        QTest::newRow("a blank reference") << 600.0 << 30.0 << 1.012 << "   " << true << "" << 0 << blocked;
        // The spaces around E-7 survive into the summary; trimming serves to decide whether a
        // reference exists, not to change it.
        QTest::newRow("the reference as given") << 600.0 << 30.0 << 1.012 << " E-7 " << true << "5.8" << 20 << "";
        QTest::newRow("the gate off, no reference") << 600.0 << 30.0 << 1.012 << "" << false << "5.8" << 20 << "";
        QTest::newRow("the input before the gate") << 29.0 << 30.0 << 1.012 << "" << true << "" << 0 << input;
    }
    void breweryKegsAbvAndGate()
    {
        QFETCH(double, tank);
        QFETCH(double, keg);
        QFETCH(double, finalGravity);
        QFETCH(QString, reference);
        QFETCH(bool, gate);
        QFETCH(QString, abv);
        QFETCH(int, kegs);
        QFETCH(QString, refusal);
        CraftBreweryExciseBatch b;
        b.bright_tank_volume_liters = tank, b.keg_or_case_volume_liters = keg, b.final_gravity = finalGravity;
        b.egms_excise_stamp_batch_ref = reference;
        const CraftBreweryExciseBatch given = b;
        QString error;
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).stampExciseAndRackBreweryBatch("", b, gate, &error), refusal.isEmpty());
        QCOMPARE(error, refusal);
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getCraftBreweryBatches("").size(), refusal.isEmpty() ? 1u : 0u);
        QCOMPARE(db().getInventoryItems("t1", false).size(), refusal.isEmpty() ? 1 : 0);
        if (!refusal.isEmpty()) {
            QCOMPARE(CraftBreweryExciseBatch::toJson(b), CraftBreweryExciseBatch::toJson(given));
            QVERIFY(summariesOf(db(), "brewery_egms_racked").isEmpty());
            return;
        }
        // The reference as given, untrimmed; with none, no "EGMS" before nothing.
        QCOMPARE(summariesOf(db(), "brewery_egms_racked"),
                 QStringList{reference.trimmed().isEmpty()
                                 ? QStringLiteral("Racked BRW-KGG-0001 (%1% ABV · %2 kegs)").arg(abv, QString::number(kegs))
                                 : QStringLiteral("Racked BRW-KGG-0001 (%1% ABV · %2 kegs · EGMS %3)")
                                       .arg(abv, QString::number(kegs), reference)});
        const InventoryItem item = stored(db(), b.keg_stock_item_id);
        QCOMPARE(item.stock_qty, double(kegs));
        // The name is expected to say 30L on each accepted row, also for the keg of 0.011 litres,
        // so that part does not follow the keg volume.
        QCOMPARE(item.name, QStringLiteral("Savannah Pale Ale · 30L Kegs (%1% ABV · BRW-KGG-0001)").arg(abv));
    }

    // Racked twice, a batch is listed twice under its id and number, with two items of one SKU; the
    // items are priced in the batch's currency and costed in the shop's at the rate held.
    void aBatchRackedAgainAndItsCurrency()
    {
        CraftBreweryExciseBatch b = stampedBrew();
        b.currency = QStringLiteral("USD");
        b.unit_cost_per_keg = 58, b.wholesale_price_per_keg = 104;
        QVERIFY(db().upsertFxRate(FxRate{"USD", "KES", 129.5, QString()}));
        QVERIFY(faceOf<WarehouseVault>(t->whole()).stampExciseAndRackBreweryBatch("", b, true, nullptr));
        const InventoryItem first = stored(db(), b.keg_stock_item_id);
        QCOMPARE(first.currency, QStringLiteral("USD"));
        QCOMPARE(first.unit_price, 104.0);
        // 58 x 129.5 = 7,511 in KES, beside a price that stays at 104 USD.
        QCOMPARE(first.cost_price, 7511.0);
        QVERIFY(faceOf<WarehouseVault>(t->whole()).stampExciseAndRackBreweryBatch("", b, true, nullptr));
        QVERIFY(b.keg_stock_item_id != first.id);
        QCOMPARE(stored(db(), b.keg_stock_item_id).sku, first.sku);
        const auto batches = faceOf<WarehouseVault>(t->whole()).getCraftBreweryBatches("");
        QCOMPARE(batches.size(), 2u);
        // The id is therefore not a unique key of this list: a lookup by id can find two records
        // after a second racking.
        QCOMPARE(batches[0].id, batches[1].id);
        QCOMPARE(batches[0].batch_number, QStringLiteral("BRW-KGG-0001"));
        QCOMPARE(batches[1].batch_number, QStringLiteral("BRW-KGG-0001"));
        QCOMPARE(batches[0].currency, QStringLiteral("USD"));
    }

    // No stamp by default: the reference reads empty from a stored batch without it, or not a text.
    void theExciseStampIsNeverGivenByDefault()
    {
        QVERIFY(!industry::passesGate(CraftBreweryExciseBatch()));
        // The number 17 must not be read as the text "17", which would count as a reference and
        // open the gate.
        QVERIFY(db().setSecret("craft_brewery_excise_batches_t1",
                               R"([{"id":"a"},{"id":"b","egms_excise_stamp_batch_ref":17}])"));
        const auto batches = faceOf<WarehouseVault>(t->whole()).getCraftBreweryBatches("");
        QCOMPARE(batches.size(), 2u);
        for (const CraftBreweryExciseBatch& b : batches)
            QVERIFY(b.egms_excise_stamp_batch_ref.isEmpty());
    }

    // The item never sells below its cost, and a negative cost counts 0.
    void itemPrices_data()
    {
        QTest::addColumn<bool>("brewery");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("wholesale");
        QTest::addColumn<double>("itemCost");
        QTest::addColumn<double>("itemPrice");
        // The price of 5,400 is raised to the cost of 6,000. The batch is accepted and the cost
        // itself is left alone.
        QTest::newRow("paint: a price below the cost") << false << 6000.0 << 5400.0 << 6000.0 << 6000.0;
        // The cost becomes 0 before the price is compared with it, and the price of 5,400 stays.
        QTest::newRow("paint: a negative cost") << false << -5.0 << 5400.0 << 0.0 << 5400.0;
        QTest::newRow("brewery: a price below the cost") << true << 7500.0 << 7000.0 << 7500.0 << 7500.0;
        QTest::newRow("brewery: a negative cost") << true << -5.0 << 13500.0 << 0.0 << 13500.0;
    }
    void itemPrices()
    {
        QFETCH(bool, brewery);
        QFETCH(double, cost);
        QFETCH(double, wholesale);
        QFETCH(double, itemCost);
        QFETCH(double, itemPrice);
        const InventoryItem item = stored(db(), stockChecked(brewery, cost, wholesale, nullptr));
        QCOMPARE(item.cost_price, itemCost);
        QCOMPARE(item.unit_price, itemPrice);
    }

    void aFailedItemChangesNothing_data()
    {
        QTest::addColumn<bool>("brewery");
        QTest::newRow("paint pails") << false;
        QTest::newRow("brewery kegs") << true;
    }
    void aFailedItemChangesNothing()
    {
        QFETCH(bool, brewery);
        // The key and the action are chosen by the same flag and must stay paired. The record is
        // checked and its price of 200 is above its cost of 100, so the batch itself gives no
        // reason to refuse.
        itemFailureChangesNothing(db(), t->dbPath(),
                                  brewery ? "craft_brewery_excise_batches_t1" : "chemical_paint_batches_t1",
                                  [&](QString* error) { return !stockChecked(brewery, 100, 200, error).isEmpty(); });
    }
};

// The class is declared in a source file, so the moc output has to be included after it; without
// that the Q_OBJECT members would have no definitions.
ZUVENIKA_TEST_GUILESS_MAIN(TstStockBlends)
#include "tst_stockblends.moc"
