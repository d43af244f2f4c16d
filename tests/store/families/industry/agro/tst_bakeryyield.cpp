// Bakery yield batches: a bake taken into the item it names (or the first of its name, or a new
// one) through the audited adjustment, the evening markdown and the closing write-off.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Checks how logging a bake changes an inventory item, and how the later markdown or closing
// changes it again. bakeOf() sets only the name and the count; the rest stays at defaults, among
// them a price of 180, a cost of 90 and a markdown of 35 %. Logging fills in the batch it is
// given, and the tests then use its item_id to look up the stock and its id to mark down or close.
// Events of type stock_adjust are counted beside the quantities, since a new item gets its stock
// without one.
BakeryKitchenYieldBatch bakeOf(const QString& product, double units = 48)
{
    BakeryKitchenYieldBatch b;
    b.product_name = product;
    b.actual_produced_units = units;
    return b;
}

} // namespace

// Markdown and closing work on the stored batch by its id and leave the test's own copy alone, so
// later states are read back through the vault and through stored().
class TstBakeryYield : public QObject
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

    void loggingRefusesAndFills_data()
    {
        QTest::addColumn<double>("units");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("logged");
        QTest::addColumn<QString>("summary");
        // The count has to be above 0.001: 0.001 is refused and 0.002 is logged.
        QTest::newRow("0.001 units") << 0.001 << 50.0 << false << "";
        // 0.002 of 50 is 0.004 %, printed as 0.0 %, and the count itself is printed as 0. The
        // item's stock still holds the exact 0.002.
        QTest::newRow("0.002 units") << 0.002 << 50.0 << true << "Baked BKR-YLD-0001 (Mandazi · 0/50 units = 0.0% yield)";
        // With nothing expected there is no ratio to take, so the yield is given as 100 % rather
        // than divided by 0.
        QTest::newRow("none expected") << 48.0 << 0.0 << true << "Baked BKR-YLD-0001 (Mandazi · 48/0 units = 100.0% yield)";
    }
    void loggingRefusesAndFills()
    {
        QFETCH(double, units);
        QFETCH(double, expected);
        QFETCH(bool, logged);
        QFETCH(QString, summary);
        BakeryKitchenYieldBatch b = bakeOf("Mandazi", units);
        b.expected_yield_units = expected;
        // A status set by the caller does not count: a logged batch starts as fresh_on_shelf, as
        // checked below.
        b.status = QStringLiteral("day_closed");
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).logBakeryKitchenYieldBatch("", b, &error), logged);
        if (!logged) {
            QCOMPARE(error, QStringLiteral("Enter bakery/kitchen product name and actual units produced."));
            QVERIFY(db().getInventoryItems("t1", false).isEmpty());
            return;
        }
        QCOMPARE(b.status, QStringLiteral("fresh_on_shelf"));
        const InventoryItem item = stored(db(), b.item_id);
        QCOMPARE(item.sku, QStringLiteral("BKR-YLD-0001"));
        QCOMPARE(item.cost_price, 90.0);
        QCOMPARE(item.unit_price, 180.0);
        QCOMPARE(item.stock_qty, units);
        // A new item's opening stock is in its save: only the bake's own event records it.
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QCOMPARE(summariesOf(db(), "bakery_yield_logged"), QStringList{summary});
    }

    // 48 onto an item at -3 (its name in another case) ends at 48, at the batch's price.
    void aBakeJoinsTheItemOfItsName()
    {
        // The item is found although its name differs in spaces and case. Stock below 0 counts as
        // 0 before the bake is added, or the result would be -3 + 48 = 45.
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "mandazi", " mandazi ", -3, 20, 10), false));
        BakeryKitchenYieldBatch b = bakeOf("MANDAZI");
        QVERIFY(faceOf<AgroVault>(t->whole()).logBakeryKitchenYieldBatch("", b, nullptr));
        QCOMPARE(b.item_id, QStringLiteral("mandazi"));
        const InventoryItem item = stored(db(), "mandazi");
        QCOMPARE(item.stock_qty, 48.0);
        QCOMPARE(item.unit_price, 180.0);
        // The selling price follows the batch, but the cost stays the item's own 10 and is not
        // replaced by the batch's 90.
        QCOMPARE(item.cost_price, 10.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 1);
    }

    // The item the batch names is the one changed, even when another's name matches first.
    void theNamedItemWins()
    {
        // The product name leads to one item and the id to the other, so the two ways of finding
        // an item disagree here.
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "first", "Bread", 5, 60, 30), false));
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "named", "Zebra Loaf", 2, 60, 30), false));
        BakeryKitchenYieldBatch b = bakeOf("Bread", 10);
        b.item_id = QStringLiteral("named");
        QVERIFY(faceOf<AgroVault>(t->whole()).logBakeryKitchenYieldBatch("", b, nullptr));
        QCOMPARE(b.item_id, QStringLiteral("named"));
        // 2 + 10 = 12 on the named item, while the 5 on the item called Bread stay as they were.
        QCOMPARE(stored(db(), "named").stock_qty, 12.0);
        QCOMPARE(stored(db(), "first").stock_qty, 5.0);
        // An id the tenant does not hold falls back to the name.
        BakeryKitchenYieldBatch other = bakeOf("Bread", 10);
        other.item_id = QStringLiteral("gone");
        QVERIFY(faceOf<AgroVault>(t->whole()).logBakeryKitchenYieldBatch("", other, nullptr));
        // The batch's item_id is rewritten to the item really used, so that it does not go on
        // naming one that is not there.
        QCOMPARE(other.item_id, QStringLiteral("first"));
        QCOMPARE(stored(db(), "first").stock_qty, 15.0);
    }

    void markdownAndClosing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<double>("markdown");
        QTest::addColumn<double>("unsold");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("cleared");
        QTest::addColumn<QString>("status");
        // 180 less 35 % is 117. A markdown leaves the stock of 40 alone.
        QTest::newRow("markdown 35 %") << "markdown" << 35.0 << 0.0 << 40.0 << 117.0 << 0.0 << "markdown_active";
        // The percentage is held between 0 and 90: 120 counts as 90 and leaves 18 of 180, and -10
        // in the next row counts as 0.
        QTest::newRow("markdown 120 % is 90 %") << "markdown" << 120.0 << 0.0 << 40.0 << 18.0 << 0.0
                                                << "markdown_active";
        QTest::newRow("markdown -10 % is none") << "markdown" << -10.0 << 0.0 << 40.0 << 180.0 << 0.0
                                                << "markdown_active";
        // Only the exact text day_closed closes a batch. Another spelling is taken as a markdown,
        // and the 60 unsold units are then ignored.
        QTest::newRow("Day_Closed in another case marks down") << "Day_Closed" << 35.0 << 60.0 << 40.0 << 117.0 << 0.0
                                                               << "markdown_active";
        // The stock stops at 0 and does not go to -20, while the batch records the full 60 as
        // cleared. Closing leaves the price at 180.
        QTest::newRow("60 unsold on 40 ends at 0") << "day_closed" << 35.0 << 60.0 << 0.0 << 180.0 << 60.0
                                                   << "day_closed";
        QTest::newRow("a negative count clears nothing") << "day_closed" << 35.0 << -5.0 << 40.0 << 180.0 << 0.0
                                                         << "day_closed";
    }
    void markdownAndClosing()
    {
        QFETCH(QString, action);
        QFETCH(double, markdown);
        QFETCH(double, unsold);
        QFETCH(double, stock);
        QFETCH(double, price);
        QFETCH(double, cleared);
        QFETCH(QString, status);
        BakeryKitchenYieldBatch b = bakeOf("Mandazi", 40);
        b.evening_markdown_percent = markdown;
        QVERIFY(faceOf<AgroVault>(t->whole()).logBakeryKitchenYieldBatch("", b, nullptr));
        // Taken after the logging, so that the difference below holds only the events of the
        // markdown or closing.
        const int adjustments = eventsOf(db(), "stock_adjust");
        QVERIFY(faceOf<AgroVault>(t->whole()).applyBakeryEveningMarkdownOrClose("", b.id, action, unsold, nullptr));
        const InventoryItem item = stored(db(), b.item_id);
        QCOMPARE(item.stock_qty, stock);
        // 35 % has no exact binary form, so the price is compared within a small tolerance.
        QVERIFY(qAbs(item.unit_price - price) < 1e-9);
        const BakeryKitchenYieldBatch after = faceOf<AgroVault>(t->whole()).getBakeryKitchenYieldBatches("").front();
        QCOMPARE(after.unsold_cleared_units, cleared);
        QCOMPARE(after.status, status);
        // An adjustment is written only when stock moves, which among these rows is the closing
        // with 60 unsold.
        QCOMPARE(eventsOf(db(), "stock_adjust") - adjustments, stock < 40 ? 1 : 0);
    }

    // A markdown never compounds; a second closing clears again.
    void repeatedChanges()
    {
        BakeryKitchenYieldBatch b = bakeOf("Mandazi", 40);
        QVERIFY(faceOf<AgroVault>(t->whole()).logBakeryKitchenYieldBatch("", b, nullptr));
        QVERIFY(faceOf<AgroVault>(t->whole()).applyBakeryEveningMarkdownOrClose("", b.id, "markdown", 0, nullptr));
        // The discount is taken from the batch's 180 and not from the item's current price, so the
        // second run gives 117 again and not 117 * 0.65 = 76.05.
        QVERIFY(faceOf<AgroVault>(t->whole()).applyBakeryEveningMarkdownOrClose("", b.id, "markdown", 0, nullptr));
        QCOMPARE(stored(db(), b.item_id).unit_price, 117.0);
        QVERIFY(faceOf<AgroVault>(t->whole()).applyBakeryEveningMarkdownOrClose("", b.id, "day_closed", 10, nullptr));
        // Each closing takes its 10 off what is left, 40 - 10 - 10 = 20, and the batch adds the
        // cleared units up to 20.
        QVERIFY(faceOf<AgroVault>(t->whole()).applyBakeryEveningMarkdownOrClose("", b.id, "day_closed", 10, nullptr));
        QCOMPARE(stored(db(), b.item_id).stock_qty, 20.0);
        QCOMPARE(faceOf<AgroVault>(t->whole()).getBakeryKitchenYieldBatches("").front().unsold_cleared_units, 20.0);
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).applyBakeryEveningMarkdownOrClose("", "nobody", "markdown", 0, &error));
        QCOMPARE(error, QStringLiteral("Bakery yield batch not found."));
    }

    // An item kept by variant is refused before anything changes; so is a stock move that fails.
    void refusedStockChangesNothing()
    {
        QVERIFY(saveVariantItem(db(), "shirt"));
        // The product name finds the item shirt, but a batch has only an item to name, so the
        // adjustment cannot tell which variant is meant.
        BakeryKitchenYieldBatch b = bakeOf("Shirt");
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).logBakeryKitchenYieldBatch("", b, &error));
        QCOMPARE(error, QStringLiteral("Choose which variant of 'Shirt' to adjust."));
        QVERIFY(faceOf<AgroVault>(t->whole()).getBakeryKitchenYieldBatches("").empty());
        QCOMPARE(stored(db(), "shirt").stock_qty, 4.0);
        BakeryKitchenYieldBatch bread = bakeOf("Bread", 40);
        QVERIFY(faceOf<AgroVault>(t->whole()).logBakeryKitchenYieldBatch("", bread, nullptr));
        const QString before = db().getSecret("bakery_kitchen_yield_batches_t1");
        // The table is broken only after the bread is logged, so that it is the closing that
        // fails. The stored batches, the stock and the price must then all be as before.
        QVERIFY(breakTable(t->dbPath(), "security_audit_log"));
        // Created after the logging, whose signals would otherwise be counted; a closing that
        // fails must not announce a change.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(!faceOf<AgroVault>(t->whole()).applyBakeryEveningMarkdownOrClose("", bread.id, "day_closed", 10, &error));
        QCOMPARE(db().getSecret("bakery_kitchen_yield_batches_t1"), before);
        QCOMPARE(stored(db(), bread.item_id).stock_qty, 40.0);
        QCOMPARE(stored(db(), bread.item_id).unit_price, 180.0);
        QCOMPARE(changed.count(), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBakeryYield)
#include "tst_bakeryyield.moc"
