// The catalogue's look-ups: scanned codes in the screen's order, weighing-scale item codes, and the
// search, checked against a plain walk over the same catalogue; the catalogue list finding a broad
// search's rows in steps.
#include "TestRegistry.h"

#include "pages/pos/CatalogSearchIndex.h"
#include "pages/pos/CatalogTableModel.h"
#include "store/items/Category.h"
#include "store/sales/DecodedScaleBarcode.h"
#include "store/items/InventoryItem.h"
#include "store/VaultCore.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest/QTest>

using namespace zuvenika;

namespace {

// The id is made from the name, so names must be unique within one catalogue; "Shirt" becomes
// "id-Shirt", which the look-up by id relies on.
InventoryItem catalogItem(const QString& name, const QString& sku = {}, const QString& barcode = {},
                          const QString& category = {})
{
    InventoryItem it;
    it.id = QStringLiteral("id-") + name;
    it.name = name;
    it.sku = sku;
    it.barcode = barcode;
    it.category_id = category;
    return it;
}

ProductVariant variantOf(const QString& id, const QString& sku, const QString& barcode, const QString& name = {})
{
    ProductVariant v;
    v.id = id;
    v.sku = sku;
    v.barcode = barcode;
    v.name = name;
    return v;
}

// The catalogue filter as the screen defines it, item by item.
std::vector<int> plainFilter(const QList<InventoryItem>& items, const QString& text, const QString& category,
                             const QList<Category>& categories)
{
    // Blanks around the text are dropped, so "  rice  " searches for "rice", and a text of blanks
    // alone becomes empty and matches every item of the category.
    const QString needle = text.trimmed().toLower();
    std::vector<int> out;
    for (int i = 0; i < items.size(); ++i) {
        const InventoryItem& it = items.at(i);
        if (!VaultCore::categoryMatchesFilter(it.category_id, category, categories))
            continue;
        // Each field is tested by itself, so a text that would span the end of one field and the
        // start of another is no hit.
        bool hit = needle.isEmpty() || it.name.toLower().contains(needle) || it.sku.toLower().contains(needle)
            || it.barcode.toLower().contains(needle);
        // A matching variant brings in its parent's position, and the item is still added only
        // once however many of its fields match.
        for (const ProductVariant& v : it.variants)
            hit = hit || v.name.toLower().contains(needle) || v.sku.toLower().contains(needle)
                || v.barcode.toLower().contains(needle);
        if (hit)
            out.push_back(i);
    }
    return out;
}

// Runs one query to its end. The same vector goes into every advance() call, so the result also
// shows that resumed steps neither repeat, skip nor reorder rows.
std::vector<int> indexedFilter(const CatalogSearchIndex& index, const QString& text, const QString& category,
                               const QList<Category>& categories)
{
    CatalogSearchIndex::Query q = index.startQuery(text, category, categories);
    std::vector<int> out;
    while (!q.isComplete())
        q.advance(7, 3, out); // small steps, so that resuming is tested too
    return out;
}

} // namespace

