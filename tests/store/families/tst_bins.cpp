// Bin locations: one map per tenant that the bin studio and the item saves both write, and the
// order a picking slip walks the aisles in.
#include "StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/reports/PickingListEntry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Checks where an item's bin is kept and how picking rows are sorted by it. Bins live in one JSON
// secret per tenant, keyed by item id, and are merged into the items when those are read, so the
// cases compare the raw map with the item fields. Setting a bin directly and saving an item that
// has one must lead to the same entry. The sorting cases use no stored data: they build rows in
// memory and pass them to a static function.
PickingListEntry row(const QString& name, const QString& bin)
{
    PickingListEntry e;
    e.itemId = name.toLower();
    e.itemName = name;
    e.binLocation = bin;
    e.pickQty = 1;
    return e;
}

} // namespace

class TstBins : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->whole(); }

    // Anything that is not a JSON object comes back as an empty map, so a damaged value looks like
    // no bins here. The case with damaged text compares the raw secret for that reason.
    QJsonObject map() { return QJsonDocument::fromJson(db().getSecret("item_bin_locations_t1").toUtf8()).object(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        // Saved without a bin before every case, so a bin seen on i1 later was set by the case
        // itself.
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "i1", "Pen", 5, 20, 10), false));
    }
    void cleanup() { t.reset(); }

    void settingAndClearing()
    {
        // Created after init has saved the item, so it counts only the bin calls below.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        db().setItemBinLocation("", "i1", "  A1-R2-S3 ");
        QCOMPARE(map().value("i1").toString(), QStringLiteral("A1-R2-S3"));
        QCOMPARE(stored(db(), "i1").bin_location, QStringLiteral("A1-R2-S3"));
        QCOMPARE(db().getInventoryItems("t1", true).value(0).bin_location, QStringLiteral("A1-R2-S3"));
        // The bin text is trimmed but the id is not: the key keeps its spaces. No item i2 was
        // saved either, so the map accepts ids without an item.
        db().setItemBinLocation("t1", " i2 ", "B1");
        QCOMPARE(map().value(" i2 ").toString(), QStringLiteral("B1"));
        // A blank bin removes the key instead of storing an empty text.
        db().setItemBinLocation("t1", "i1", "   ");
        QVERIFY(!map().contains("i1"));
        QCOMPARE(stored(db(), "i1").bin_location, QString());
        // One signal each for setting i1, setting i2 and clearing i1. The blank id that follows is
        // ignored and sends none.
        QCOMPARE(changed.size(), 3);
        db().setItemBinLocation("t1", "   ", "C1");
        QCOMPARE(changed.size(), 3);
        QCOMPARE(map().size(), 1);
    }

    // The item save writes its bin through the same map: a map it cannot read is refused, never
    // replaced, and a save without a bin leaves the map alone.
    void itemSavesAndAnUnreadableMap()
    {
        InventoryItem item = makeItem("t1", "i3", "Paper", 5, 20, 10);
        item.bin_location = " A2 ";
        QVERIFY(db().upsertInventoryItem(item, false));
        QCOMPARE(map().value("i3").toString(), QStringLiteral("A2"));

        // Valid JSON of the wrong shape: an array where the map should be an object.
        const QString damaged = "[\"not a map\"]";
        QVERIFY(db().setSecret("item_bin_locations_t1", damaged));
        // Changed along with the bin so that the old price of 20 below proves the whole save was
        // refused, not only its bin.
        item.unit_price = 25;
        QString error;
        QVERIFY(!db().upsertInventoryItem(item, false, &error));
        QCOMPARE(error, QStringLiteral("Stored records could not be read (item_bin_locations_); nothing was changed."));
        QCOMPARE(stored(db(), "i3").unit_price, 20.0);
        // With no bin to write, the save need not touch the map, so the new price goes through
        // although the map is still damaged.
        item.bin_location.clear();
        QVERIFY(db().upsertInventoryItem(item, false));
        QCOMPARE(stored(db(), "i3").unit_price, 25.0);
        // Nothing is returned to check here, so the refusal shows only in the unchanged text.
        db().setItemBinLocation("t1", "i3", "B9");
        QCOMPARE(db().getSecret("item_bin_locations_t1"), damaged);
        // The item save and the bin call both ran into the damaged map, yet it is recorded once.
        QCOMPARE(eventsOf(db(), "family_value_unreadable"), 1);
    }

    void pickingOrder_data()
    {
        QTest::addColumn<QList<PickingListEntry>>("rows");
        QTest::addColumn<QStringList>("names");
        // Beta would come first by its empty bin text. Rows without a bin go last, whatever their
        // name.
        QTest::newRow("bins ignoring case, then the row without one")
            << QList<PickingListEntry>{row("Zeta", "b1"), row("Beta", ""), row("Alpha", "A2")}
            << QStringList{"Alpha", "Zeta", "Beta"};
        // " a1 " and "A1" count as the same bin once trimmed and with case ignored, so the names
        // decide.
        QTest::newRow("one bin: by name ignoring case")
            << QList<PickingListEntry>{row("pen", "A1"), row("Paper", " a1 ")} << QStringList{"Paper", "pen"};
        // Compared character by character, "A1-R10" comes before "A1-R2" because '1' sorts before
        // '2'.
        QTest::newRow("plain text order, no numbers")
            << QList<PickingListEntry>{row("Two", "A1-R2"), row("Ten", "A1-R10")} << QStringList{"Ten", "Two"};
        QTest::newRow("rows without bins by name")
            << QList<PickingListEntry>{row("cup", " "), row("Bowl", ""), row("Apron", "Z9")}
            << QStringList{"Apron", "Bowl", "cup"};
        QTest::newRow("nothing") << QList<PickingListEntry>() << QStringList();
    }
    void pickingOrder()
    {
        QFETCH(QList<PickingListEntry>, rows);
        QFETCH(QStringList, names);
        const std::vector<PickingListEntry> sorted
            = VaultDatabase::buildSortedPickingList(std::vector<PickingListEntry>(rows.begin(), rows.end()));
        QStringList got;
        for (const PickingListEntry& e : sorted)
            got << e.itemName;
        QCOMPARE(got, names);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBins)
#include "tst_bins.moc"
