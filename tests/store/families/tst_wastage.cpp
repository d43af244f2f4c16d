// Stock write-offs: the price of what is written off, the journal against inventory, the stock
// checks, one audited stock change per write-off, and nothing left behind when a step fails.
#include "StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/stock/StockWastageRecord.h"
#include "store/ledger/JournalEntry.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Runs recordStockWastageWriteOff on a store opened as tenant t1, then reads back the item, the
// journal, the audit events and the write-off list to see that they agree. The tests share one
// pointer, the fixture, which init makes and cleanup drops around every test and every data row,
// so stock and numbering start afresh each time. Each test saves its items first, then writes off,
// then compares. The failure tests damage one stored part between those steps and expect the rest
// to stay as it was.
class TstWastage : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // The reference lasts as long as the fixture, so it must not be kept past cleanup.
    VaultCore& db() { return t->store(); }

    // A QVERIFY that fails in here returns from this helper alone; the test is marked as failed
    // but its next lines still run.
    void saveItem(const QString& id, double stock, double price, double cost, bool tracked = true)
    {
        // Name, SKU and unit are set here and nowhere in the write-off record, so writeOff can
        // tell that the record was filled in from the catalogue.
        InventoryItem item = makeItem("t1", id, "Juice " + id, stock, price, cost);
        item.sku = "SKU-" + id;
        item.unit = "bottle";
        item.track_inventory = tracked;
        QVERIFY(db().upsertInventoryItem(item, false));
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        // When this fails, Qt skips the test body and still calls cleanup.
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    // stock, price, cost and tracked describe the item; givenCost and qty go into the record;
    // unitCost and stockAfter are the expected results.
    void writeOff_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("cost");
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<double>("givenCost");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("unitCost");
        QTest::addColumn<double>("stockAfter");
        QTest::newRow("four bottles at cost 150") << 10.0 << 300.0 << 150.0 << true << 0.0 << 4.0 << 150.0 << 6.0;
        // With neither a given cost nor a cost price, the unit cost comes from the retail price:
        // 200 x 0.65 = 130.
        QTest::newRow("no cost price: 0.65 of retail") << 10.0 << 200.0 << 0.0 << true << 0.0 << 1.0 << 130.0 << 9.0;
        // The given 90 wins over the item's 150, so the total is 2 x 90 = 180.
        QTest::newRow("the caller's cost is kept") << 10.0 << 200.0 << 150.0 << true << 90.0 << 2.0 << 90.0 << 8.0;
        // The limit itself is allowed: 3.5 of 3.5 leaves 0.
        QTest::newRow("all of 3.5 on hand") << 3.5 << 200.0 << 100.0 << true << 0.0 << 3.5 << 100.0 << 0.0;
        // An untracked item skips the stock check, and its stock stays at 0 instead of falling to
        // -2.
        QTest::newRow("untracked with nothing on hand") << 0.0 << 200.0 << 100.0 << false << 0.0 << 2.0 << 100.0 << 0.0;
        // The total is 0, so there is nothing to post, yet the stock still falls from 5 to 4.
        QTest::newRow("a free item posts no journal") << 5.0 << 0.0 << 0.0 << true << 0.0 << 1.0 << 0.0 << 4.0;
    }
    void writeOff()
    {
        QFETCH(double, stock);
        QFETCH(double, price);
        QFETCH(double, cost);
        QFETCH(bool, tracked);
        QFETCH(double, givenCost);
        QFETCH(double, qty);
        QFETCH(double, unitCost);
        QFETCH(double, stockAfter);
        saveItem("i1", stock, price, cost, tracked);

        StockWastageRecord r;
        r.item_id = "i1";
        r.qty_written_off = qty;
        r.unit_cost = givenCost;
        r.reason_category = "breakage";
        QString error;
        // The empty tenant id stands for the open tenant, as the tenant_id check below shows. The
        // record is passed in and completed in place.
        QVERIFY2(db().recordStockWastageWriteOff("", r, &error), qPrintable(error));
        QCOMPARE(r.wastage_number, QStringLiteral("WST-0001"));
        QCOMPARE(r.tenant_id, QStringLiteral("t1"));
        QCOMPARE(r.item_name, QStringLiteral("Juice i1"));
        QCOMPARE(r.sku, QStringLiteral("SKU-i1"));
        QCOMPARE(r.unit, QStringLiteral("bottle"));
        QCOMPARE(r.unit_cost, unitCost);
        // QCOMPARE compares doubles with a small relative tolerance, so rounding in the product
        // does no harm.
        QCOMPARE(r.total_cost_value, qty * unitCost);
        QCOMPARE(r.currency, QStringLiteral("KES"));
        QVERIFY(!r.approved_by.trimmed().isEmpty());
        QVERIFY(!r.created_at.isEmpty());
        QCOMPARE(stored(db(), "i1").stock_qty, stockAfter);
        QCOMPARE(stored(db(), "i1").cost_price, cost); // a write-off never re-costs the item

        const JournalEntry e = journalNumbered(db(), r.journal_number);
        // Of the rows above, the free item alone has a total below this limit and takes the else
        // branch, where e goes unread.
        if (r.total_cost_value > 0.005) {
            // The loss is debited and inventory credited with the same amount, for example 4 x 150
            // = 600 on both lines.
            QCOMPARE(e.lines.size(), 2);
            QCOMPARE(e.lines[0].account_code, QStringLiteral("6600"));
            QCOMPARE(e.lines[0].account_name, QStringLiteral("Inventory Spoilage, Breakage & Shrinkage"));
            QCOMPARE(e.lines[0].debit, r.total_cost_value);
            QCOMPARE(e.lines[1].account_code, QStringLiteral("1200"));
            QCOMPARE(e.lines[1].credit, r.total_cost_value);
            QCOMPARE(e.source, QStringLiteral("manual"));
            // The quantity in the memo has two decimals, so 4 reads "4.00 bottle" and 3.5 reads
            // "3.50 bottle".
            QCOMPARE(e.memo, QStringLiteral("Stock Write-Off WST-0001 (Juice i1 · %1 bottle — breakage)")
                                 .arg(QString::number(qty, 'f', 2)));
        } else {
            QVERIFY(r.journal_number.isEmpty());
            QVERIFY(db().getJournalEntries("t1").isEmpty());
        }
        // One of each is expected on every row, also for the untracked item whose quantity does
        // not move.
        QCOMPARE(eventsOf(db(), "stock_adjust"), 1);
        QCOMPARE(eventsOf(db(), "stock_wastage_writeoff"), 1);
        const std::vector<StockWastageRecord> list = db().getStockWastageRecords("t1");
        QCOMPARE(list.size(), std::size_t(1));
        QCOMPARE(list[0].id, r.id);
        // The stored copy must hold the journal number too, not just the record handed back to the
        // caller.
        QCOMPARE(list[0].journal_number, r.journal_number);
    }

    // The stored column is raw text for the write-off list; an empty one leaves that key unset.
    void refusals_data()
    {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        const QString enter = "Select a product and enter a write-off quantity greater than zero.";
        // An id of blanks counts as no item and gives the same message as a quantity of 0.
        QTest::newRow("no item") << " " << 1.0 << "" << enter;
        QTest::newRow("no quantity") << "i1" << 0.0 << "" << enter;
        QTest::newRow("unknown item") << "nope" << 1.0 << "" << "Selected product not found.";
        QTest::newRow("3.6 of 3.5 on hand") << "i1" << 3.6 << "" << "Write-off quantity exceeds current stock on hand.";
        QTest::newRow("kept by variant") << "v1" << 1.0 << "" << "Choose which variant of 'Shirt' to adjust.";
        // Item and quantity are valid here, so the unreadable list is the one cause left for the
        // refusal.
        QTest::newRow("unreadable list") << "i1" << 1.0 << "{not json"
                                         << "Stored records could not be read (stock_wastage_); nothing was changed.";
    }
    void refusals()
    {
        QFETCH(QString, itemId);
        QFETCH(double, qty);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        saveItem("i1", 3.5, 200, 100);
        QVERIFY(saveVariantItem(db(), "v1"));
        if (!stored.isEmpty())
            QVERIFY(db().setSecret("stock_wastage_t1", stored));
        // Taken after the setup, so events from saving the items are not counted. The log may grow
        // during a refusal but must not shrink.
        const int eventsBefore = db().getSecurityAuditLog("t1", 1000).size();

        StockWastageRecord r;
        r.item_id = itemId;
        r.qty_written_off = qty;
        QString error;
        QVERIFY(!db().recordStockWastageWriteOff("t1", r, &error));
        QCOMPARE(error, message);
        QVERIFY(r.wastage_number.isEmpty());
        // The fetched string named stored hides the helper function of that name, hence the full
        // qualification.
        QCOMPARE(zuvenika::test::stored(db(), "i1").stock_qty, 3.5);
        QCOMPARE(zuvenika::test::stored(db(), "v1").stock_qty, 4.0);
        QVERIFY(db().getJournalEntries("t1").isEmpty());
        // Where nothing was stored, the refusal must not create the list; where the text was
        // unreadable, it must stay as it was.
        QCOMPARE(db().getSecret("stock_wastage_t1"), stored);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QCOMPARE(eventsOf(db(), "stock_wastage_writeoff"), 0);
        QVERIFY(db().getSecurityAuditLog("t1", 1000).size() >= eventsBefore);
    }

    // The stock change and the journal commit together or not at all.
    void aJournalThatFailsChangesNothing()
    {
        saveItem("i1", 10, 300, 150);
        // The item is saved before the table is broken, so the journal step is what fails.
        QVERIFY(breakTable(t->dbPath(), "journal_entries"));
        StockWastageRecord r;
        r.item_id = "i1";
        r.qty_written_off = 4;
        QString error;
        QVERIFY(!db().recordStockWastageWriteOff("t1", r, &error));
        QCOMPARE(error, QStringLiteral("Could not save the journal; nothing was changed."));
        QCOMPARE(stored(db(), "i1").stock_qty, 10.0);
        QVERIFY(db().getStockWastageRecords("t1").empty());
        // The audit event of the stock change is undone together with the change itself.
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QCOMPARE(eventsOf(db(), "stock_wastage_writeoff"), 0);
    }

    // Twelve write-offs take the number past WST-0009, so the padding has to hold with two digits
    // as well.
    void numbersCountEveryWriteOff()
    {
        saveItem("i1", 100, 300, 150);
        StockWastageRecord r;
        for (int i = 0; i < 12; ++i) {
            // A fresh record each time keeps the id, number and cost of the previous write-off
            // from being passed in again.
            r = StockWastageRecord();
            r.item_id = "i1";
            r.qty_written_off = 1;
            QVERIFY(db().recordStockWastageWriteOff("t1", r, nullptr));
        }
        QCOMPARE(r.wastage_number, QStringLiteral("WST-0012"));
        // The list is read newest first, so the last write-off stands at the front.
        QCOMPARE(db().getStockWastageRecords("t1").front().wastage_number, QStringLiteral("WST-0012"));
    }

    // The stock value already lost the written-off goods: the journal's credit on inventory must
    // not take them off a second time.
    void theBooksCountTheLossOnce()
    {
        // Ten at 150 are worth 1500. Writing off 4 leaves 6 x 150 = 900 and a loss of 600; taking
        // the credit off the stock value again would show 300.
        saveItem("i1", 10, 300, 150);
        StockWastageRecord r;
        r.item_id = "i1";
        r.qty_written_off = 4;
        QVERIFY(db().recordStockWastageWriteOff("t1", r, nullptr));
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = db().computeChartOfAccountsWithBalances("t1", &check);
        QCOMPARE(balanceOf(accounts, "1200"), stockValue(db()));
        QCOMPARE(balanceOf(accounts, "1200"), 900.0);
        QCOMPARE(balanceOf(accounts, "6600"), 600.0);
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference)));
    }
};

// A class with Q_OBJECT in a .cpp file needs its moc file included after the class, as the next
// line does, or its meta-object is missing at link time.
ZUVENIKA_TEST_GUILESS_MAIN(TstWastage)
#include "tst_wastage.moc"
