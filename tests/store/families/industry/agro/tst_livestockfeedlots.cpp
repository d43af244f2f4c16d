// Livestock feedlot batches: enrolled with nothing posted, or harvested with the dressed meat a
// new item; the feed conversion ratio and mortality in the audit trail.
#include "../IntakeChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/LivestockFeedlotFcrBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets the title alone; the counts, weights and prices are the type's defaults, on which the
// worked figures below depend.
LivestockFeedlotFcrBatch broilerBatch()
{
    LivestockFeedlotFcrBatch b;
    b.flock_or_herd_title = QStringLiteral("Broilers House 2");
    return b;
}

} // namespace

// Drives enrollOrHarvestLivestockFcrBatch both ways: with true the batch is harvested and an item
// is made, with false it is only enrolled. The batch is passed by reference and comes back with
// its status and the item's id, which the tests use to fetch the item. Input is checked strictly
// when a batch is entered, but counts already in the store are corrected on reading.
class TstLivestockFeedlots : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // A new store for each data row keeps the first batch at LVS-FCR-0001, the number found in
        // the expected texts.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void counts_data()
    {
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("mortality");
        QTest::addColumn<double>("feed");
        QTest::addColumn<bool>("taken");
        // At least one animal must survive: with 500 of 500 lost there is no live weight to divide
        // the feed by.
        QTest::newRow("mortality equal to the head count") << 500 << 500 << 1850.0 << false;
        // On entry a negative mortality is refused and not corrected to 0, unlike a stored one.
        QTest::newRow("mortality -1") << 500 << -1 << 1850.0 << false;
        // 499 of 500 lost leaves one survivor, the smallest batch that can still be harvested.
        QTest::newRow("mortality one below the head count") << 500 << 499 << 1850.0 << true;
        QTest::newRow("no head") << 0 << 0 << 1850.0 << false;
        // Feed of 0.01 kg counts as none entered, although it is above zero.
        QTest::newRow("feed 0.01") << 500 << 15 << 0.01 << false;
    }
    void counts()
    {
        QFETCH(int, head);
        QFETCH(int, mortality);
        QFETCH(double, feed);
        QFETCH(bool, taken);
        LivestockFeedlotFcrBatch b = broilerBatch();
        b.initial_head_count = head;
        b.mortality_count = mortality;
        b.total_feed_consumed_kg = feed;
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).enrollOrHarvestLivestockFcrBatch("", b, true, &error), taken);
        // An empty id reads the list of the tenant opened in init(). The size shows that a refused
        // batch was not stored.
        QCOMPARE(faceOf<AgroVault>(t->whole()).getLivestockFeedlotBatches("").size(), taken ? 1u : 0u);
        if (!taken)
            QCOMPARE(error, QStringLiteral("Enter flock/herd title, head count, valid mortality, feed consumed (kg), "
                                           "and live weight (kg)."));
    }

    // The defaults: 485 survivors, 1,018.5 kg live, FCR 1.82, 3.0 % mortality, 733.32 kg dressed.
    void theDefaultHarvest()
    {
        LivestockFeedlotFcrBatch b = broilerBatch();
        // The status set by the caller is overruled: the true argument decides, and the batch
        // comes back as harvested.
        b.status = QStringLiteral("growing");
        QVERIFY(faceOf<AgroVault>(t->whole()).enrollOrHarvestLivestockFcrBatch("", b, true, nullptr));
        QCOMPARE(b.status, QStringLiteral("harvested_to_coldroom"));
        // 500 - 15 = 485 survivors at 2.1 kg each. The small tolerance allows for products that
        // binary doubles can't hold exactly.
        QVERIFY(qAbs(livestockLiveHarvestKg(b) - 1018.5) < 1e-9);
        // 1850 kg of feed / 1018.5 kg live = 1.816, shown as 1.82, and 15 / 500 = 3.0%.
        QCOMPARE(summariesOf(db(), "livestock_fcr_batch_logged"),
                 QStringList{"Logged LVS-FCR-0001 (Broilers House 2 · FCR 1.82 · 3.0% mortality)"});
        // LVS appears twice because the item code puts its prefix before a batch number that
        // already starts with LVS. The quantity is 72% of 1018.5 kg; the price of 420 comes before
        // the cost of 260.
        QCOMPARE(itemDiffers(db(), b.harvested_item_id,
                             {"LVS-LVS-FCR-0001", "Dressed Harvest — Broilers House 2 (LVS-FCR-0001)", "kg", 733.32, 420, 260}),
                 QString());
    }

    // The recovery held within 10 to 100 %, the price at least the cost (a negative cost as 0).
    void dressedItem_data()
    {
        QTest::addColumn<double>("recovery");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("keptCost");
        QTest::addColumn<double>("keptPrice");
        // At most the whole live weight can become meat, so 150% gives 1018.5 kg and not 1527.75.
        QTest::newRow("recovery 150 is 100") << 150.0 << 260.0 << 420.0 << 1018.5 << 260.0 << 420.0;
        // The lower bound gives 10% of 1018.5 = 101.85 kg where 5% would give about 50.9.
        QTest::newRow("recovery 5 is 10") << 5.0 << 260.0 << 420.0 << 101.85 << 260.0 << 420.0;
        // The price of 420 is raised to the cost of 500; the quantity is not affected.
        QTest::newRow("a price below the cost") << 72.0 << 500.0 << 420.0 << 733.32 << 500.0 << 500.0;
        QTest::newRow("a negative cost") << 72.0 << -10.0 << 420.0 << 733.32 << 0.0 << 420.0;
    }
    void dressedItem()
    {
        QFETCH(double, recovery);
        QFETCH(double, cost);
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(double, keptCost);
        QFETCH(double, keptPrice);
        LivestockFeedlotFcrBatch b = broilerBatch();
        b.dressed_meat_recovery_pct = recovery;
        b.unit_cost_per_dressed_kg = cost;
        b.selling_price_per_dressed_kg = price;
        QVERIFY(faceOf<AgroVault>(t->whole()).enrollOrHarvestLivestockFcrBatch("", b, true, nullptr));
        const InventoryItem item = stored(db(), b.harvested_item_id);
        // Compared with a tolerance because the quantity is a product of several doubles, while
        // the two prices are taken over or replaced whole.
        QVERIFY(qAbs(item.stock_qty - quantity) < 1e-9);
        QCOMPARE(item.cost_price, keptCost);
        QCOMPARE(item.unit_price, keptPrice);
    }

    // An enrolment stores "growing" with no item; a stored head count below 1 reads as 1 and a
    // negative mortality as 0.
    void enrolmentsAndStoredCounts()
    {
        LivestockFeedlotFcrBatch b = broilerBatch();
        QVERIFY(faceOf<AgroVault>(t->whole()).enrollOrHarvestLivestockFcrBatch("", b, false, nullptr));
        QCOMPARE(faceOf<AgroVault>(t->whole()).getLivestockFeedlotBatches("").front().status, QStringLiteral("growing"));
        QVERIFY(b.harvested_item_id.isEmpty());
        QVERIFY(db().getInventoryItems("t1", false).isEmpty());
        // Writes the stored list directly, past the checks on entry, to imitate data those checks
        // would have refused. The key ends in the tenant's id.
        QVERIFY(db().setSecret("livestock_feedlot_batches_t1",
                               R"([{"id":"a","initial_head_count":0,"mortality_count":-2},{"id":"b","initial_head_count":-3}])"));
        const std::vector<LivestockFeedlotFcrBatch> read = faceOf<AgroVault>(t->whole()).getLivestockFeedlotBatches("");
        QCOMPARE(read.at(0).initial_head_count, 1);
        QCOMPARE(read.at(0).mortality_count, 0);
        // The second entry has no mortality at all and a head count of -3, which is raised to 1
        // just like the 0 of the first.
        QCOMPARE(read.at(1).initial_head_count, 1);
    }

    void aFailedItemChangesNothing()
    {
        LivestockFeedlotFcrBatch b = broilerBatch();
        // The harvest has to be the true form, since an enrolment makes no item whose save could
        // fail.
        itemFailureChangesNothing(db(), t->dbPath(), "livestock_feedlot_batches_t1", [&](QString* error) {
            return faceOf<AgroVault>(t->whole()).enrollOrHarvestLivestockFcrBatch("", b, true, error);
        });
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLivestockFeedlots)
#include "tst_livestockfeedlots.moc"
