// Serial units: registration (normalised duplicates, warranty, stock), lookup and listing.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "RawSqlite.h"
#include "TempStore.h"

#include "store/items/InventoryItem.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/sales/SerialUnitRecord.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Registers serial units against saved items and checks how many were accepted, what each lookup
// returns and what happened to the item's stock. Registration, lookup and listing must agree on
// how a serial is normalised, so the cases mix letter case and blanks. The later slots follow the
// stock that registration can add, through the audit log and through a stock write that is made to
// fail. A new store is opened for every case and held in one shared pointer.
class TstSerials : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Returns the item as built, not as stored. Tests that need the current count or flags read
    // the item again.
    InventoryItem item(const QString& name, int warranty = 0, bool variants = false)
    {
        InventoryItem it = makeItem("t1", QString(), name);
        it.warranty_months = warranty;
        if (variants) {
            ProductVariant v;
            v.id = "blue";
            v.name = "Blue";
            v.stock_qty = 1;
            // A single variant holding 1 unit makes the item's total 1, the starting figure for
            // the stock checks.
            it.variants = {v};
        }
        // The lambda gives QVERIFY a void function to return from, as item() itself returns a
        // value.
        [&] { QVERIFY(t->store().upsertInventoryItem(it, false)); }();
        return it;
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void registrationSkipsKnownSerials()
    {
        VaultCore& db = t->store();
        const InventoryItem phone = item("Phone", 12);
        const InventoryItem other = item("Other");
        QCOMPARE(db.registerSerialUnits("t1", other.id, "", {"OTHER-1"}, 0, false), 1);
        QSignalSpy changed(&db, &VaultCore::dataChanged);
        // Five entries give two new units: the second ab-1 repeats the first once trimmed and
        // compared without case, the empty one is skipped, and other-1 already belongs to the
        // other item.
        QCOMPARE(db.registerSerialUnits("t1", phone.id, "", {"AB-1", "  ab-1 ", "", "other-1", "CD-2"}, 0, false), 2);
        // The whole batch raises one signal, not one per unit.
        QCOMPARE(changed.count(), 1);
        const auto units = db.getSerialUnits("t1", phone.id, QString());
        QCOMPARE(units.size(), 2);
        QCOMPARE(units[0].serial_number, QStringLiteral("AB-1")); // same received time: by serial
        QCOMPARE(units[1].serial_number, QStringLiteral("CD-2"));
        QCOMPARE(units[0].warranty_months, 12);
        QCOMPARE(units[0].status, QStringLiteral("in_stock"));
        QCOMPARE(db.getSerialUnits("t1", other.id, QString()).value(0).item_id, other.id); // untouched
        // A blank item id means no item filter, so the 2 phone units and the 1 of the other item
        // are listed together.
        QCOMPARE(db.getSerialUnits("t1", " ", "in_stock").size(), 3);
        QCOMPARE(db.registerSerialUnits("t1", "no-such-item", "", {"X"}, 0, false), 0);
        QCOMPARE(db.registerSerialUnits("t1", phone.id, "", {"AB-1"}, 0, false), 0);
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact") << "IMEI-9" << true;
        QTest::newRow("lower case with blanks") << "  imei-9 " << true;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("unknown") << "IMEI-10" << false;
    }
    void lookup()
    {
        QFETCH(QString, serial);
        QFETCH(bool, found);
        const InventoryItem phone = item("Phone");
        QCOMPARE(t->store().registerSerialUnits("t1", phone.id, "", {"IMEI-9"}, 0, false), 1);
        SerialUnitRecord u;
        // Marks the record, so the comparison below can show that a failed lookup leaves the
        // output as it was.
        u.item_name = "untouched";
        QCOMPARE(t->store().findSerialUnit("t1", serial, &u), found);
        QCOMPARE(u.item_name, found ? QStringLiteral("Phone") : QStringLiteral("untouched"));
        // Serials are looked up within one tenant. The call also shows that the output pointer may
        // be null.
        QVERIFY(!t->store().findSerialUnit("t2", "IMEI-9", nullptr));
    }

    // For the known variant the stock goes from 1 to 1 + 2 = 3 and the unit's name includes the
    // variant. The unknown one adds no stock and leaves the name plain, yet both units are still
    // registered. A warranty of -5 is stored as 0.
    void addToStock_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("warranty");
        QTest::addColumn<double>("stock");
        QTest::addColumn<int>("unitWarranty");
        QTest::addColumn<QString>("name");
        QTest::newRow("variant") << "blue" << 6 << 3.0 << 6 << "Radio (Blue)";
        QTest::newRow("unknown variant") << "red" << -5 << 1.0 << 0 << "Radio";
    }
    void addToStock()
    {
        QFETCH(QString, variant);
        QFETCH(int, warranty);
        const InventoryItem radio = item("Radio", 0, true);
        QCOMPARE(t->store().registerSerialUnits("t1", radio.id, variant, {"R-1", "R-2"}, warranty, true), 2);
        InventoryItem after;
        QVERIFY(t->store().findInventoryItem("t1", radio.id, &after));
        QTEST(after.stock_qty, "stock");
        // Registering units turns serial tracking on for an item that was saved without it.
        QVERIFY(after.track_serials);
        const auto units = t->store().getSerialUnits("t1", radio.id, "in_stock");
        QTEST(units.value(0).warranty_months, "unitWarranty");
        QTEST(units.value(0).item_name, "name");
        // Two units and their stock make one outbox entry between them.
        QCOMPARE(t->store().pendingOutboxCount("t1"), 1);
    }

    // Stock the units add is a stock movement like any other: it leaves the audit event behind.
    void addedStockIsAudited_data()
    {
        QTest::addColumn<bool>("addToStock");
        QTest::addColumn<QString>("event");
        QTest::newRow("added") << true << "Manual stock adjustment on 'Radio (Blue)': +2.00 (from 1.00 to 3.00 pcs)";
        QTest::newRow("not added") << false << "";
    }
    void addedStockIsAudited()
    {
        QFETCH(bool, addToStock);
        QFETCH(QString, event);
        const InventoryItem radio = item("Radio", 0, true);
        QCOMPARE(t->store().registerSerialUnits("t1", radio.id, "blue", {"R-1", "R-2"}, 0, addToStock), 2);
        QString summaries;
        // The summaries are run together, so a second stock event would make the text longer and
        // fail the comparison.
        for (const SecurityAuditEvent& e : t->store().getSecurityAuditLog("t1", 10))
            if (e.event_type == QLatin1String("stock_adjust"))
                summaries += e.summary;
        QCOMPARE(summaries, event);
    }

    // The units and their stock commit together: a stock write the store refuses leaves no unit.
    void refusedStockWriteKeepsNoUnit()
    {
        const InventoryItem radio = item("Radio");
        // The trigger makes any update of inventory_items fail while inserts into the serial table
        // still work. It is created after the item is saved, so just the stock step of the
        // registration is hit.
        QVERIFY(RawSqlite(t->dbPath())
                    .exec("CREATE TRIGGER fault BEFORE UPDATE ON inventory_items BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        // The result is 0 although the units themselves were acceptable, because the failed stock
        // write takes them back with it.
        QCOMPARE(t->store().registerSerialUnits("t1", radio.id, "", {"R-1", "R-2"}, 0, true), 0);
        QVERIFY(t->store().getSerialUnits("t1", radio.id, QString()).isEmpty());
        InventoryItem after;
        QVERIFY(t->store().findInventoryItem("t1", radio.id, &after));
        QCOMPARE(after.stock_qty, radio.stock_qty);
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        // The same serials must count as new again. A unit left over from the failed attempt would
        // be skipped as a duplicate and lower the result.
        QCOMPARE(t->store().registerSerialUnits("t1", radio.id, "", {"R-1", "R-2"}, 0, true), 2); // nothing half-kept
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSerials)
#include "tst_serials.moc"