// Checks the index first by itself, with small hand-made catalogues for codes and scale labels,
// then against plainFilter() on 3000 generated items, and last through CatalogTableModel, where
// the event loop drives the search. Results are positions in the list given to rebuild(), with -1
// for none.
class TstCatalogIndex : public QObject
{
    Q_OBJECT

private slots:
    void codesInScreenOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("item");
        // A variant of -1 beside a found item means that the item's own code matched.
        QTest::addColumn<int>("variant");
        QTest::newRow("item barcode") << "5000001" << 0 << -1;
        QTest::newRow("item SKU, other case") << "soap-001" << 0 << -1;
        // The second item's barcode equals the first item's variant SKU: the earlier item wins.
        QTest::newRow("variant of an earlier item") << "LRG-9" << 0 << 1;
        // Within an item its variant wins over its own code.
        QTest::newRow("variant before its item") << "SHARED" << 1 << 0;
        QTest::newRow("variant barcode") << "7000002" << 1 << 0;
        QTest::newRow("stored with a blank is not trimmed") << "PAD" << -1 << -1;
        QTest::newRow("stored with a blank, as stored") << " PAD" << 2 << -1;
        QTest::newRow("unknown") << "999" << -1 << -1;
        // Several items and variants here have an empty SKU or barcode, so an empty code must be
        // turned away and not matched to the first of them.
        QTest::newRow("empty") << "" << -1 << -1;
    }
    void codesInScreenOrder()
    {
        QFETCH(QString, code);
        QFETCH(int, item);
        QFETCH(int, variant);
        InventoryItem soap = catalogItem("Soap", "SOAP-001", "5000001");
        soap.variants = {variantOf("v1", "SML-9", ""), variantOf("v2", "LRG-9", "")};
        InventoryItem shirt = catalogItem("Shirt", "SHARED", "LRG-9");
        shirt.variants = {variantOf("v3", "", "7000002"), variantOf("v4", "SHARED", "")};
        // v3 now has the same SKU as v4 and as the shirt itself. The expected variant 0 for
        // "SHARED" therefore also shows that the earlier of two equal variants wins.
        shirt.variants[0].sku = "SHARED";
        const InventoryItem pad = catalogItem("Pad", " PAD", "");
        CatalogSearchIndex index;
        index.rebuild({soap, shirt, pad}, {});
        const CatalogSearchIndex::CodeHit hit = index.findCode(code);
        QCOMPARE(hit.item, item);
        QCOMPARE(hit.variant, variant);
        QCOMPARE(index.findItem("id-Shirt"), 1);
        QCOMPARE(index.findItem("id-None"), -1);
    }

    // The item a scale label names, by the same rule as the store's own match.
    void scaleItemCodes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected"); // item name, empty: none
        // Digits three to seven are the item code: 20 00123 012349 gives 00123. Beef's SKU is
        // stored as " 00123 ", so blanks around it are ignored here, unlike in findCode(). The
        // short code drops the leading zeros, so 00077 finds "77".
        QTest::newRow("SKU is the code") << "2000123012349" << "Beef";
        QTest::newRow("SKU is the short code") << "2000077012349" << "Liver";
        QTest::newRow("SKU ends in dash and code") << "2000456012349" << "Goat";
        QTest::newRow("SKU ends in dash and short code") << "2000089012349" << "Mutton";
        QTest::newRow("barcode is the code") << "2000555012349" << "Chicken";
        QTest::newRow("first by name wins") << "2000999012349" << "Apples";
        QTest::newRow("code inside a SKU is not enough") << "2000321012349" << "";
        // The digits 00123 would name Beef, but the label starts with 12 and not 20, so nothing
        // may be found.
        QTest::newRow("not a label") << "1200123012349" << "";
    }
    void scaleItemCodes()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        // The items stand in name order, so the first by name is also the first by position: 00999
        // is Apples' SKU and Bananas' barcode, and Apples is expected.
        const QList<InventoryItem> items{
            catalogItem("Apples", "00999"),       catalogItem("Bananas", "", "00999"),
            catalogItem("Beef", " 00123 "),       catalogItem("Chicken", "", "00555"),
            catalogItem("Goat", "MEAT-00456"),    catalogItem("Liver", "77"),
            catalogItem("Mutton", "KG-89"),       catalogItem("Tripe", "X00321X"),
        };
        CatalogSearchIndex index;
        index.rebuild(items, {});
        const int at = index.findScaleItem(VaultCore::decodeScaleBarcode(label));
        // The test for a negative position comes first because items.at(-1) is out of range.
        QCOMPARE(at < 0 ? QString() : items.at(at).name, expected);
    }

    // Any text and category give exactly the items a plain walk finds, in catalogue order.
    void searchAgreesWithAPlainWalk()
    {
        // The last field links Rice to Dry Goods and Dry Goods to Food, so the filter is tried on
        // a chain three deep as well as on Home, which stands alone.
        const QList<Category> categories{
            {"c-food", "t", "Food", "", ""},      {"c-dry", "t", "Dry Goods", "", "c-food"},
            {"c-rice", "t", "Rice", "", "c-dry"}, {"c-home", "t", "Home", "", ""},
        };
        const QStringList words{"Sugar", "Soap", "Rice", "Maize Flour", "Ugali", "Chai", "Omo", "Ébène", "ABC"};
        // These serve both as the items' categories and as filters; "c-missing" is on items but
        // not in the category list.
        const QStringList cats{"", "c-food", "c-dry", "c-rice", "c-home", "c-missing"};
        // The fixed seed gives the same catalogue on every run of one build, so a failure can be
        // repeated.
        QRandomGenerator rng(42);
        QList<InventoryItem> items;
        for (int i = 0; i < 3000; ++i) {
            InventoryItem it = catalogItem(
                QStringLiteral("%1 %2 %3").arg(words[rng.bounded(int(words.size()))]).arg(rng.bounded(500)).arg(i),
                QStringLiteral("SKU-%1").arg(rng.bounded(100000)), QStringLiteral("600%1").arg(rng.bounded(1000000)),
                cats[rng.bounded(int(cats.size()))]);
            // Every seventh item gets one variant, numbered after the item. "v-77" can thus be
            // found only through variants: those of items 77, 770 and 777.
            if (i % 7 == 0)
                it.variants = {variantOf(QString::number(i), QStringLiteral("V-%1").arg(i), QString(),
                                         QStringLiteral("Pack of %1").arg(rng.bounded(12)))};
            items << it;
        }
        CatalogSearchIndex index;
        index.rebuild(items, categories);
        // The texts run from none through one, two and three letters to longer ones, with inner
        // blanks, accented capitals and a null character among them.
        const QStringList needles{"", "s", "su", "sug", "Sugar 1", "  rice  ", "é", "ÉBÈNE", "sku-4", "6001",
                                  "pack of 1", "v-77", "zzz", "abc 12", "r 3", QString(QChar(0)) + "x"};
        for (const QString& needle : needles)
            for (const QString& category : cats + QStringList{" "}) {
                // No item holds a null character, so the expected result is stated as empty
                // without a walk.
                const std::vector<int> expected = needle.contains(QChar(0))
                    ? std::vector<int>()
                    : plainFilter(items, needle, category, categories);
                QCOMPARE(indexedFilter(index, needle, category, categories), expected);
            }
    }

    // A broad search shows a first screenful at once and finds the rest on the next turns; a new
    // search drops the rest of the old one.
    void listFindsRowsInSteps()
    {
        QList<InventoryItem> items;
        // Padding to six digits makes prefixes predictable: the names run from "Item 000000" to
        // "Item 019999".
        for (int i = 0; i < 20000; ++i)
            items << catalogItem(QStringLiteral("Item %1").arg(i, 6, 10, QChar('0')));
        CatalogSearchIndex index;
        index.rebuild(items, {});
        CatalogTableModel model;
        // Both are passed by pointer and declared before the model, so they are destroyed after
        // it.
        model.setCatalog(&items, &index);
        // The spy is connected before the filter is set, so that no finish signal is missed.
        QSignalSpy finished(&model, &CatalogTableModel::filterFinished);
        model.setFilter("item", QString(), {});
        // These checks must come before the event loop runs again, since QTRY_VERIFY below lets
        // the remaining steps happen.
        QVERIFY(!model.isComplete());
        QVERIFY(model.rowCount() >= 20);
        QVERIFY(model.rowCount() < 20000);
        QTRY_VERIFY(model.isComplete());
        QCOMPARE(model.rowCount(), 20000);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(model.index(19999, 0).data().toString(), QStringLiteral("Item 019999"));

        // This search would match 10,000 rows and is replaced before the event loop runs. The next
        // one matches 019980 to 019989, so any row left from the first would break the count of
        // 10.
        model.setFilter("item 01", QString(), {});
        model.setFilter("item 01998", QString(), {});
        QVERIFY(model.isComplete());
        QCOMPARE(model.rowCount(), 10);
        model.setFilter("i", QString(), {});
        // finish() completes the search within the call, with no turn of the event loop.
        model.finish();
        QCOMPARE(model.rowCount(), 20000);
        // The last valid row is 19999, so 20000 is the first one past the end.
        QCOMPARE(model.itemAt(20000), -1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCatalogIndex)
#include "tst_catalogindex.moc"
