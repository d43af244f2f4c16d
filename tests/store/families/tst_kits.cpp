// Product kit bundles: the stand-alone price and component details a save fills in, codes, the
// availability check of a sale (needs of one item added up), the stock it lowers and its receipt,
// and that a refused or failed sale changes nothing.
#include "LedgerBalances.h"
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"
#include "store/families/stock/ProductKitBundle.h"
#include "store/items/InventoryItem.h"
#include "store/items/ProductVariant.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// An empty name asks the save to take the item's name; a given name is kept. The unit is left at
// its default for the save to fill.
ProductKitComponent component(const QString& itemId, double qty, const QString& name = QString())
{
    ProductKitComponent c;
    c.item_id = itemId;
    c.item_name = name;
    c.qty_per_kit = qty;
    return c;
}

// Id, code and stand-alone price are left unset, so a test can see what the save puts there.
ProductKitBundle kit(const QString& name, double price, const QList<ProductKitComponent>& components)
{
    ProductKitBundle k;
    k.kit_name = name;
    k.bundle_price = price;
    k.components = components;
    return k;
}

} // namespace

// Tests share the two items saved by init(): ten juices at 150 and five biscuits at 300. The
// expected sums and remaining stocks follow from these numbers, so changing them changes most
// tests.
class TstKits : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    void saveItem(const QString& id, const QString& name, double stock, double price, const QString& unit = "pcs",
                  bool tracked = true)
    {
        InventoryItem item = makeItem("t1", id, name, stock, price);
        item.unit = unit;
        item.track_inventory = tracked;
        // A failed QVERIFY leaves this helper but not the calling test, which goes on with the
        // item missing; the first failure reported is the one to look at.
        QVERIFY(db().upsertInventoryItem(item, false));
    }
    double stockOf(const QString& id)
    {
        InventoryItem item;
        // An unknown item gives -1, so it cannot be mistaken for an item whose stock has run out.
        return db().findInventoryItem("t1", id, &item) ? item.stock_qty : -1;
    }
    // Returns the stored cipher text without going through the store, so equality before and after
    // shows that the row was not written again.
    QString raw(const QString& key)
    {
        return RawSqlite(t->dbPath(), true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
    }
    int documents() { return RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM documents").toInt(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        saveItem("juice", "Juice 1L", 10, 150, "btl");
        saveItem("biscuits", "Biscuits", 5, 300, "pkt");
    }
    void cleanup() { t.reset(); }

    void saveFillsTheComponents()
    {
        // The three components cover an item without a given name, an item with one, and an id
        // that no item has.
        ProductKitBundle k = kit("Festive Hamper", 500,
                                 {component("juice", 2), component("biscuits", 1, "Digestives"), component("gone", 4, "Old")});
        QVERIFY(db().upsertProductKitBundle("", k));
        // 2 juices at 150 and 1 packet of biscuits at 300 make 600. The unknown item adds nothing,
        // whatever its quantity, and does not make the save fail.
        QCOMPARE(k.standalone_sum_price, 600.0);
        QCOMPARE(k.kit_code, QStringLiteral("KIT-0001"));
        QCOMPARE(k.tenant_id, QStringLiteral("t1"));
        QCOMPARE(k.currency, QStringLiteral("KES"));
        QVERIFY(!k.id.isEmpty() && !k.created_at.isEmpty());
        QCOMPARE(k.components[0].item_name, QStringLiteral("Juice 1L"));
        QCOMPARE(k.components[0].unit, QStringLiteral("btl"));
        QCOMPARE(k.components[1].item_name, QStringLiteral("Digestives")); // a name given stays
        QCOMPARE(k.components[1].unit, QStringLiteral("pkt"));
        QCOMPARE(k.components[2].unit, QStringLiteral("pcs")); // no such item: kept as given
        const std::vector<ProductKitBundle> stored = db().getProductKitBundles("");
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored[0].components.size(), 3);
        QCOMPARE(stored[0].standalone_sum_price, 600.0);

        // Without any known item the price passed in stays; a code passed in stays; a new kit comes
        // first; a save under a stored id replaces that kit in its place.
        ProductKitBundle loose = kit("Loose", 90, {component("gone", 1)});
        // The only component is unknown, so there is no price to add up and the 120 is not
        // replaced by 0.
        loose.standalone_sum_price = 120;
        loose.kit_code = "HAMPER-9";
        QVERIFY(db().upsertProductKitBundle("", loose));
        QCOMPARE(loose.standalone_sum_price, 120.0);
        QCOMPARE(loose.kit_code, QStringLiteral("HAMPER-9"));
        ProductKitBundle third = kit("Third", 10, {component("juice", 1)});
        QVERIFY(db().upsertProductKitBundle("", third));
        // HAMPER-9 in between does not use up a number, so the second generated code is KIT-0002.
        QCOMPARE(third.kit_code, QStringLiteral("KIT-0002"));
        // The copy carries the id of the first kit, which makes this save a replacement and not a
        // fourth kit.
        ProductKitBundle changed = k;
        changed.components = {component("biscuits", 2)};
        QVERIFY(db().upsertProductKitBundle("", changed));
        const std::vector<ProductKitBundle> all = db().getProductKitBundles("");
        QCOMPARE(all.size(), std::size_t(3));
        // The order is now third, loose, first kit: new kits go to the front, while the replaced
        // one keeps its place at the end.
        QCOMPARE(all[0].id, third.id);
        QCOMPARE(all[2].id, k.id);
        QCOMPARE(all[2].components.size(), 1);
        // 2 packets at 300 happen to give 600 again, so it is the component count above that shows
        // the new content.
        QCOMPARE(all[2].standalone_sum_price, 600.0);
    }

    void saveRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("withComponents");
        QTest::newRow("name of spaces") << "  " << 100.0 << true;
        QTest::newRow("price 0") << "Hamper" << 0.0 << true;
        QTest::newRow("no components") << "Hamper" << 100.0 << false;
    }
    // Each row breaks one rule and keeps the others, so the refusal has a single cause. The kit
    // passed in must come back without an id, and nothing may be stored.
    void saveRefused()
    {
        QFETCH(QString, name);
        QFETCH(double, price);
        QFETCH(bool, withComponents);
        ProductKitBundle k = kit(name, price, withComponents ? QList<ProductKitComponent>{component("juice", 1)}
                                                            : QList<ProductKitComponent>{});
        QVERIFY(!db().upsertProductKitBundle("", k));
        QVERIFY(k.id.isEmpty());
        QVERIFY(db().getProductKitBundles("").empty());
    }

    void festiveHamperSale()
    {
        // The ribbon has no stock and is not tracked. If the availability check counted it, this
        // sale would be refused.
        saveItem("ribbon", "Ribbon", 0, 20, "pcs", false);
        ProductKitBundle k = kit("Festive Hamper", 2500,
                                 {component("juice", 2), component("biscuits", 1), component("ribbon", 1)});
        QVERIFY(db().upsertProductKitBundle("", k));
        const QString storedKits = raw("product_kit_bundles_t1");
        FinancialDocument receipt;
        QString error;
        // The empty payment method becomes "Cash", and the customer name of blanks becomes
        // "Walk-in Client".
        QVERIFY2(db().sellProductKitBundle("", k.id, 1, "", "   ", &receipt, &error), qPrintable(error));
        QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
        QCOMPARE(receipt.status, QStringLiteral("paid"));
        QCOMPARE(receipt.payment_method, QStringLiteral("Cash"));
        QCOMPARE(receipt.customer_name, QStringLiteral("Walk-in Client"));
        QCOMPARE(receipt.notes, QString::fromUtf8("Bundle KIT-0001 (Festive Hamper) \u2014 Includes: Juice 1L x2, "
                                                  "Biscuits x1, Ribbon x1"));
        // The kit is sold as a single line at the bundle price; its components appear in the notes
        // and not as lines of their own.
        QCOMPARE(receipt.line_items.size(), 1);
        const DocumentLineItem& line = receipt.line_items[0];
        QCOMPARE(line.name, QStringLiteral("Festive Hamper [KIT-0001]"));
        QCOMPARE(line.unit, QStringLiteral("kit"));
        QCOMPARE(line.quantity, 1.0);
        QCOMPARE(line.unit_price, 2500.0);
        QCOMPARE(line.tax_rate, 0.0); // the document charges no tax
        QCOMPARE(receipt.subtotal, 2500.0);
        QCOMPARE(receipt.grand_total, 2500.0);
        QCOMPARE(receipt.tax_total, 0.0);
        // The kit takes two juices from 10 and one packet of biscuits from 5.
        QCOMPARE(stockOf("juice"), 8.0);
        QCOMPARE(stockOf("biscuits"), 4.0);
        QCOMPARE(stockOf("ribbon"), 0.0); // not tracked: listed, not lowered
        QCOMPARE(raw("product_kit_bundles_t1"), storedKits); // a sale leaves the kits alone
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=2500.00 4000=2500.00"));

        // Two kits: the line carries the quantity, the total both; an exact stock ends at 0.
        FinancialDocument two;
        // Two kits take four juices, so 8 become 4. The blanks around the customer's name are
        // trimmed.
        QVERIFY(db().sellProductKitBundle("", k.id, 2, "M-Pesa", " Amina ", &two, &error));
        QCOMPARE(two.line_items[0].quantity, 2.0);
        QCOMPARE(two.line_items[0].unit_price, 2500.0);
        QCOMPARE(two.grand_total, 5000.0);
        QCOMPARE(two.customer_name, QStringLiteral("Amina"));
        QCOMPARE(stockOf("juice"), 4.0);
        // The kits need exactly the four juices and two packets that are left, and a need equal to
        // the stock is allowed. The null receipt shows that a caller may do without the document.
        QVERIFY(db().sellProductKitBundle("", k.id, 2, "M-Pesa", "", nullptr, &error));
        QCOMPARE(stockOf("juice"), 0.0);
    }

    void saleRefused_data()
    {
        QTest::addColumn<double>("juiceStock");
        QTest::addColumn<QString>("components"); // item:qty, comma-separated
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("kitId"); // empty: the saved kit
        QTest::addColumn<QString>("error");
        // Two kits with three juices each need 6, and 5.5 are there. The biscuits would suffice,
        // so the message names the juice.
        QTest::newRow("short of one component")
            << 5.5 << "juice:3,biscuits:1" << 2.0 << ""
            << "Insufficient component stock for Juice 1L (need 6.0, available 5.5).";
        // Each component alone needs 3 of 5 and would pass. Added up they need 6, so the check has
        // to sum by item before it compares.
        QTest::newRow("two components of one item together")
            << 5.0 << "juice:3,juice:3" << 1.0 << "" << "Insufficient component stock for Juice 1L (need 6.0, available 5.0).";
        // The stock of this item belongs to its variant and a component names just the item, so
        // the sale cannot tell which stock to lower.
        QTest::newRow("an item kept by variant") << 10.0 << "juice:1,tee:1" << 1.0 << ""
                                                 << "Choose which variant of 'Tee' to adjust.";
        QTest::newRow("quantity 0") << 10.0 << "juice:1" << 0.0 << "" << "Enter a positive kit bundle quantity.";
        QTest::newRow("unknown kit") << 10.0 << "juice:1" << 1.0 << "no-such-kit" << "Kit bundle not found.";
    }
    void saleRefused()
    {
        QFETCH(double, juiceStock);
        QFETCH(QString, components);
        QFETCH(double, quantity);
        QFETCH(QString, kitId);
        // This saves over the juice from init() under the same id, so each row starts with its own
        // stock.
        saveItem("juice", "Juice 1L", juiceStock, 150);
        InventoryItem tee = makeItem("t1", "tee", "Tee", 0, 800);
        ProductVariant small;
        small.id = "tee-s";
        small.name = "S";
        small.stock_qty = 10;
        tee.variants = {small};
        QVERIFY(db().upsertInventoryItem(tee, false));
        QList<ProductKitComponent> parts;
        // Splits "juice:3,biscuits:1" into components of item id and quantity; the names stay
        // empty, so the messages show the names of the items.
        for (const QString& part : components.split(',')) {
            const QStringList p = part.split(':');
            parts.append(component(p[0], p[1].toDouble()));
        }
        ProductKitBundle k = kit("Hamper", 900, parts);
        QVERIFY(db().upsertProductKitBundle("", k));
        QString error;
        // The kit is saved in every row, also for "unknown kit", where another id is then asked
        // for. A refusal thus comes from the sale and not from the save.
        QVERIFY(!db().sellProductKitBundle("", kitId.isEmpty() ? k.id : kitId, quantity, "Cash", "", nullptr, &error));
        QTEST(error, "error");
        // Whatever the reason for the refusal, no stock may move, not even that of a component
        // that was available.
        QCOMPARE(stockOf("juice"), juiceStock);
        QCOMPARE(stockOf("biscuits"), 5.0);
        QCOMPARE(documents(), 0);
    }

    // A receipt that cannot be saved leaves every component's stock as it was.
    void failedReceiptChangesNothing()
    {
        ProductKitBundle k = kit("Hamper", 900, {component("juice", 2), component("biscuits", 1)});
        QVERIFY(db().upsertProductKitBundle("", k));
        // The trigger stops the receipt, not the stock changes, so the checks below show that
        // stock and receipt stand or fall together.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE INSERT ON documents BEGIN "
                                            "SELECT RAISE(ABORT, 'fault'); END;"));
        QString error;
        FinancialDocument receipt;
        QVERIFY(!db().sellProductKitBundle("", k.id, 1, "Cash", "", &receipt, &error));
        QCOMPARE(error, QStringLiteral("Could not persist kit sale receipt."));
        // The receipt passed in is filled on success, so after the failure it must still be
        // without an id.
        QVERIFY(receipt.id.isEmpty());
        QCOMPARE(stockOf("juice"), 10.0);
        QCOMPARE(stockOf("biscuits"), 5.0);
    }

    // Unreadable is not empty: a save does not write over it; numbers never repeat.
    void unreadableAndNumbers()
    {
        // The value is valid JSON but an object where a list belongs, which counts as unreadable:
        // the getter gives no kits and a save is refused.
        QVERIFY(db().setSecret("product_kit_bundles_t1", R"({"kit_name":"Hamper"})"));
        const QString stored = raw("product_kit_bundles_t1");
        ProductKitBundle k = kit("Hamper", 900, {component("juice", 1)});
        QVERIFY(!db().upsertProductKitBundle("", k));
        QVERIFY(db().getProductKitBundles("").empty());
        QCOMPARE(raw("product_kit_bundles_t1"), stored);

        QVERIFY(db().setSecret("product_kit_bundles_t1",
                               R"([{"id":"k1","kit_code":"KIT-0005","components":[{"item_id":"juice"},"x"]},7])"));
        const std::vector<ProductKitBundle> read = db().getProductKitBundles("");
        // Kits differ here from a family that skips such elements: the 7 becomes a kit of its own,
        // so positions and counts in the list match the stored array.
        QCOMPARE(read.size(), std::size_t(2)); // a non-object reads as a kit of defaults
        QCOMPARE(read[1].currency, QStringLiteral("KES"));
        QCOMPARE(read[0].components.size(), 2); // and as a component of defaults
        QCOMPARE(read[0].components[1].unit, QStringLiteral("pcs"));
        QCOMPARE(read[0].components[1].qty_per_kit, 1.0);
        // The same kit can be saved now, because the refused save left its id and code empty.
        // KIT-0005 in the stored list is the highest number, so KIT-0006 follows.
        QVERIFY(db().upsertProductKitBundle("", k));
        QCOMPARE(k.kit_code, QStringLiteral("KIT-0006"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstKits)
#include "tst_kits.moc"
