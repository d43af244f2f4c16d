// Stock movements: the adjustment and its audit text, variants named or refused, the stock take and
// its variance journal, transfer numbering and direction, break-bulk at the weighted cost, and each
// operation leaving every record as it was when a step in the middle fails.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/JournalEntry.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/stock/StockCountLine.h"
#include "store/stock/StockTransferRecord.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The tenant of every call here. The key stock_transfers_t1, written out by hand in several tests
// and in one trigger, ends in this value, so the two have to change together.
const QString kStockTenant = QStringLiteral("t1");

// Takes cost before price, while makeItem takes price before cost, so the last two arguments
// change places. For example, stockItem("b", "Oil", 5, 0, 100) has cost 0 and price 100.
InventoryItem stockItem(const QString& id, const QString& name, double stock, double cost = 0, double price = 0)
{
    return makeItem(kStockTenant, id, name, stock, price, cost);
}

// The id also serves as the name. No call here passes a cost, so a line's unit_cost stays 0 and
// the journal values the tests expect come from the stored items.
StockCountLine count(const QString& id, double system, double counted, double cost = 0)
{
    StockCountLine l;
    l.item_id = id;
    l.name = id;
    l.system_qty = system;
    l.counted_qty = counted;
    l.unit_cost = cost;
    return l;
}

// Sets only the item and the quantity. A test that checks the value of a transfer sets unit_cost
// on the line afterwards.
StockTransferItem moved(const QString& id, double qty)
{
    StockTransferItem l;
    l.item_id = id;
    l.qty = qty;
    return l;
}

} // namespace

