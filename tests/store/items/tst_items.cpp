// Inventory items: variants and bills of materials, derived stock and price, reading back,
// low stock, deactivation, the bin map, tenant isolation and the sync entry.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "RawSqlite.h"
#include "TempStore.h"

#include "store/items/InventoryItem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Saves inventory items to a temporary store and reads them back to see what the store derives,
// cleans up or refuses. Most tests build an item, save it with upsertInventoryItem and compare the
// stored copy with the one they still hold, which the save must not alter. Older JSON forms and
// row counts go through a raw connection to the same file. Where a save asks for a sync entry, the
// outbox payload is checked too, as it can differ from the stored row.
ProductVariant variant(const QString& name, double price, double stock, const QString& id = QString())
{
    ProductVariant v;
    v.id = id;
    v.name = name;
    v.unit_price = price;
    v.stock_qty = stock;
    return v;
}

// Stock 5 and price 99 are the values the derivation rows expect when variants do not override
// them. The id is left to makeItem, and the tests rely on it being set, since the store refuses an
// item without one.
InventoryItem item(const QString& name, const QString& tenant = "t1")
{
    return makeItem(tenant, QString(), name, 5, 99);
}

} // namespace

class TstItems : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    InventoryItem readBack(const QString& id)
    {
        InventoryItem out;
        // QVERIFY returns without a value when it fails, which would not compile in a function
        // that returns an item. The lambda takes that return, so after a failed lookup the caller
        // goes on with an empty item.
        [&] { QVERIFY(t->store().findInventoryItem("t1", id, &out)); }();
        return out;
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void variantsDeriveStockAndPrice_data()
    {
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QList<double>>("stocks");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("price");
        // Stock is 3 + 0 = 3, not 3 - 2 = 1, because a negative variant does not reduce the
        // others. The price is the lower of 150 and 120.
        QTest::newRow("negative stock counts as none") << QList<double>{150, 120} << QList<double>{3, -2} << 3.0 << 120.0;
        // Stock is still the sum, 1 + 1 = 2, but a price of 0 counts as not set, so the item's own
        // 99 stays.
        QTest::newRow("no variant price keeps the item's") << QList<double>{0, 0} << QList<double>{1, 1} << 2.0 << 99.0;
        QTest::newRow("no variants keeps stock and price") << QList<double>{} << QList<double>{} << 5.0 << 99.0;
    }
    void variantsDeriveStockAndPrice()
    {
        QFETCH(QList<double>, prices);
        QFETCH(QList<double>, stocks);
        InventoryItem it = item("Shirt");
        // The variants have no id. The store has to give them one in the copy it saves.
        for (int i = 0; i < prices.size(); ++i)
            it.variants.append(variant(QStringLiteral("V%1").arg(i), prices[i], stocks[i]));
        QVERIFY(t->store().upsertInventoryItem(it, true));
        QVERIFY(it.variants.isEmpty() || it.variants[0].id.isEmpty()); // the caller's record is not changed
        const InventoryItem r = readBack(it.id);
        QTEST(r.stock_qty, "stock");
        QTEST(r.unit_price, "price");
        QCOMPARE(r.variants.size(), prices.size());
        // 36 characters is the length of a UUID written with hyphens and without braces.
        for (const ProductVariant& v : r.variants)
            QCOMPARE(v.id.size(), 36);
        // No variants are stored as an empty JSON array, not as NULL or empty text.
        if (prices.isEmpty())
            QCOMPARE(RawSqlite(t->dbPath(), true).scalar("SELECT variants_json FROM inventory_items").toString(),
                     QStringLiteral("[]"));
    }

    void savesAndReadsEveryMember()
    {
        VaultCore& db = t->store();
        InventoryItem it = item("Phone X");
        it.category_id = "cat-1";
        it.sku = "PX-1";
        it.barcode = "600100";
        it.unit = "unit";
        it.low_stock_threshold = 2;
        it.wholesale_price = 80;
        it.wholesale_min_qty = 10;
        it.cost_price = 60;
        it.tax_rate = 8;
        it.is_taxable = false;
        it.image_data = "aW1n";
        it.batch_number = "B7";
        it.expiry_date = "2027-01-01";
        it.track_serials = true;
        // Negative on purpose: the stored row and the sync payload treat it differently, as
        // checked below.
        it.warranty_months = -3;
        it.bin_location = " A-12 ";
        BomComponent c;
        c.component_item_id = "screen";
        c.component_name = "Screen";
        c.qty_per_unit = 2;
        it.bom_components = {c, BomComponent()}; // the second has no item id and is not kept

        QSignalSpy changed(&db, &VaultCore::dataChanged);
        QSignalSpy committed(&db, &VaultCore::vaultCommitted);
        QVERIFY(db.upsertInventoryItem(it, true));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(committed.value(0).value(0).toString(), QStringLiteral("Inventory item saved"));

        const InventoryItem r = readBack(it.id);
        QCOMPARE(r.sku, it.sku);
        QCOMPARE(r.barcode, it.barcode);
        QCOMPARE(r.unit, it.unit);
        QCOMPARE(r.wholesale_min_qty, 10.0);
        QCOMPARE(r.is_taxable, false);
        QCOMPARE(r.track_serials, true);
        QCOMPARE(r.warranty_months, 0); // stored at least 0
        QCOMPARE(r.expiry_date, it.expiry_date);
        QCOMPARE(r.bin_location, QStringLiteral("A-12"));
        QCOMPARE(r.bom_components.size(), 1);
        QCOMPARE(r.bom_components[0].qty_per_unit, 2.0);

        const auto outbox = db.getOutboxEntries("t1", true);
        QCOMPARE(outbox.size(), 1);
        QCOMPARE(outbox[0].entity_type, QStringLiteral("inventory_item"));
        const QJsonObject p = QJsonDocument::fromJson(outbox[0].payload.toUtf8()).object();
        // Fixes the number of keys in the payload. Whoever adds a field to it or takes one away
        // must change this figure as well.
        QCOMPARE(p.size(), 23);
        QCOMPARE(p.value("warranty_months").toInt(), -3); // the payload carries the member unchanged
        // The component without an item id is left out of the payload too, unlike the warranty,
        // which goes out as given.
        QCOMPARE(p.value("bom_components").toArray().size(), 1);

        // A later save without a bin location keeps the older entry.
        it.bin_location.clear();
        QVERIFY(db.upsertInventoryItem(it, false));
        QCOMPARE(readBack(it.id).bin_location, QStringLiteral("A-12"));
        // Still the one entry from the first save: the second was made with false and queues
        // nothing.
        QCOMPARE(db.pendingOutboxCount("t1"), 1);
    }

    void storedJsonInOlderFormsReads()
    {
        InventoryItem it = item("Juice");
        QVERIFY(t->store().upsertInventoryItem(it, false));
        RawSqlite raw(t->dbPath());
        // The first variant uses label, price and qty for name, unit price and stock. The second
        // has a blank name and is dropped, as is the component without an item id. In the kept
        // component a quantity of 0 is raised to 0.0001 and a cost of -5 to 0.
        QVERIFY(raw.exec(QStringLiteral(
            "UPDATE inventory_items SET variants_json = "
            "'[{\"label\":\"1L\",\"price\":120,\"qty\":4},{\"id\":\"v-blank\",\"name\":\" \"}]', "
            "bom_json = '[{\"item_id\":\"orange\",\"name\":\"Orange\",\"qty\":0,\"unit_cost\":-5},{\"qty\":1}]'")));
        const InventoryItem r = readBack(it.id);
        QCOMPARE(r.variants.size(), 1);
        QCOMPARE(r.variants[0].name, QStringLiteral("1L"));
        QCOMPARE(r.variants[0].unit_price, 120.0);
        QCOMPARE(r.variants[0].stock_qty, 4.0);
        QCOMPARE(r.bom_components.size(), 1);
        QCOMPARE(r.bom_components[0].qty_per_unit, 0.0001);
        QCOMPARE(r.bom_components[0].unit_cost, 0.0);

        // The variant made an id on reading: the full read keeps it, so it stays the same.
        const QString first = t->store().getInventoryItems("t1", false).value(0).variants.value(0).id;
        // The stored variant "1L" has no id, so this one was made while reading.
        QCOMPARE(first.size(), 36);
        // Had the first read not saved the id, this read would make a new one and the two would
        // differ.
        QCOMPARE(t->store().getInventoryItems("t1", false).value(0).variants.value(0).id, first);

        // Unreadable variant text reads as no variants.
        QVERIFY(raw.exec("UPDATE inventory_items SET variants_json = '{broken'"));
        // The item itself must still be found. Only its variants are lost to the broken text.
        QVERIFY(readBack(it.id).variants.isEmpty());
    }

    void badInputIsRefused_data()
    {
        QTest::addColumn<QString>("variantName");
        QTest::addColumn<QString>("itemId");
        // Each row has one thing wrong and is valid otherwise, so neither can be refused for the
        // other's reason.
        QTest::newRow("blank variant name") << "  " << "item-1";
        QTest::newRow("no item id") << "Red" << "";
    }
    void badInputIsRefused()
    {
        QFETCH(QString, variantName);
        QFETCH(QString, itemId);
        InventoryItem it = item("Cap");
        it.id = itemId;
        // The first variant is good, and the blank one must still refuse the whole item. On
        // reading stored JSON a blank variant is skipped instead.
        it.variants = {variant("Blue", 10, 1), variant(variantName, 10, 1)};
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!t->store().upsertInventoryItem(it, true, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(changed.count(), 0);
        RawSqlite raw(t->dbPath(), true);
        // Neither the item nor its sync entry may remain, although the save asked for one.
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM inventory_items").toInt(), 0);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM sync_outbox").toInt(), 0);
    }

    void listsLowStockAndDeactivation()
    {
        VaultCore& db = t->store();
        // The test does not set a threshold and relies on the one makeItem gives: a stock of 10
        // must count as low and 50 must not. Reaching the threshold is enough.
        InventoryItem atThreshold = item("B at threshold");
        atThreshold.stock_qty = 10;
        // Its stock of 0 would be low if it were tracked. It must stay off the low stock list.
        InventoryItem untracked = item("C untracked");
        untracked.stock_qty = 0;
        untracked.track_inventory = false;
        InventoryItem plenty = item("A plenty");
        plenty.stock_qty = 50;
        // Saved as B, C, A, so the list below is in name order only if the store sorts it.
        for (const InventoryItem& it : {atThreshold, untracked, plenty})
            QVERIFY(db.upsertInventoryItem(it, false));
        QVERIFY(db.upsertInventoryItem(item("Other tenant", "t2"), false));

        const auto all = db.getInventoryItems("t1", true);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].name, QStringLiteral("A plenty")); // by name
        const auto low = db.getLowStockItems("t1");
        QCOMPARE(low.size(), 1);
        QCOMPARE(low[0].id, atThreshold.id);

        // An unknown id is reported as a failure, the same as an id of another tenant.
        QVERIFY(!db.deleteInventoryItem("t1", "no-such-item"));
        QVERIFY(!db.deleteInventoryItem("t2", atThreshold.id)); // another tenant's id
        QVERIFY(db.deleteInventoryItem("t1", atThreshold.id));
        // Deleting only marks the item inactive. With true the list holds active items, now two,
        // and with false all three.
        QCOMPARE(db.getInventoryItems("t1", true).size(), 2);
        QCOMPARE(db.getInventoryItems("t1", false).size(), 3);
        QVERIFY(db.getLowStockItems("t1").isEmpty()); // inactive items are never low
        const auto outbox = db.getOutboxEntries("t1", true);
        // The items were saved without sync entries, so the only one is from the delete that
        // succeeded.
        QCOMPARE(outbox.size(), 1);
        // The default of true makes a payload without the key fail as well.
        QCOMPARE(QJsonDocument::fromJson(outbox[0].payload.toUtf8()).object().value("is_active").toBool(true), false);
    }

    void anotherTenantsRowIsNotTouched()
    {
        VaultCore& db = t->store();
        InventoryItem it = item("Rice");
        QVERIFY(db.upsertInventoryItem(it, false));
        // A copy with the same id, another tenant and stock 0. Had it overwritten the row, the
        // stock read back below would not be 5.
        InventoryItem intruder = it;
        intruder.tenant_id = "t2";
        intruder.stock_qty = 0;
        QString error;
        QVERIFY(!db.upsertInventoryItem(intruder, true, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readBack(it.id).stock_qty, 5.0);
        QCOMPARE(db.pendingOutboxCount("t2"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstItems)
#include "tst_items.moc"
