// Stock locations and the stock per location: the seed, codes, the default location's share of
// the catalogue stock, transfers (their tolerance, refusals, numbers and that both quantity writes
// stand or fall together) and values that cannot be read.
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "WarehouseChecks.h"

#include "store/VaultCore.h"
#include "store/families/warehouse/WarehouseLocation.h"
#include "store/stock/StockTransferRecord.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

// Checks the stock kept per location, a layer beside the catalogue stock. A location's own entry
// decides its quantity; a default location without one shows the catalogue stock less what the
// other locations hold. Every test starts with 50 bags of rice in the catalogue and the two seeded
// locations, whose ids init reads back into members for the tests to use. Transfers change the
// location entries and not the catalogue. The failure tests keep the stored cipher text and the
// dataChanged count and compare them after the refused call.
class TstLocations : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    QString counter; // LOC-01
    QString backroom; // LOC-02

    // Starts from the stored item so that no field but the quantity changes.
    void setStock(double qty)
    {
        InventoryItem item = stored(db(), "rice");
        item.stock_qty = qty;
        QVERIFY(db().upsertInventoryItem(item, false));
    }
    // The empty tenant id stands for the open tenant, t1.
    double at(const QString& location, const QString& item = "rice")
    {
        return db().getLocationStockQty("", location, item);
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        InventoryItem rice = makeItem("t1", "rice", "Rice 2kg", 50, 300, 220);
        // The unit differs from "pcs", which a transfer falls back to for an item the catalogue
        // lacks.
        rice.unit = "bag";
        QVERIFY(db().upsertInventoryItem(rice, false));
        // The ids exist once the seed has run, so they are read back here and not written into the
        // tests.
        db().ensureDefaultWarehouseLocations("");
        const std::vector<WarehouseLocation> seeded = db().getWarehouseLocations("");
        // QCOMPARE returns on failure, so the two index reads below are never made on a shorter
        // list.
        QCOMPARE(seeded.size(), std::size_t(2));
        counter = seeded[0].id;
        backroom = seeded[1].id;
    }
    void cleanup() { t.reset(); }

    void seedOnceThenAppend()
    {
        const std::vector<WarehouseLocation> seeded = db().getWarehouseLocations("t1");
        QCOMPARE(seeded[0].location_code, QStringLiteral("LOC-01"));
        QCOMPARE(seeded[0].name, QStringLiteral("Main Shop Counter"));
        QCOMPARE(seeded[0].location_type, QStringLiteral("retail_floor"));
        QVERIFY(seeded[0].is_default);
        QCOMPARE(seeded[1].location_code, QStringLiteral("LOC-02"));
        QCOMPARE(seeded[1].name, QStringLiteral("Backroom Warehouse Store"));
        QCOMPARE(seeded[1].location_type, QStringLiteral("warehouse"));
        QVERIFY(!seeded[1].is_default);
        QCOMPARE(seeded[1].tenant_id, QStringLiteral("t1"));
        // Text and signal count together show that a second seeding writes nothing at all.
        const QString value = storedText(t->dbPath(), "warehouse_locations_t1");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        db().ensureDefaultWarehouseLocations("t1");
        QCOMPARE(storedText(t->dbPath(), "warehouse_locations_t1"), value);
        QCOMPARE(changed.count(), 0);

        WarehouseLocation cold;
        cold.name = "Cold Room A";
        cold.location_type = "cold_room";
        // The call fills in id and code on the object passed in. Two locations exist, so the code
        // becomes LOC-03.
        QVERIFY(db().upsertWarehouseLocation("", cold));
        QCOMPARE(cold.location_code, QStringLiteral("LOC-03"));
        QVERIFY(!cold.id.isEmpty());
        QCOMPARE(changed.count(), 1);
        cold.name = "Cold Room A (Dairy)";
        // The object now carries its id, so this updates the entry: the list stays at three and
        // the code is kept.
        QVERIFY(db().upsertWarehouseLocation("", cold));
        std::vector<WarehouseLocation> all = db().getWarehouseLocations("");
        QCOMPARE(all.size(), std::size_t(3));
        QCOMPARE(all[2].name, QStringLiteral("Cold Room A (Dairy)"));
        QCOMPARE(all[2].location_code, QStringLiteral("LOC-03"));

        WarehouseLocation blank;
        // A name of blanks counts as no name.
        blank.name = "   ";
        QVERIFY(!db().upsertWarehouseLocation("", blank));
        QCOMPARE(db().getWarehouseLocations("").size(), std::size_t(3));
    }

    // The catalogue feeds the default location until a transfer gives it an entry of its own.
    void defaultLocationFollowsTheCatalogueUntilMoved()
    {
        QCOMPARE(at(counter), 50.0);
        QCOMPARE(at(backroom), 0.0);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        StockTransferRecord transfer;
        QString error;
        // The counter has no entry yet, so the transfer starts from its derived 50 and gives it
        // one: 50 - 20 = 30, with 20 in the backroom.
        QVERIFY2(db().transferBetweenLocations("", counter, backroom, "rice", 20, " Restock ", &transfer, &error),
                 qPrintable(error));
        // Two quantities are written, but they are announced as one change.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(at(counter), 30.0);
        QCOMPARE(at(backroom), 20.0);
        QCOMPARE(transfer.transfer_number, QStringLiteral("TRF-LOC-0001"));
        QCOMPARE(transfer.from_branch, QStringLiteral("Main Shop Counter"));
        QCOMPARE(transfer.to_branch, QStringLiteral("Backroom Warehouse Store"));
        QCOMPARE(transfer.direction, QStringLiteral("internal"));
        // The notes are stored as given, with their outer blanks.
        QCOMPARE(transfer.notes, QStringLiteral(" Restock "));
        QCOMPARE(transfer.items.size(), 1);
        QCOMPARE(transfer.items[0].name, QStringLiteral("Rice 2kg"));
        QCOMPARE(transfer.items[0].unit, QStringLiteral("bag"));
        QCOMPARE(transfer.items[0].unit_cost, 220.0);
        QCOMPARE(transfer.items[0].qty, 20.0);
        // The catalogue, the branch transfers and the audit log are left alone.
        QCOMPARE(stored(db(), "rice").stock_qty, 50.0);
        // A location transfer is handed back to the caller but does not appear in the list of
        // branch transfers.
        QVERIFY(db().getStockTransfers("t1").isEmpty());
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);

        // The counter now has its own entry and no longer follows the catalogue; a derived share
        // would be 45 - 20 = 25.
        setStock(45);
        QCOMPARE(at(counter), 30.0);
    }

    void defaultShareNeverBelowZero()
    {
        // The backroom holds more than the whole catalogue stock, so the share would be 50 - 60 =
        // -10 and is shown as 0.
        db().setLocationStockQty("", backroom, "rice", 60);
        QCOMPARE(at(backroom), 60.0);
        QCOMPARE(at(counter), 0.0);
        // A negative quantity counts as 0 and does not raise the counter's share to 54.
        db().setLocationStockQty("", backroom, "rice", -4);
        QCOMPARE(at(backroom), 0.0);
        QCOMPARE(at(counter), 50.0);
        QCOMPARE(at(counter, "no-such-item"), 0.0);
    }

    // What the kept lookups answer after changes is what a fresh read of the stored text answers.
    void keptValueEqualsTheStoredText()
    {
        // The text is stored as given: the counter's rice is a string, the backroom's value is a
        // plain number, and "gone" is the id of no location.
        QVERIFY(damageKey(db(), t->dbPath(), "warehouse_stock_t1",
                          QStringLiteral(R"({"%1":{"rice":"many","beans":7},"%2":12,"gone":{"rice":5}})")
                              .arg(counter, backroom)));
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "beans", "Beans", 20), false));
        QCOMPARE(at(counter), 0.0);        // its entry holds no number
        QCOMPARE(at(backroom), 0.0);       // its value is no object
        QCOMPARE(at(counter, "beans"), 7.0);
        // The backroom's value was no object, so this transfer has to give it one before it can
        // hold the 3 beans.
        QVERIFY(db().transferBetweenLocations("", counter, backroom, "beans", 3, "", nullptr, nullptr));
        db().setLocationStockQty("", "gone", "beans", 2.5);
        // The counter's "many" counts as 0, so it ends at 0 + 5 = 5. Source and destination need
        // not both be known locations.
        QVERIFY(db().transferBetweenLocations("", "gone", counter, "rice", 5, "", nullptr, nullptr));
        WarehouseLocation cold;
        cold.name = "Cold Room A";
        cold.is_default = true; // a second default derives its share alike
        QVERIFY(db().upsertWarehouseLocation("", cold));
        // The order matters: the expected list holds four quantities of rice in this order, then
        // four of beans.
        const QStringList places{counter, backroom, cold.id, "gone"};
        QList<double> kept;
        for (const char* item : {"rice", "beans"})
            for (const QString& place : places)
                kept << at(place, item);
        // The new default location has no entry. Its share is 50 - 5 = 45 of rice and 20 - 4 - 3 -
        // 2.5 = 10.5 of beans, so the stock under "gone" is deducted too.
        QCOMPARE(kept, (QList<double>{5, 0, 45, 0, 4, 3, 10.5, 2.5}));
        // After the reopen, the same questions have to be answered from what was stored.
        QVERIFY(t->reopen());
        QList<double> fresh;
        for (const char* item : {"rice", "beans"})
            for (const QString& place : places)
                fresh << at(place, item);
        QCOMPARE(fresh, kept);
    }

    void transferTolerance_data()
    {
        QTest::addColumn<double>("held");
        QTest::addColumn<bool>("moved");
        // The source is short by 0.0000005, which passes; the next row is short by 0.01, which
        // does not.
        QTest::newRow("4.9999995 gives 5") << 4.9999995 << true;
        QTest::newRow("4.99 does not") << 4.99 << false;
    }
    void transferTolerance()
    {
        QFETCH(double, held);
        QFETCH(bool, moved);
        db().setLocationStockQty("", backroom, "rice", held);
        QString error;
        QCOMPARE(db().transferBetweenLocations("", backroom, counter, "rice", 5, "", nullptr, &error), moved);
        if (moved) {
            // The source ends at 0 and not slightly below it.
            QCOMPARE(at(backroom), 0.0);
            // The counter starts at its derived share, 50 - held, and receives the full 5, so the
            // tiny shortfall stays in the sum.
            QCOMPARE(at(counter), 50.0 - held + 5);
        } else {
            QCOMPARE(error, QStringLiteral("Insufficient stock in source location."));
            QCOMPARE(at(backroom), held);
        }
    }

    void refusedTransfers_data()
    {
        QTest::addColumn<QString>("from"); // "counter", "backroom" or an id
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("qty");
        const QString select = "Select distinct source and destination locations and a positive quantity.";
        QTest::addColumn<QString>("error");
        QTest::newRow("same location") << "counter" << "counter" << "rice" << 1.0 << select;
        QTest::newRow("quantity 0") << "counter" << "backroom" << "rice" << 0.0 << select;
        QTest::newRow("no item") << "counter" << "backroom" << "" << 1.0 << select;
        QTest::newRow("no source") << "" << "backroom" << "rice" << 1.0 << select;
        // The counter has no entry of its own here, so the limit is its derived share of 50.
        QTest::newRow("more than the counter holds")
            << "counter" << "backroom" << "rice" << 50.5 << "Insufficient stock in source location.";
    }
    void refusedTransfers()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, item);
        QFETCH(double, qty);
        // Qt runs the data function before init, when the ids are not known yet, so the rows name
        // the locations in words. Any other text, the empty one included, is passed on as it is.
        const auto id = [&](const QString& name) { return name == "counter" ? counter : name == "backroom" ? backroom : name; };
        const QString stock = storedText(t->dbPath(), "warehouse_stock_t1");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        StockTransferRecord out;
        QString error;
        QVERIFY(!db().transferBetweenLocations("", id(from), id(to), item, qty, "", &out, &error));
        QTEST(error, "error");
        // The output record must not look like a completed transfer after a refusal.
        QVERIFY(out.transfer_number.isEmpty());
        QCOMPARE(storedText(t->dbPath(), "warehouse_stock_t1"), stock);
        QCOMPARE(changed.count(), 0);
    }

    // Location transfers count on their own; the branch transfers keep their numbers.
    void numbersNeverRepeat()
    {
        StockTransferRecord branch;
        StockTransferItem line;
        line.item_id = "rice";
        line.qty = 1;
        branch.items = {line};
        branch.to_branch = "Eldoret";
        // The call writes id and number into the object, which is why the copy below has to clear
        // both.
        QVERIFY(db().createStockTransfer("", branch));
        QCOMPARE(branch.transfer_number, QStringLiteral("TRF-0001"));
        QStringList numbers;
        for (int i = 0; i < 3; ++i) {
            StockTransferRecord out;
            QVERIFY(db().transferBetweenLocations("", counter, backroom, "rice", 1, "", &out, nullptr));
            numbers << out.transfer_number;
        }
        QCOMPARE(numbers, (QStringList{"TRF-LOC-0001", "TRF-LOC-0002", "TRF-LOC-0003"}));
        StockTransferRecord second = branch;
        // With id and number emptied, the copy is stored as a new transfer and not as the first
        // one again.
        second.id.clear();
        second.transfer_number.clear();
        QVERIFY(db().createStockTransfer("", second));
        // Three location transfers were made in between, yet the branch count goes on from 1 to 2.
        QCOMPARE(second.transfer_number, QStringLiteral("TRF-0002"));
        QCOMPARE(db().getStockTransfers("").size(), 2);
        // One bag for each of the three location transfers; the branch transfers add nothing here.
        QCOMPARE(at(backroom), 3.0);
    }

    // The two quantity writes and the number stand or fall together.
    void aFailedTransferChangesNothing()
    {
        // The trigger below fires on UPDATE, not on INSERT, so this first transfer has to create
        // the counter row. It also leaves 45 and 5 as the quantities to compare with.
        QVERIFY(db().transferBetweenLocations("", counter, backroom, "rice", 5, "", nullptr, nullptr));
        const QString stock = storedText(t->dbPath(), "warehouse_stock_t1");
        // The pattern matches the key of the transfer counter and not that of the quantities.
        // Those could still be written, so their unchanged text shows that they share one
        // transaction with the number.
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE UPDATE ON secure_kv WHEN NEW.k LIKE "
                                            "'warehouse_stock_#counter%' BEGIN SELECT RAISE(ABORT, 'f'); END;"));
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!db().transferBetweenLocations("", counter, backroom, "rice", 5, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the location stock; nothing was changed."));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(storedText(t->dbPath(), "warehouse_stock_t1"), stock);
        QCOMPARE(at(counter), 45.0);
        QCOMPARE(at(backroom), 5.0);
        // The fault is removed so that the same transfer can go through and show which number
        // comes next.
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        StockTransferRecord out;
        QVERIFY(db().transferBetweenLocations("", counter, backroom, "rice", 5, "", &out, nullptr));
        // The failed attempt used up no number, so 0002 follows 0001 without a gap.
        QCOMPARE(out.transfer_number, QStringLiteral("TRF-LOC-0002"));
    }

    void itemMissingFromTheCatalogue()
    {
        // The item is in no catalogue, but a location can hold it all the same.
        db().setLocationStockQty("", backroom, "gone", 3);
        StockTransferRecord out;
        QVERIFY(db().transferBetweenLocations("", backroom, counter, "gone", 2, "", &out, nullptr));
        // With no catalogue entry the transfer line takes the item id as its name, "pcs" as its
        // unit and a cost of 0.
        QCOMPARE(out.items[0].name, QStringLiteral("gone"));
        QCOMPARE(out.items[0].unit, QStringLiteral("pcs"));
        QCOMPARE(out.items[0].unit_cost, 0.0);
        // The counter's share starts at 0, since there is no catalogue stock to derive it from,
        // and the 2 moved are added to that.
        QCOMPARE(at(counter, "gone"), 2.0);
    }

    // A tenant without locations is seeded by its first transfer.
    void firstTransferSeeds()
    {
        QVERIFY(db().upsertInventoryItem(makeItem("t2", "beans", "Beans", 50), false));
        // Setting a quantity comes before any location exists for t2, and neither place named here
        // is one of the seeded ones.
        db().setLocationStockQty("t2", "elsewhere", "beans", 4);
        QVERIFY(db().transferBetweenLocations("t2", "elsewhere", "somewhere", "beans", 4, "", nullptr, nullptr));
        const std::vector<WarehouseLocation> seeded = db().getWarehouseLocations("t2");
        QCOMPARE(seeded.size(), std::size_t(2));
        QCOMPARE(seeded[0].location_code, QStringLiteral("LOC-01"));
        QCOMPARE(seeded[0].tenant_id, QStringLiteral("t2"));
        // The seeded default has no entry, so it shows 50 less the 4 now held at "somewhere".
        QCOMPARE(db().getLocationStockQty("t2", seeded[0].id, "beans"), 46.0);
        // Seeding t2 leaves the list of t1 as it was.
        QCOMPARE(db().getWarehouseLocations("t1").size(), std::size_t(2));
    }

    // Unreadable is not empty: the value stays byte for byte and nothing is written over it.
    void unreadableValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("error");
        const QString stockText = "Stored records could not be read (warehouse_stock_); nothing was changed.";
        // An array is valid JSON, but location stock is an object, so the wrong shape counts as
        // unreadable too.
        QTest::newRow("an array for the location stock") << "warehouse_stock_t1" << R"([{"a":1}])" << stockText;
        QTest::newRow("undecryptable location stock") << "warehouse_stock_t1" << "undecryptable" << stockText;
        QTest::newRow("locations that are not JSON")
            << "warehouse_locations_t1" << "[{" << "Stored records could not be read (warehouse_locations_); "
                                                 "nothing was changed.";
    }
    void unreadableValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, damage);
        QFETCH(QString, error);
        // A transfer that works first shows that the later refusal comes from the damage alone.
        QVERIFY(db().transferBetweenLocations("", counter, backroom, "rice", 5, "", nullptr, nullptr));
        QVERIFY(damageKey(db(), t->dbPath(), key, damage));
        // Read after the damage, so the comparison at the end is with the damaged text itself.
        const QString value = storedText(t->dbPath(), key);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString why;
        QVERIFY(!db().transferBetweenLocations("", counter, backroom, "rice", 5, "", nullptr, &why));
        QCOMPARE(why, error);
        // This call has no result to check. On the location stock rows it must write nothing; on
        // the locations row the stock can be read, so it gives the one signal counted below.
        db().setLocationStockQty("", backroom, "rice", 9);
        // An unreadable list must not be taken for a missing one, or the seed would overwrite it.
        db().ensureDefaultWarehouseLocations("");
        WarehouseLocation cold;
        cold.name = "Cold Room A";
        // Saving a location needs the location list and not the stock, so it works on the stock
        // rows and there gives the one signal.
        QCOMPARE(db().upsertWarehouseLocation("", cold), !key.startsWith("warehouse_locations_"));
        if (key.startsWith("warehouse_stock_")) {
            // Unreadable stock reads as 0 even for the default location, which does not fall back
            // to the catalogue's 50.
            QCOMPARE(at(counter), 0.0);
            QCOMPARE(at(backroom), 0.0);
        } else {
            QVERIFY(db().getWarehouseLocations("").empty());
        }
        QCOMPARE(storedText(t->dbPath(), key), value);
        QCOMPARE(changed.count(), 1); // the one write to the key that can be read
        // Several calls above meet the same damaged value, but it is reported in the audit log
        // once.
        QCOMPARE(eventsOf(db(), "family_value_unreadable"), 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLocations)
#include "tst_locations.moc"
