// Landed cost shipments: overheads spread by value or weight, the weighted average cost, one item
// on two lines, the journal and what the books show after it, and that a refused or failed receipt
// changes nothing.
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "WarehouseChecks.h"

#include "store/VaultCore.h"
#include "store/families/warehouse/LandedCostShipment.h"
#include "store/ledger/JournalEntry.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Receives import shipments with receiveLandedCostShipment and follows their cost into the lines,
// the catalogue, the journal and the account balances. Two builders make the input: one makes a
// line, the other wraps lines with the overheads and the basis for spreading them. The receipt
// completes the shipment in place, so the tests compare that object first and then what the store
// reads back. The test class gives every data row its own store with two items at zero stock and
// cost. The refusal and failure tests compare stored values from before and after the call.
LandedCostLine costLine(const QString& itemId, double qty, double fob, double weight = 1)
{
    LandedCostLine l;
    l.item_id = itemId;
    l.qty_received = qty;
    l.fob_unit_cost = fob;
    l.weight_kg_per_unit = weight;
    return l;
}

// Without further arguments there is no overhead, so the landed unit cost equals the FOB cost,
// which keeps the averaging tests easy to follow.
LandedCostShipment shipment(const QList<LandedCostLine>& lines, double freight = 0, double duty = 0,
                            double clearing = 0, const QString& basis = "value")
{
    LandedCostShipment s;
    s.supplier_name = "Shenzhen Tools Ltd";
    s.allocation_basis = basis;
    s.freight_cost = freight;
    s.customs_duty_cost = duty;
    s.clearing_and_insurance_cost = clearing;
    s.lines = lines;
    return s;
}

} // namespace

// Each test gets a new store with the default accounts and two items that have neither stock nor
// cost, so a first receipt alone decides the resulting average cost.
class TstLandedCost : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Saving an id again overwrites the item. Tests use this to give the drill from init an
    // opening stock and cost before they receive goods.
    void saveItem(const QString& id, const QString& name, double stock, double cost, const QString& unit = "pcs")
    {
        InventoryItem item = makeItem("t1", id, name, stock, cost * 2, cost);
        item.unit = unit;
        QVERIFY(db().upsertInventoryItem(item, false));
    }