// Drives the stock operations of a real store on a database file and reads back what they left:
// item stock, audit log, journal, transfer list and outbox. Each test saves its items, runs an
// operation through db() and compares all the records that operation should touch. The rollback
// tests first save their items, then plant a trigger with failOn() that aborts one chosen write,
// and expect the earlier state afterwards. The store is rebuilt around every test, so numbers such
// as JRN-0001 and TRF-0001 start afresh.
class TstStock : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    // Valid only between init() and cleanup(), as the fixture does not exist outside them.
    VaultCore& db() { return t->store(); }
    // Saving with false queues no outbox entry, which the tests that expect a pending count of 0
    // or 1 rely on. A failed QVERIFY here leaves only this helper: the test is marked failed but
    // runs on.
    void save(const InventoryItem& i) { QVERIFY(db().upsertInventoryItem(i, false)); }
    // Gives -1 for an item that is not found, so a lost item cannot pass for one with zero stock.
    double stockOf(const QString& id)
    {
        InventoryItem i;
        return db().findInventoryItem(kStockTenant, id, &i) ? i.stock_qty : -1;
    }
    // Does not report a missing item: the caller then gets a default InventoryItem without
    // variants, and variants.at() on it would be out of range. Call it only for items the test has
    // saved.
    InventoryItem read(const QString& id)
    {
        InventoryItem i;
        db().findInventoryItem(kStockTenant, id, &i);
        return i;
    }
    // Makes the next write of a kind fail inside the operation's transaction.
    void failOn(const QString& triggerSql)
    {
        // The trigger becomes part of the database schema, so it also fires for the store's own
        // connection although it is created through this one. It stays until the fixture is
        // replaced, so save the items first if the trigger could hit their writes.
        RawSqlite raw(t->dbPath());
        QVERIFY2(raw.exec(triggerSql), qPrintable(raw.lastError()));
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so rows never
    // see each other's stock or numbers. The time passed in is fixed rather than taken from the
    // machine. If opening fails here, the test function is not run.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    // Runs after every test and data row, including failed ones, and destroys the store before
    // init() builds the next.
    void cleanup()
    {
        t.reset();
    }

    // Every row starts from a stock of 3. In the first, 3 - 5 would be -2, so the stock stops at
    // 0, yet the text keeps the -5.00 that was asked for next to the real range, 3.00 to 0.00. A
    // decrease is logged as a warning; an increase or no change as info.
    void adjustmentWritesItsAuditEvent_data()
    {
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QString>("summary");
        QTest::newRow("below zero stops at zero") << -5.0 << 0.0 << "warning"
                                                  << "Manual stock adjustment on 'Sugar 1kg': -5.00 (from 3.00 to 0.00 pcs)";
        QTest::newRow("no change") << 0.0 << 3.0 << "info"
                                   << "Manual stock adjustment on 'Sugar 1kg': +0.00 (from 3.00 to 3.00 pcs)";
        QTest::newRow("increase") << 2.5 << 5.5 << "info"
                                  << "Manual stock adjustment on 'Sugar 1kg': +2.50 (from 3.00 to 5.50 pcs)";
    }
    void adjustmentWritesItsAuditEvent()
    {
        QFETCH(double, delta);
        QFETCH(double, stock);
        QFETCH(QString, severity);
        QFETCH(QString, summary);
        save(stockItem("sugar", "Sugar 1kg", 3));
        QVERIFY(db().adjustStock(kStockTenant, "sugar", delta));
        QCOMPARE(stockOf("sugar"), stock);
        // The limit of 5 is above the one event expected, so a second event would show up in the
        // size check. Saving the item must not log anything either.
        const auto log = db().getSecurityAuditLog(kStockTenant, 5);
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().event_type, QStringLiteral("stock_adjust"));
        QCOMPARE(log.first().severity, severity);
        QCOMPARE(log.first().summary, summary);
        QCOMPARE(db().pendingOutboxCount(kStockTenant), 1); // the item's sync entry
    }

    void adjustmentOfAnItemWithVariantsNamesTheVariant()
    {
        // The stock of 0 given here does not last: with variants, the item's stock is the sum of
        // theirs, 4 + 6 = 10, as the check after the refusals shows.
        InventoryItem shirt = stockItem("shirt", "Shirt", 0);
        shirt.variants = {ProductVariant{"v-s", "Small", "", "", 500, 0, 0, 0, 4},
                          ProductVariant{"v-m", "Medium", "", "", 500, 0, 0, 0, 6}};
        save(shirt);
        QString error;
        // Without a variant id the store cannot tell which stock to move, so it refuses and says
        // so in the error instead of choosing one.
        QVERIFY(!db().adjustStock(kStockTenant, "shirt", 3, QString(), &error));
        QVERIFY(error.contains("variant"));
        QVERIFY(!db().adjustStock(kStockTenant, "shirt", 3, "v-xl", &error));
        QCOMPARE(stockOf("shirt"), 10.0);
        // Refused adjustments leave no audit event, so the one read further down with a limit of 1
        // can only be from the adjustment that succeeded.
        QVERIFY(db().getSecurityAuditLog(kStockTenant, 5).isEmpty());

        // Medium goes from 6 to 5 and the item's total follows from 10 to 9. The audit text gives
        // the variant's own range, not the item's.
        QVERIFY(db().adjustStock(kStockTenant, "shirt", -1, "v-m"));
        const InventoryItem after = read("shirt");
        QCOMPARE(after.variants.at(1).stock_qty, 5.0);
        QCOMPARE(after.stock_qty, 9.0);
        QCOMPARE(db().getSecurityAuditLog(kStockTenant, 1).first().summary,
                 QStringLiteral("Manual stock adjustment on 'Shirt (Medium)': -1.00 (from 6.00 to 5.00 pcs)"));

        save(stockItem("plain", "Plain", 1));
        QVERIFY(!db().adjustStock(kStockTenant, "plain", 1, "v-s")); // no such variant on a plain item
        QVERIFY(!db().adjustStock(kStockTenant, "missing", 1));
    }

    // The stock change, its outbox entry and its audit event stand or fall together. With inserts
    // into the audit log aborted, the stock must be back at 3 and nothing may be left to sync.
    void adjustmentFailingInTheAuditLogChangesNothing()
    {
        save(stockItem("sugar", "Sugar 1kg", 3));
        failOn("CREATE TRIGGER no_audit BEFORE INSERT ON security_audit_log BEGIN SELECT RAISE(ABORT, 'full'); END;");
        QVERIFY(!db().adjustStock(kStockTenant, "sugar", 4));
        QCOMPARE(stockOf("sugar"), 3.0);
        QCOMPARE(db().pendingOutboxCount(kStockTenant), 0);
    }

    // The net value decides which account is debited. Shrinkage: A loses 10 at 10 (-100) and B
    // gains 1 at 70, net -30, so 5000 is debited and 1200 credited. Surplus: A gains 2 at 10
    // (+20), plus 70 is +90, and the accounts change sides.
    void stockTakePostsItsVarianceJournal_data()
    {
        QTest::addColumn<double>("countedA");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("memos");
        QTest::addColumn<QString>("memo");
        // A: 10 on the shelf at cost 10. B: 5 at no cost, valued at 70% of its price 100, counted 6 (+70).
        QTest::newRow("shrinkage") << 0.0 << "" << 30.0 << QStringList{"5000", "1200"}
                                   << QStringList{"Inventory shrinkage on physical count", "Physical count inventory write-down"}
                                   << "Physical Stock-Take Variance Audit (2 item(s) adjusted)";
        // A reference replaces the default memo and loses the spaces around it. An empty
        // reference, as in the row above, gives the default text with the number of items
        // adjusted.
        QTest::newRow("surplus") << 12.0 << "  Year-end count  " << 90.0 << QStringList{"1200", "5000"}
                                 << QStringList{"Physical count inventory surplus", "Inventory surplus adjustment"}
                                 << "Year-end count";
    }
    void stockTakePostsItsVarianceJournal()
    {
        QFETCH(double, countedA);
        QFETCH(QString, reference);
        QFETCH(double, value);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, memos);
        QFETCH(QString, memo);
        save(stockItem("a", "Flour", 10, 10));
        save(stockItem("b", "Oil", 5, 0, 100));
        // Filled in by the call. It is compared with the stored entry below, so what the caller
        // receives and what the books hold must agree.
        JournalEntry journal;
        // The stored stock is the base, not the sheet's system quantity (8 for A).
        QVERIFY(db().commitPhysicalStockTake(
            kStockTenant, {count("a", 8, countedA), count("b", 5, 6), count("ghost", 1, 2)}, reference, &journal));
        // Had the sheet's 8 been the base, the net would have been -10 or +110 instead of -30 or
        // +90. The unknown item "ghost" is passed over: it neither fails the stock take nor counts
        // in "2 item(s) adjusted".
        QCOMPARE(stockOf("a"), countedA);
        QCOMPARE(stockOf("b"), 6.0);
        const QList<JournalEntry> stored = db().getJournalEntries(kStockTenant);
        QCOMPARE(stored.size(), 1);
        for (const JournalEntry& e : {journal, stored.first()}) {
            QCOMPARE(e.entry_number, QStringLiteral("JRN-0001"));
            QCOMPARE(e.source, QStringLiteral("stock_take"));
            QCOMPARE(e.memo, memo);
            QCOMPARE(e.lines.size(), 2);
            QCOMPARE(e.lines.at(0).account_code, codes.at(0));
            QCOMPARE(e.lines.at(0).debit, value);
            QCOMPARE(e.lines.at(0).memo, memos.at(0));
            QCOMPARE(e.lines.at(1).account_code, codes.at(1));
            QCOMPARE(e.lines.at(1).credit, value);
            QCOMPARE(e.lines.at(1).memo, memos.at(1));
        }
        QCOMPARE(stored.first().lines.at(0).account_name,
                 codes.at(0) == "5000" ? QStringLiteral("Cost of Goods Sold (Purchases)")
                                       : QStringLiteral("Merchandise Inventory Asset"));
    }

    void stockTakeWithoutDifferencesOrValue()
    {
        save(stockItem("a", "Flour", 10, 10));
        // Created after the save, so it sees only signals from the stock take.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        // A difference of 0.00005 is too small to count as one. The call still succeeds, but
        // writes nothing, queues nothing and sends no change signal.
        QVERIFY(db().commitPhysicalStockTake(kStockTenant, {count("a", 10, 10.00005)}, "", nullptr));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(db().pendingOutboxCount(kStockTenant), 0);

        // One more piece at 0.002 is worth 0.002, which is less than the books can show.
        save(stockItem("cheap", "Sweet", 10, 0.002));
        QVERIFY(db().commitPhysicalStockTake(kStockTenant, {count("cheap", 10, 11)}, "", nullptr));
        QCOMPARE(stockOf("cheap"), 11.0); // valued below a cent: saved, no journal
        QVERIFY(db().getJournalEntries(kStockTenant).isEmpty());
        // An empty sheet is refused, unlike a sheet whose lines show no difference, which
        // succeeds.
        QVERIFY(!db().commitPhysicalStockTake(kStockTenant, {}, "", nullptr));
    }

    void stockTakeRefusesNegativeCountsAndFailsWhole()
    {
        save(stockItem("a", "Flour", 10, 10));
        save(stockItem("b", "Oil", 5, 10));
        QString error;
        // The bad line comes second on purpose: the valid count of "a" before it must not be
        // applied either, so one negative count refuses the whole sheet.
        QVERIFY(
            !db().commitPhysicalStockTake(kStockTenant, {count("a", 10, 4), count("b", 5, -2)}, "", nullptr, &error));
        QVERIFY(error.contains("negative"));
        QCOMPARE(stockOf("a"), 10.0);

        // The journal cannot be written: the counted items go back too.
        failOn("CREATE TRIGGER no_journal BEFORE INSERT ON journal_entries BEGIN SELECT RAISE(ABORT, 'x'); END;");
        QVERIFY(!db().commitPhysicalStockTake(kStockTenant, {count("a", 10, 4), count("b", 5, 3)}, "", nullptr));
        QCOMPARE(stockOf("a"), 10.0);
        QCOMPARE(stockOf("b"), 5.0);
        // The sync entries of the two items must be undone along with their stock, or the outbox
        // would announce a change that never took place.
        QCOMPARE(db().pendingOutboxCount(kStockTenant), 0);
    }

    // A count of an item that keeps its stock per variant moves that variant alone, through the
    // audited adjustment, valued as the books value the item's stock; a line naming no variant of it
    // is refused.
    void stockTakeCountsAVariantOnItsOwn_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("stored");
        QTest::newRow("the variant named") << "v-s" << true;
        QTest::newRow("no variant named") << "" << false;
        QTest::newRow("a variant it does not keep") << "v-xl" << false;
    }
    void stockTakeCountsAVariantOnItsOwn()
    {
        QFETCH(QString, variant);
        QFETCH(bool, stored);
        // The item costs 200 while Small carries a 250 of its own. The two differ so that the
        // journal total shows which one was used.
        InventoryItem shirt = stockItem("shirt", "Shirt", 0, 200);
        shirt.variants = {ProductVariant{"v-s", "Small", "", "", 500, 0, 0, 250, 4},
                          ProductVariant{"v-m", "Medium", "", "", 500, 0, 0, 0, 6}};
        save(shirt);
        StockCountLine line = count("shirt", 4, 1);
        line.variant_id = variant;
        JournalEntry journal;
        QCOMPARE(db().commitPhysicalStockTake(kStockTenant, {line}, "", &journal), stored);
        // Only Small moves, from 4 to 1. Medium keeps its 6, so the item's total becomes 7. In the
        // refused rows all three figures stay at 4, 6 and 10.
        const InventoryItem after = read("shirt");
        QCOMPARE(after.variants.at(0).stock_qty, stored ? 1.0 : 4.0);
        QCOMPARE(after.variants.at(1).stock_qty, 6.0);
        QCOMPARE(after.stock_qty, stored ? 7.0 : 10.0);
        if (!stored) {
            QVERIFY(db().getSecurityAuditLog(kStockTenant, 5).isEmpty());
            return;
        }
        // Three missing at 200 make 600; at 250 they would have made 750.
        QCOMPARE(journal.total_debit, 600.0); // three Small at the item's cost, as the books value its stock
        QStringList events;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog(kStockTenant, 5))
            events << e.event_type + u':' + e.summary;
        // A stock take logs its moves as "Automatic stock move", where a direct adjustStock call
        // logs "Manual stock adjustment". The event is searched for in the list because the stock
        // take adds one of its own beside it.
        QVERIFY2(events.contains("stock_adjust:Automatic stock move on 'Shirt (Small)': -3.00 (from 4.00 to 1.00 pcs)"),
                 qPrintable(events.join('|')));
    }

    // Every stock take and transfer appends an event of its own naming the document and its
    // totals, beside the adjustment of each item it moved.
    void stockDocumentsAppendTheirAuditEvents_data()
    {
        // Totals by row: the take is -2 × 10 + 2 × 5 = -10, the transfer out is 3 × 10 + 2 × 5 =
        // 40 over 5 units, and the transfer in is 2.5 × 10 = 25.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("adjustments");
        QTest::newRow("stock take")
            << "take" << "stock_take" << "Stock take committed: 2 item(s) adjusted, net variance -10.00 (journal JRN-0001)"
            << 2;
        QTest::newRow("transfer out") << "out" << "stock_transfer"
                                      << "Stock transfer TRF-0001 out Main \u2192 Kisumu: 2 line(s), 5.00 unit(s), value 40.00"
                                      << 2;
        QTest::newRow("transfer in") << "in" << "stock_transfer"
                                     << "Stock transfer TRF-0001 in Depot \u2192 Main: 1 line(s), 2.50 unit(s), value 25.00"
                                     << 1;
    }
    void stockDocumentsAppendTheirAuditEvents()
    {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, summary);
        QFETCH(int, adjustments);
        save(stockItem("a", "Flour", 10, 10));
        save(stockItem("b", "Oil", 5, 5));
        if (kind == "take") {
            QVERIFY(db().commitPhysicalStockTake(kStockTenant, {count("a", 10, 8), count("b", 5, 7)}, "", nullptr));
        } else {
            // This local t hides the fixture member of the same name inside the block. db() still
            // reaches the store, as it reads the member.
            StockTransferRecord t;
            t.direction = kind == "in" ? "inbound" : "outbound";
            t.from_branch = kind == "in" ? "Depot" : "Main";
            t.to_branch = kind == "in" ? "Main" : "Kisumu";
            StockTransferItem flour = moved("a", kind == "in" ? 2.5 : 3);
            // The line costs match the items' stored costs, 10 for flour and 5 for oil.
            flour.unit_cost = 10;
            StockTransferItem oil = moved("b", 2);
            oil.unit_cost = 5;
            t.items = kind == "in" ? QList<StockTransferItem>{flour} : QList<StockTransferItem>{flour, oil};
            QVERIFY(db().createStockTransfer(kStockTenant, t));
        }
        QStringList own;
        int adjusted = 0;
        // Splits the log in two: the summaries of the document's own event type, and a count of
        // stock_adjust events. Comparing the summaries as a whole list also catches a document
        // that logs itself twice.
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog(kStockTenant, 20)) {
            if (e.event_type == type)
                own << e.summary;
            adjusted += e.event_type == QLatin1String("stock_adjust");
        }
        QCOMPARE(own, QStringList{summary});
        QCOMPARE(adjusted, adjustments);
    }

    // The stock take's own event is part of it: when it cannot be written nothing is counted.
    void stockTakeFailingInTheAuditLogChangesNothing()
    {
        save(stockItem("a", "Flour", 10, 10));
        // The trigger lets stock_adjust events through and stops only the stock take's own, so the
        // failure comes from the document's event and not from an item's adjustment.
        failOn("CREATE TRIGGER no_take BEFORE INSERT ON security_audit_log WHEN NEW.event_type = 'stock_take' "
               "BEGIN SELECT RAISE(ABORT, 'full'); END;");
        QVERIFY(!db().commitPhysicalStockTake(kStockTenant, {count("a", 10, 4)}, "", nullptr));
        QCOMPARE(stockOf("a"), 10.0);
        QVERIFY(db().getJournalEntries(kStockTenant).isEmpty());
    }

    void transfersAreNumberedAndMoveStockByDirection()
    {
        save(stockItem("a", "Flour", 10));
        save(stockItem("b", "Oil", 1));
        StockTransferRecord out;
        // An empty direction counts as outbound, so stock goes down.
        out.direction = "";
        out.from_branch = "Main";
        out.to_branch = "Kisumu";
        // Four cases in one transfer: "a" drops from 10 to 6, "b" has only 1 of the 3 asked for
        // and stops at 0, "ghost" is not a stored item, and 0.00001 is too little to move
        // anything.
        out.items = {moved("a", 4), moved("b", 3), moved("ghost", 2), moved("a", 0.00001)};
        QVERIFY(db().createStockTransfer(kStockTenant, out));
        // The call fills in the number, id and tenant on the record it was given.
        QCOMPARE(out.transfer_number, QStringLiteral("TRF-0001"));
        QVERIFY(!out.id.isEmpty());
        QCOMPARE(out.tenant_id, kStockTenant);
        QCOMPARE(stockOf("a"), 6.0);
        QCOMPARE(stockOf("b"), 0.0);

        StockTransferRecord in;
        // The direction is matched whatever its case, and this one adds stock: 6 + 2.5 = 8.5.
        in.direction = "INBOUND";
        in.items = {moved("a", 2.5)};
        QVERIFY(db().createStockTransfer(kStockTenant, in));
        QCOMPARE(in.transfer_number, QStringLiteral("TRF-0002"));
        QCOMPARE(stockOf("a"), 8.5);

        const QList<StockTransferRecord> list = db().getStockTransfers(kStockTenant);
        QCOMPARE(list.size(), 2);
        // The list comes back newest first, so the outbound transfer is the last one.
        QCOMPARE(list.first().transfer_number, QStringLiteral("TRF-0002"));
        QCOMPARE(list.last().items.size(), 4); // lines that moved nothing stay in the record
        QCOMPARE(list.last().to_branch, QStringLiteral("Kisumu"));
        QCOMPARE(list.last().status, QStringLiteral("completed"));

        StockTransferRecord third;
        third.items = {moved("a", 1)};
        QVERIFY(db().createStockTransfer(kStockTenant, third));
        QCOMPARE(third.transfer_number, QStringLiteral("TRF-0003"));
        // A transfer without lines is refused and adds nothing to the list, which stays at three.
        StockTransferRecord empty;
        QVERIFY(!db().createStockTransfer(kStockTenant, empty));
        QCOMPARE(db().getStockTransfers(kStockTenant).size(), 3);
    }

    void storedTransferLineWithoutQuantityReadsAsOne()
    {
        // Writes the stored list directly, with a line that has no qty or unit and a record
        // without a direction. Reading must fill these in as 1, "pcs" and "outbound", not as zero
        // or blank.
        QVERIFY(db().setSecret("stock_transfers_t1",
                               R"([{"id":"x","transfer_number":"TRF-0001","items":[{"item_id":"a","name":"Flour"}]}])"));
        const QList<StockTransferRecord> list = db().getStockTransfers(kStockTenant);
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().direction, QStringLiteral("outbound"));
        QCOMPARE(list.first().items.first().qty, 1.0);
        QCOMPARE(list.first().items.first().unit, QStringLiteral("pcs"));
    }

    void transferFailingToStoreItsRecordChangesNothing()
    {
        save(stockItem("a", "Flour", 10));
        // The trigger is tied to the key of the transfer list, so other inserts into secure_kv
        // still work. It catches an INSERT, which fits because the list does not exist before the
        // first transfer.
        failOn("CREATE TRIGGER no_transfer BEFORE INSERT ON secure_kv WHEN NEW.k = 'stock_transfers_t1' "
               "BEGIN SELECT RAISE(ABORT, 'x'); END;");
        StockTransferRecord out;
        out.items = {moved("a", 4)};
        QVERIFY(!db().createStockTransfer(kStockTenant, out));
        QCOMPARE(stockOf("a"), 10.0);
        // The caller's record must stay without id and number after a failure, or it would look
        // like a transfer that was stored.
        QVERIFY(out.id.isEmpty() && out.transfer_number.isEmpty());
        QVERIFY(db().getStockTransfers(kStockTenant).isEmpty());
        QCOMPARE(db().pendingOutboxCount(kStockTenant), 0);
    }

    // A stored list that cannot be read is not an empty one: the transfer is refused and the
    // value is left byte for byte, reported once.
    void transferRefusesAnUnreadableList_data()
    {
        // Two ways to be unreadable: JSON cut off before its end, and valid JSON that is an object
        // where a list is expected.
        QTest::addColumn<QString>("stored");
        QTest::newRow("not json") << R"([{"id":"x","transfer_number":"TRF-0004")";
        QTest::newRow("not an array") << R"({"id":"x"})";
    }
    void transferRefusesAnUnreadableList()
    {
        QFETCH(QString, stored);
        save(stockItem("a", "Flour", 10));
        QVERIFY(db().setSecret("stock_transfers_t1", stored));
        // Reading alone gives an empty list here, the same as when there are no transfers.
        // familyValueUnreadable() is what tells the two apart.
        QVERIFY(db().getStockTransfers(kStockTenant).isEmpty());
        QVERIFY(db().familyValueUnreadable("stock_transfers_", kStockTenant));
        // The second attempt shows that the refusal is repeated while the audit report is not: one
        // family_value_unreadable event is expected after both.
        for (int attempt = 0; attempt < 2; ++attempt) {
            StockTransferRecord out;
            out.items = {moved("a", 4)};
            QString error;
            QVERIFY(!db().createStockTransfer(kStockTenant, out, &error));
            QCOMPARE(error, QStringLiteral("Stored records could not be read (stock_transfers_); nothing was changed."));
            QVERIFY(out.transfer_number.isEmpty());
        }
        // Storing a new list over the damaged one would lose the records in it, so the text must
        // be exactly as it was.
        QCOMPARE(db().getSecret("stock_transfers_t1"), stored);
        QCOMPARE(stockOf("a"), 10.0);
        int reported = 0;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog(kStockTenant, 50))
            reported += e.event_type == QLatin1String("family_value_unreadable") && e.summary.contains("stock_transfers_t1");
        QCOMPARE(reported, 1);
    }

    // The next number is one above both what was issued and what the list holds, however the list
    // was written since.
    void transferNumbersNeverRepeat_data()
    {
        // TRF-0001 and TRF-0002 are issued before the list is replaced. An empty list, or one
        // holding only 0001, still gives 0003 because 2 were issued; a list holding 0007 gives
        // 0008 because 7 is higher.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("next");
        QTest::newRow("list emptied elsewhere") << "[]" << "TRF-0003";
        QTest::newRow("list shortened elsewhere")
            << R"([{"id":"x","transfer_number":"TRF-0001","items":[]}])" << "TRF-0003";
        QTest::newRow("list holds a higher number")
            << R"([{"id":"x","transfer_number":"TRF-0007","items":[]}])" << "TRF-0008";
    }
    void transferNumbersNeverRepeat()
    {
        QFETCH(QString, written);
        QFETCH(QString, next);
        save(stockItem("a", "Flour", 10));
        for (int i = 0; i < 2; ++i) {
            StockTransferRecord t;
            t.items = {moved("a", 1)};
            QVERIFY(db().createStockTransfer(kStockTenant, t));
        }
        // Replaces the list without going through createStockTransfer, so the count of issued
        // numbers has to be kept somewhere other than in the list.
        QVERIFY(db().setSecret("stock_transfers_t1", written));
        StockTransferRecord t;
        t.items = {moved("a", 1)};
        QVERIFY(db().createStockTransfer(kStockTenant, t));
        QCOMPARE(t.transfer_number, next);
        QCOMPARE(db().getStockTransfers(kStockTenant).first().transfer_number, next);
    }

    // Each side of a conversion is an audited stock change of its own.
    void breakBulkAppendsAnAdjustEventPerSide()
    {
        InventoryItem sack = stockItem("sack", "Sugar 50kg", 3, 250);
        sack.unit = "sack";
        save(sack);
        save(stockItem("kilo", "Sugar 1kg", 40, 4.5));
        QVERIFY(db().breakBulkInventoryUnit(kStockTenant, "sack", "kilo", 2, 50, nullptr));
        QStringList events;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog(kStockTenant, 50))
            if (e.event_type == QLatin1String("stock_adjust"))
                events << e.severity + u':' + e.summary;
        // Sorting makes the check independent of the order in which the two sides are logged:
        // "info:" for the kilos gained comes before "warning:" for the sacks taken.
        events.sort();
        QCOMPARE(events.size(), 2);
        QVERIFY2(events[0].startsWith("info:") && events[0].contains("Sugar 1kg"), qPrintable(events.join('|')));
        QVERIFY2(events[1].startsWith("warning:") && events[1].contains("Sugar 50kg"), qPrintable(events.join('|')));
        // The 40 kilos in stock are worth 180 at 4.5 and two sacks bring 500, so 680 is spread
        // over 40 + 100 = 140 kilos, about 4.857 each.
        QVERIFY(qAbs(read("kilo").cost_price - 680.0 / 140.0) < 0.0001);
    }

    void breakBulkMovesStockAtTheWeightedCost()
    {
        InventoryItem sack = stockItem("sack", "Rice 50kg sack", 3, 60);
        sack.unit = "sack";
        InventoryItem kilo = stockItem("kilo", "Rice 1kg", 20, 1.00);
        kilo.unit = "kg";
        save(sack);
        save(kilo);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        QString summary;
        // Two sacks at 60 bring 120 and 100 kilos. With the 20 kilos at 1.00 that makes 140 over
        // 120 kilos, or 1.1667 each. The unit names in the summary come from the items.
        QVERIFY(db().breakBulkInventoryUnit(kStockTenant, "sack", "kilo", 2, 50, &summary));
        QCOMPARE(stockOf("sack"), 1.0);
        const InventoryItem unit = read("kilo");
        QCOMPARE(unit.stock_qty, 120.0);
        QVERIFY(qAbs(unit.cost_price - 1.1667) < 0.0001);
        QCOMPARE(summary, QStringLiteral("Converted 2.00 sack of 'Rice 50kg sack' into +100.00 kg of 'Rice 1kg'."));
        QCOMPARE(committed.last().first().toString(), QStringLiteral("Break-bulk stock converted"));
    }

    // Refused are an item converted into itself, a quantity of zero, an unknown target, and more
    // bulk units than are in stock. None of them may add to the kilos.
    void breakBulkRefusals()
    {
        save(stockItem("sack", "Sack", 1, 60));
        save(stockItem("kilo", "Kilo", 0));
        QVERIFY(!db().breakBulkInventoryUnit(kStockTenant, "sack", "sack", 1, 50, nullptr));
        QVERIFY(!db().breakBulkInventoryUnit(kStockTenant, "sack", "kilo", 0, 50, nullptr));
        QVERIFY(!db().breakBulkInventoryUnit(kStockTenant, "sack", "ghost", 1, 50, nullptr));
        QVERIFY(!db().breakBulkInventoryUnit(kStockTenant, "sack", "kilo", 2, 50, nullptr)); // only one sack
        QCOMPARE(stockOf("kilo"), 0.0);

        // An item whose stock is not tracked has no stock to run short of, so the conversion goes
        // ahead from 0. The bag stays at 0 while the kilos gain 2 × 10 = 20.
        InventoryItem untracked = stockItem("bag", "Bag", 0, 0);
        untracked.track_inventory = false;
        save(untracked);
        QVERIFY(db().breakBulkInventoryUnit(kStockTenant, "bag", "kilo", 2, 10, nullptr));
        QCOMPARE(stockOf("bag"), 0.0);
        QCOMPARE(stockOf("kilo"), 20.0);
    }

    void breakBulkFailingOnTheUnitItemLeavesTheBulkItem()
    {
        save(stockItem("sack", "Sack", 3, 60));
        save(stockItem("kilo", "Kilo", 20, 1));
        // Only updates of "kilo" are aborted, so the write to "sack" is free to succeed and has to
        // be undone with the rest. The trigger is planted after both items are saved.
        failOn("CREATE TRIGGER no_unit BEFORE UPDATE ON inventory_items WHEN NEW.id = 'kilo' "
               "BEGIN SELECT RAISE(ABORT, 'x'); END;");
        QVERIFY(!db().breakBulkInventoryUnit(kStockTenant, "sack", "kilo", 2, 50, nullptr));
        QCOMPARE(stockOf("sack"), 3.0);
        QCOMPARE(stockOf("kilo"), 20.0);
        QCOMPARE(db().pendingOutboxCount(kStockTenant), 0);
    }
};

// The class has Q_OBJECT but is declared in a .cpp file, so the moc output must be included after
// it, as the next line does, for its meta-object to be built.
ZUVENIKA_TEST_GUILESS_MAIN(TstStock)
#include "tst_stock.moc"
