// Outgrower produce intake: the payable weight after tare and moisture, the stock at the weighted
// cost (a new item when none matches), the paid bill on inventory less the advance, what the books
// show after it, and that a refused or failed intake changes nothing.
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "WarehouseChecks.h"

#include "store/VaultCore.h"
#include "store/families/warehouse/OutgrowerProduceDelivery.h"
#include "store/ledger/ExpenseBill.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Holds only what is read at the weighbridge; the number, currency and target item are left for
// the intake to fill in. Payable weight is gross minus tare, less the deduction percent, so
// delivery(1000, 50, 2, 60) stands for 931 kg worth 55,860.
OutgrowerProduceDelivery delivery(double gross, double tare, double deduction, double price, double advance = 0)
{
    OutgrowerProduceDelivery d;
    d.farmer_name = "Wanjiru Kamau";
    d.farmer_member_code = "GRW-17";
    d.commodity_name = "Maize";
    d.gross_weight_kg = gross;
    d.tare_weight_kg = tare;
    d.moisture_deduction_percent = deduction;
    d.price_per_kg = price;
    d.input_advance_deducted = advance;
    d.payment_method = "M-Pesa";
    return d;
}

} // namespace

class TstOutgrowers : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // Valid only between init() and cleanup(), as it dereferences the fixture they create and
    // destroy.
    VaultCore& db() { return t->store(); }
    // Counts rows in the database file itself, with no filter on tenant or state, so an unwanted
    // extra item shows up whatever its fields hold.
    int itemCount() { return RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM inventory_items").toInt(); }
    InventoryItem itemNamed(const QString& name)
    {
        for (const InventoryItem& i : db().getInventoryItems("t1", false))
            if (i.name == name)
                return i;
        return {};
    }

private slots:
    // Qt Test runs this before each test function and, in the data-driven ones, before each row,
    // so numbering restarts at 0001 and no row sees another's stock.
    void init()
    {
        // The fixed date decides the EXP-202603- prefix of the expense number checked below.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        // The intakes pass an empty tenant id while many checks read "t1"; the two meet only
        // because this tenant is the open one.
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // 1,000 kg gross, 50 tare, 2 % moisture, 60 a kg and an advance of 3,000, into a new item.
    void weighbridgeIntake()
    {
        OutgrowerProduceDelivery d = delivery(1000, 50, 2, 60, 3000);
        // The outer spaces are trimmed for the item's name but kept in the bill's notes and the
        // event's summary, hence the wide gaps around Maize in both expected texts.
        d.commodity_name = "  Maize  ";
        ExpenseBill bill;
        // Created before the intake so that it sees the signal: item, bill and delivery together
        // raise one dataChanged, not one each.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY2(db().recordOutgrowerProduceIntake("", d, &bill, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(d.delivery_number, QStringLiteral("OUT-GRW-0001"));
        QCOMPARE(d.currency, QStringLiteral("KES"));

        // Nothing matched, so target_item_id is the id of the item just made. Reading it back
        // checks what was saved rather than what was returned.
        const InventoryItem maize = stored(db(), d.target_item_id);
        QCOMPARE(maize.name, QStringLiteral("Maize"));
        QCOMPARE(maize.sku, QStringLiteral("OUT-GRW-0001"));
        QCOMPARE(maize.unit, QStringLiteral("kg"));
        // 1000 - 50 = 950, and 950 × 0.98 = 931. Moisture comes off the tared weight; taking it
        // off the gross first would give 930.
        QCOMPARE(maize.stock_qty, 931.0);
        QCOMPARE(maize.cost_price, 60.0);
        // A new item gets a selling price of 1.25 times the 60 paid. A stored item keeps its own,
        // as averageCostOfAStoredItem() shows.
        QCOMPARE(maize.unit_price, 75.0);
        QVERIFY(maize.track_inventory);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0); // saved with its opening stock: the family's event records it

        // 931 × 60 = 55,860, less the 3,000 advance. The advance lowers the payout only; the
        // item's cost stays at the full 60.
        QCOMPARE(bill.total_amount, 52860.0);
        QCOMPARE(bill.amount_paid, 52860.0);
        QCOMPARE(bill.status, QStringLiteral("paid"));
        QCOMPARE(bill.expense_account_code, QStringLiteral("1200"));
        QCOMPARE(bill.paid_from_account_code, QStringLiteral("1020"));
        QCOMPARE(bill.vendor_name, QStringLiteral("Wanjiru Kamau [GRW-17]"));
        // The shared number ties the delivery to its bill; it stays empty when no bill is raised.
        QCOMPARE(bill.ref_number, d.expense_number);
        QVERIFY(bill.ref_number.startsWith("EXP-202603-"));
        QCOMPARE(bill.notes, QString::fromUtf8("OUT-GRW-0001 \u2014   Maize   (931.00 kg net @ KES 60.00/kg; Tare 50.00 "
                                               "kg; Moisture Ded 2.0%; Input Offset KES 3000.00)"));
        QCOMPARE(db().getExpensesAndBills("t1", QString()).size(), 1);
        const QList<SecurityAuditEvent> events = eventsOfType(db(), "outgrower_produce_intake");
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].summary, QString::fromUtf8("Weighed OUT-GRW-0001 from Wanjiru Kamau: 931.00 kg net   Maize "
                                                      "  \u00b7 Net Farmer Payout KES 52860.00"));
        // The produce stands in the stock value once; the advance paid earlier is not in these books.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1020=-52860.00 1200=55860.00 3000=3000.00"));
        QCOMPARE(db().getOutgrowerProduceDeliveries("").front().target_item_id, maize.id);
    }

    // 500 kg at 40 receiving 500 at 60, matched by name in another letter case.
    void averageCostOfAStoredItem()
    {
        // The stored name also ends in a space, so the match has to ignore outer spaces as well as
        // letter case.
        InventoryItem maize = makeItem("t1", "maize", "MAIZE ", 500, 55, 40);
        maize.unit = "kg";
        QVERIFY(db().upsertInventoryItem(maize, false));
        OutgrowerProduceDelivery d = delivery(520, 20, 0, 60);
        // Without a member code the vendor is the bare farmer name, with no empty brackets after
        // it.
        d.farmer_member_code.clear();
        ExpenseBill bill;
        QVERIFY(db().recordOutgrowerProduceIntake("", d, &bill, nullptr));
        QCOMPARE(d.target_item_id, QStringLiteral("maize"));
        QCOMPARE(stored(db(), "maize").stock_qty, 1000.0);
        // (500 × 40 + 500 × 60) / 1000 = 50.
        QCOMPARE(stored(db(), "maize").cost_price, 50.0);
        QCOMPARE(stored(db(), "maize").unit_price, 55.0);
        QCOMPARE(itemCount(), 1);
        QCOMPARE(bill.vendor_name, QStringLiteral("Wanjiru Kamau"));
        // 1200 is 1,000 kg at 50. Of that, 500 × 60 = 30,000 was paid from 1020; the other 500 ×
        // 40 = 20,000 is opening stock with no payment behind it, so it shows in 3000.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1020=-30000.00 1200=50000.00 3000=20000.00"));
    }

    void weights_data()
    {
        QTest::addColumn<double>("stockBefore"); // of the stored Maize, at cost 40
        QTest::addColumn<double>("deduction");
        QTest::addColumn<double>("advance");
        QTest::addColumn<double>("stockAfter");
        QTest::addColumn<bool>("billed");
        // 100 kg net at 50 a kg.
        QTest::newRow("a deduction above 90 counts as 90") << 0.0 << 100.0 << 0.0 << 10.0 << true;
        // Used as given, -5 would turn 100 kg into 105 and pay for weight that was never
        // delivered.
        QTest::newRow("a negative deduction counts as 0") << 0.0 << -5.0 << 0.0 << 100.0 << true;
        // The produce is worth 100 × 50 = 5,000, less than the 9,000 advance, so nothing is left
        // to pay. The stock still rises in full and the delivery is still recorded.
        QTest::newRow("an advance above the value: no bill") << 0.0 << 0.0 << 9000.0 << 100.0 << false;
        // Plain addition would end at 70; counting from 0 ends at 100.
        QTest::newRow("negative stock counts as none") << -30.0 << 0.0 << 0.0 << 100.0 << true;
    }
    void weights()
    {
        QFETCH(double, stockBefore);
        QFETCH(double, deduction);
        QFETCH(double, advance);
        QFETCH(bool, billed);
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "maize", "Maize", stockBefore, 55, 40), false));
        OutgrowerProduceDelivery d = delivery(130, 30, deduction, 50, advance);
        ExpenseBill bill;
        QVERIFY(db().recordOutgrowerProduceIntake("", d, &bill, nullptr));
        QTEST(stored(db(), "maize").stock_qty, "stockAfter");
        // The same in each row: with a stock of 0 or below, nothing is held at the old cost of 40,
        // so the average is simply the incoming price.
        QCOMPARE(stored(db(), "maize").cost_price, 50.0);
        // The expense number and the bill's id are both filled or both empty, so a delivery never
        // points to a bill that was not made.
        QCOMPARE(d.expense_number.isEmpty(), !billed);
        QCOMPARE(bill.id.isEmpty(), !billed);
        QCOMPARE(db().getExpensesAndBills("t1", QString()).size(), billed ? 1 : 0);
        QCOMPARE(db().getOutgrowerProduceDeliveries("").size(), std::size_t(1));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("farmer");
        QTest::addColumn<QString>("commodity");
        QTest::addColumn<double>("tare");
        QTest::addColumn<double>("price");
        // An empty value leaves the key unset; other text is stored in place of the delivery list
        // before the intake runs.
        QTest::addColumn<QString>("storedList");
        QTest::addColumn<QString>("error");
        const QString names = "Enter farmer name and commodity produce name.";
        const QString positive = "Net payable weight after tare & moisture and buying price per kg must be positive.";
        // A name of spaces alone counts as missing.
        QTest::newRow("no farmer") << "  " << "Maize" << 50.0 << 60.0 << "" << names;
        QTest::newRow("no commodity") << "Wanjiru" << "" << 50.0 << 60.0 << "" << names;
        // refused() weighs 1,000 kg gross, so the net is exactly 0, which is already too little.
        QTest::newRow("tare equal to the gross") << "Wanjiru" << "Maize" << 1000.0 << 60.0 << "" << positive;
        QTest::newRow("no price") << "Wanjiru" << "Maize" << 50.0 << 0.0 << "" << positive;
        // The name matches the item saved by refused(), but a delivery names no variant, so there
        // is no single stock figure to raise.
        QTest::newRow("an item kept by variant") << "Wanjiru" << "Shirt" << 50.0 << 60.0 << ""
                                                 << "Choose which variant of 'Shirt' to adjust.";
        // This is valid JSON, but an object where a list belongs. Treating it as an empty list
        // would let the next save overwrite it.
        QTest::newRow("unreadable deliveries")
            << "Wanjiru" << "Maize" << 50.0 << 60.0 << "{}"
            << "Stored records could not be read (outgrower_produce_deliveries_); nothing was changed.";
    }
    void refused()
    {
        QFETCH(QString, farmer);
        QFETCH(QString, commodity);
        QFETCH(double, tare);
        QFETCH(double, price);
        QFETCH(QString, storedList);
        // Saved for every row, so the item count of 1 below is this shirt; a Maize item left
        // behind by a refused intake would make it 2.
        QVERIFY(saveVariantItem(db(), "shirt"));
        if (!storedList.isEmpty())
            QVERIFY(db().setSecret("outgrower_produce_deliveries_t1", storedList));
        // Taken after any damage is stored, so the later comparison proves that the intake left
        // even unreadable text as it was.
        const QString value = storedText(t->dbPath(), "outgrower_produce_deliveries_t1");
        OutgrowerProduceDelivery d = delivery(1000, tare, 0, price);
        d.farmer_name = farmer;
        d.commodity_name = commodity;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!db().recordOutgrowerProduceIntake("", d, nullptr, &error));
        QTEST(error, "error");
        QVERIFY(d.delivery_number.isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(itemCount(), 1);
        QCOMPARE(stored(db(), "shirt").stock_qty, 4.0);
        QVERIFY(db().getExpensesAndBills("t1", QString()).isEmpty());
        QCOMPARE(storedText(t->dbPath(), "outgrower_produce_deliveries_t1"), value);
        QCOMPARE(db().getSecurityAuditLog("t1", 100).size(), storedList.isEmpty() ? 0 : 1); // the unreadable warning
    }

    // A matched item that cannot be saved fails the intake; no second item is made for it.
    void aMatchedItemThatCannotBeSaved()
    {
        QVERIFY(db().upsertInventoryItem(makeItem("t1", "maize", "Maize", 500, 55, 40), false));
        // Only updates of this row fail. Inserts still work, so an intake that fell back to making
        // a new item would get through here and be caught by itemCount().
        QVERIFY(RawSqlite(t->dbPath()).exec("CREATE TRIGGER fault BEFORE UPDATE ON inventory_items WHEN OLD.id = "
                                            "'maize' BEGIN SELECT RAISE(ABORT, 'f'); END;"));
        OutgrowerProduceDelivery d = delivery(1000, 50, 2, 60);
        QString error;
        QVERIFY(!db().recordOutgrowerProduceIntake("", d, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the item; nothing was changed."));
        QCOMPARE(itemCount(), 1);
        QCOMPARE(stored(db(), "maize").stock_qty, 500.0);
        QVERIFY(db().getExpensesAndBills("t1", QString()).isEmpty());
        QVERIFY(db().getOutgrowerProduceDeliveries("").empty());
    }

    // The stock, the new item, the bill and the delivery commit together or not at all.
    void aBillThatFailsChangesNothing()
    {
        QVERIFY(breakTable(t->dbPath(), "expenses_bills"));
        OutgrowerProduceDelivery d = delivery(1000, 50, 2, 60);
        QString error;
        QVERIFY(!db().recordOutgrowerProduceIntake("", d, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the bill; nothing was changed."));
        // The new Maize item has to go as well, or there would be stock that no bill or delivery
        // accounts for.
        QCOMPARE(itemCount(), 0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QVERIFY(db().getOutgrowerProduceDeliveries("").empty());
    }

    // Numbers never repeat; an element that is not an object is left out.
    void numbers()
    {
        QVERIFY(db().setSecret("outgrower_produce_deliveries_t1",
                               R"([{"delivery_number":"OUT-GRW-0004","commodity_name":"Maize"},"x",3])"));
        QCOMPARE(db().getOutgrowerProduceDeliveries("").size(), std::size_t(1));
        // The stored object has no moisture reading, so this is the default given on loading.
        QCOMPARE(db().getOutgrowerProduceDeliveries("").front().moisture_recorded_percent, 13.5);
        OutgrowerProduceDelivery d = delivery(200, 0, 0, 40);
        QVERIFY(db().recordOutgrowerProduceIntake("", d, nullptr, nullptr));
        // One above the highest stored number. Counting the one readable delivery would give 0002
        // and run into 0004 later.
        QCOMPARE(d.delivery_number, QStringLiteral("OUT-GRW-0005"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below, after the class
// it refers to.
ZUVENIKA_TEST_GUILESS_MAIN(TstOutgrowers)
#include "tst_outgrowers.moc"