private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // The unit differs from the helper's default "pcs", so the check on the received line
        // shows that it came from this item.
        saveItem("drill", "Cordless Drill", 0, 0, "set");
        saveItem("saw", "Jigsaw", 0, 0);
    }
    void cleanup() { t.reset(); }

    void apportioned_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<double>("overheadA");
        QTest::addColumn<double>("overheadB");
        QTest::addColumn<double>("landedA");
        QTest::addColumn<double>("landedB");
        // Both lines are worth 1000, so the overhead of 500 is halved. Per unit that gives 100 +
        // 250 / 10 = 125 and 200 + 250 / 5 = 250.
        QTest::newRow("by value") << "value" << 250.0 << 250.0 << 125.0 << 250.0;
        // The lines weigh 20 kg and 5 kg, so 500 splits into 400 and 100, giving 100 + 40 = 140
        // and 200 + 20 = 220.
        QTest::newRow("by weight") << "weight" << 400.0 << 100.0 << 140.0 << 220.0;
        // The basis is matched by exact case, and a text that does not match falls back to value,
        // as the empty one does in the next row.
        QTest::newRow("weight in capitals is by value") << "WEIGHT" << 250.0 << 250.0 << 125.0 << 250.0;
        QTest::newRow("no basis is by value") << "" << 250.0 << 250.0 << 125.0 << 250.0;
    }
    // 10 at 100 (2 kg each) and 5 at 200 (1 kg each), with 300 freight, 150 duty and 50 clearing.
    void apportioned()
    {
        QFETCH(QString, basis);
        LandedCostShipment s =
            shipment({costLine("drill", 10, 100, 2), costLine("saw", 5, 200, 1)}, 300, 150, 50, basis);
        // The spy is attached just before the call, so the signals from the setup do not count.
        // Two items, a journal and a shipment change, yet one signal is expected.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY2(db().receiveLandedCostShipment("", s, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);
        // QTEST compares with the column of that name in the current data row, so these columns
        // need no fetch of their own.
        QTEST(s.lines[0].apportioned_overhead_total, "overheadA");
        QTEST(s.lines[1].apportioned_overhead_total, "overheadB");
        QTEST(s.lines[0].landed_unit_cost, "landedA");
        QTEST(s.lines[1].landed_unit_cost, "landedB");
        QCOMPARE(s.lines[0].item_name, QStringLiteral("Cordless Drill"));
        QCOMPARE(s.lines[0].unit, QStringLiteral("set"));
        QCOMPARE(s.shipment_number, QStringLiteral("LC-0001"));
        QCOMPARE(s.currency, QStringLiteral("KES"));
        QCOMPARE(s.tenant_id, QStringLiteral("t1"));

        QFETCH(double, landedA);
        QFETCH(double, landedB);
        QCOMPARE(stored(db(), "drill").stock_qty, 10.0);
        // With no stock before the receipt, the weighted average is the landed cost itself.
        QCOMPARE(stored(db(), "drill").cost_price, landedA);
        QCOMPARE(stored(db(), "saw").cost_price, landedB);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 2); // the stock rose through the audited adjustment

        const JournalEntry e = journalNumbered(db(), s.journal_number);
        QCOMPARE(e.memo, QStringLiteral("Import Landed-Cost Receipt LC-0001 (Shenzhen Tools Ltd)"));
        QCOMPARE(e.lines.size(), 2);
        QCOMPARE(e.lines[0].account_code, QStringLiteral("1200"));
        QCOMPARE(e.lines[0].account_name, QStringLiteral("Inventory Asset (FOB + Apportioned Landed Duty/Freight)"));
        // Goods of 2000 plus 500 of overhead. The basis moves cost between the lines but not the
        // sum: by weight it is 10 x 140 + 5 x 220 = 2500 as well.
        QCOMPARE(e.lines[0].debit, 2500.0);
        QCOMPARE(e.lines[1].account_code, QStringLiteral("2000"));
        QCOMPARE(e.lines[1].account_name, QStringLiteral("Supplier, Customs & Clearing Payables"));
        QCOMPARE(e.lines[1].credit, 2500.0);
        QCOMPARE(e.created_at, s.created_at);
        // Inventory is the stock value, the payables hold the landed value, nothing is left over.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1200=2500.00 2000=2500.00"));

        const std::vector<LandedCostShipment> list = db().getLandedCostShipments("");
        QCOMPARE(list.size(), std::size_t(1));
        // The saved shipment must already hold the journal number and the computed line costs, not
        // just the object in the caller's hands.
        QCOMPARE(list[0].journal_number, s.journal_number);
        QCOMPARE(list[0].lines[1].landed_unit_cost, landedB);
    }

    // Half a unit each of no weight: 0.001 kg in all, too little to weigh by, so the value decides.
    void weightBasisWithoutWeight()
    {
        LandedCostShipment s =
            shipment({costLine("drill", 0.5, 100, 0), costLine("saw", 0.5, 300, 0)}, 100, 0, 0, "weight");
        QVERIFY(db().receiveLandedCostShipment("", s, nullptr));
        // The goods are worth 50 and 150, so 100 splits 1 to 3. Weighing two equal lines would
        // have given 50 each.
        QCOMPARE(s.lines[0].apportioned_overhead_total, 25.0);
        QCOMPARE(s.lines[1].apportioned_overhead_total, 75.0);
    }

    // The balances are written as account=amount pairs. In the first row (20 x 110 + 10 x 125) /
    // 30 = 115; account 3000 carries the 2200 of opening stock and 2000 the 1250 received.
    void averageCost_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("freight");
        QTest::addColumn<double>("stockAfter");
        QTest::addColumn<double>("costAfter");
        QTest::addColumn<QString>("balances");
        // 10 received at an FOB cost of 125.
        QTest::newRow("20 at 110 take 10 at 125") << 20.0 << 110.0 << 0.0 << 30.0 << 115.0
                                                  << "1200=3450.00 2000=1250.00 3000=2200.00";
        // The stock goes from -5 to 10, not to 5, and the old cost of 110 has no weight in the
        // average. There is no opening value either, so account 3000 is absent.
        QTest::newRow("negative stock counts as none") << -5.0 << 110.0 << 0.0 << 10.0 << 125.0
                                                       << "1200=1250.00 2000=1250.00";
        // Freight adds 250 / 10 = 25, so the new units land at 150. The old ten have no cost and
        // are taken at the FOB cost of 125: (1250 + 1500) / 20 = 137.5.
        QTest::newRow("no cost averages against FOB") << 10.0 << 0.0 << 250.0 << 20.0 << 137.5
                                                      << "1200=2750.00 2000=1500.00 3000=1250.00";
    }
    void averageCost()
    {
        QFETCH(double, stock);
        QFETCH(double, cost);
        QFETCH(double, freight);
        saveItem("drill", "Cordless Drill", stock, cost);
        // A single line takes the whole freight, whatever the basis.
        LandedCostShipment s = shipment({costLine("drill", 10, 125)}, freight);
        QVERIFY(db().receiveLandedCostShipment("", s, nullptr));
        QTEST(stored(db(), "drill").stock_qty, "stockAfter");
        QTEST(stored(db(), "drill").cost_price, "costAfter");
        QTEST(nonZeroBalances(db(), "t1"), "balances");
    }

    // Each later line builds on the item as the earlier ones left it.
    void oneItemOnTwoLines()
    {
        saveItem("drill", "Cordless Drill", 20, 110);
        // The first line brings the drill to 30 at 115, and the second averages against that
        // result, not against the opening 20 at 110.
        LandedCostShipment s = shipment({costLine("drill", 10, 125), costLine("drill", 10, 140)});
        QVERIFY(db().receiveLandedCostShipment("", s, nullptr));
        QCOMPARE(stored(db(), "drill").stock_qty, 40.0);
        QCOMPARE(stored(db(), "drill").cost_price, 121.25); // (30 x 115 + 10 x 140) / 40
        // Adjustments are counted per line, so one item on two lines gives two events.
        QCOMPARE(eventsOf(db(), "stock_adjust"), 2);
        // The payables hold 1250 + 1400 = 2650 and the opening stock 20 x 110 = 2200; together
        // they make the inventory value of 4850.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1200=4850.00 2000=2650.00 3000=2200.00"));
    }

    // A line of no stored item keeps its name, moves no stock, and still takes its overhead share.
    void lineOfNoStoredItem()
    {
        // No item with this id is saved, so name and unit can come from nowhere but the line
        // itself.
        LandedCostLine unknown = costLine("gone", 5, 200);
        unknown.item_name = "Sample Kit";
        unknown.unit = "box";
        LandedCostShipment s = shipment({costLine("drill", 10, 100), unknown}, 500);
        QVERIFY(db().receiveLandedCostShipment("", s, nullptr));
        QCOMPARE(s.lines[1].item_name, QStringLiteral("Sample Kit"));
        QCOMPARE(s.lines[1].unit, QStringLiteral("box"));
        // Both lines are worth 1000, so each carries half of the 500 freight.
        QCOMPARE(s.lines[1].apportioned_overhead_total, 250.0);
        // The journal takes the full landed value, 2000 + 500, although one of the two lines moves
        // no stock.
        QCOMPARE(journalNumbered(db(), s.journal_number).lines[0].debit, 2500.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 1);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("lines"); // item:qty:fob, comma-separated
        QTest::addColumn<QString>("storedList");
        QTest::addColumn<QString>("error");
        const QString positive = "Each shipment line requires positive quantity and FOB unit cost.";
        QTest::newRow("no lines") << "" << ""
                                  << "Add at least one imported product line to apportion landed costs.";
        // The first line is valid. One bad line must refuse the whole shipment, so the drill may
        // not be received either.
        QTest::newRow("a quantity of 0") << "drill:10:100,saw:0:200" << "" << positive;
        QTest::newRow("no FOB cost") << "drill:10:0" << "" << positive;
        // The drill comes before the refused item, so the checks below also show that an earlier
        // line leaves no trace.
        QTest::newRow("an item kept by variant") << "drill:10:100,shirt:2:300" << ""
                                                 << "Choose which variant of 'Shirt' to adjust.";
        // This is valid JSON, but an object where a list belongs; it counts as unreadable and must
        // not be overwritten.
        QTest::newRow("unreadable shipments")
            << "drill:10:100" << R"({"shipment_number":"LC-0001"})"
            << "Stored records could not be read (landed_cost_shipments_); nothing was changed.";
    }
    void refused()
    {
        QFETCH(QString, lines);
        QFETCH(QString, storedList);
        QVERIFY(saveVariantItem(db(), "shirt"));
        if (!storedList.isEmpty())
            QVERIFY(db().setSecret("landed_cost_shipments_t1", storedList));
        // The cipher text is read after the setup and again at the end, so even writing the same
        // content anew could show up as a change.
        const QString value = storedText(t->dbPath(), "landed_cost_shipments_t1");
        QList<LandedCostLine> parsed;
        // Skipping empty parts turns "" into no lines at all. A blank part would have no second or
        // third field to read below.
        for (const QString& l : lines.split(',', Qt::SkipEmptyParts)) {
            const QStringList p = l.split(':');
            parsed.append(costLine(p[0], p[1].toDouble(), p[2].toDouble()));
        }
        LandedCostShipment s = shipment(parsed, 100);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!db().receiveLandedCostShipment("", s, &error));
        QTEST(error, "error");
        // The shipment is completed in place, so a refused one must come back without a number.
        QVERIFY(s.shipment_number.isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(stored(db(), "drill").stock_qty, 0.0);
        QCOMPARE(stored(db(), "drill").cost_price, 0.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QVERIFY(db().getJournalEntries("t1").isEmpty());
        QCOMPARE(storedText(t->dbPath(), "landed_cost_shipments_t1"), value);
    }

    // The stock, the costs, the journal and the shipment commit together or not at all.
    void aJournalThatFailsChangesNothing()
    {
        // An opening stock and cost other than zero make a partly applied receipt visible: it
        // would show 30 or 115 or more.
        saveItem("drill", "Cordless Drill", 20, 110);
        QVERIFY(breakTable(t->dbPath(), "journal_entries"));
        LandedCostShipment s = shipment({costLine("drill", 10, 125)}, 50);
        QString error;
        QVERIFY(!db().receiveLandedCostShipment("", s, &error));
        QCOMPARE(error, QStringLiteral("Could not save the journal; nothing was changed."));
        QCOMPARE(stored(db(), "drill").stock_qty, 20.0);
        QCOMPARE(stored(db(), "drill").cost_price, 110.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QVERIFY(db().getLandedCostShipments("").empty());
    }

    // Numbers never repeat, and a receipt never replaces a stored shipment.
    void numbersAndRepeatedIds()
    {
        // The second entry, 5, is not an object. It still counts as an entry and must survive the
        // next receipt.
        QVERIFY(db().setSecret("landed_cost_shipments_t1", R"([{"id":"s7","shipment_number":"LC-0007"},5])"));
        QCOMPARE(db().getLandedCostShipments("").size(), std::size_t(2));
        LandedCostShipment s = shipment({costLine("drill", 1, 100)});
        // The caller brings an id that is already stored; the receipt keeps it and adds a further
        // entry.
        s.id = "s7";
        QVERIFY(db().receiveLandedCostShipment("", s, nullptr));
        // The number follows the highest one stored, 7, and not the count of two entries, which
        // would give LC-0003.
        QCOMPARE(s.shipment_number, QStringLiteral("LC-0008"));
        const std::vector<LandedCostShipment> list = db().getLandedCostShipments("");
        QCOMPARE(list.size(), std::size_t(3));
        QCOMPARE(list[0].id, QStringLiteral("s7"));
        QCOMPARE(list[1].id, QStringLiteral("s7"));
        QCOMPARE(list[2].allocation_basis, QStringLiteral("value")); // a non-object reads as defaults
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstLandedCost)
#include "tst_landedcost.moc"
