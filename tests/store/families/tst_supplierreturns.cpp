// Supplier purchase returns: the price of the goods, the offset against the supplier's open bills
// (newest first) or the refund, the debit note's journal, and what the books show afterwards: the
// offset is settled without money, so no money account moves for it.
#include "StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/JournalEntry.h"
#include "store/outbox/SyncOutboxEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace zuvenika;
using namespace zuvenika::test;

// Records supplier returns in a store for tenant t1 and checks each trace they leave: the stock,
// the bills, the journal, the outbox and the account balances. A test usually saves the item
// "oil", adds bills if it needs them, builds a request with returnOf and passes it to
// recordSupplierPurchaseReturn, which fills in the number, cost, total and journal number on that
// same object. checkBooks then recomputes the chart of accounts and compares it with the stock on
// hand. A fresh fixture for each test and data row keeps return numbers and balances predictable.
class TstSupplierReturns : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // The cost sets the price of a return, and stock times cost is what the inventory account has
    // to equal in checkBooks.
    void saveItem(const QString& id, double stock, double price, double cost)
    {
        InventoryItem item = makeItem("t1", id, "Cooking Oil", stock, price, cost);
        item.sku = "OIL-5L";
        item.unit = "jerrycan";
        QVERIFY(db().upsertInventoryItem(item, false));
    }
    // A goods bill as a delivery leaves it: booked to inventory and owed on payables until paid.
    void saveBill(const QString& id, const QString& date, double total, double paid, const QString& vendorName = "Bidco",
                  const QString& vendorId = "v1")
    {
        ExpenseBill b;
        b.id = id;
        b.tenant_id = "t1";
        b.record_type = "bill";
        b.vendor_id = vendorId;
        b.vendor_name = vendorName;
        b.expense_account_code = "1200";
        b.paid_from_account_code = "2000";
        b.status = paid > 0 ? "partial" : "unpaid";
        b.subtotal = total;
        b.total_amount = total;
        b.amount_paid = paid;
        b.expense_date = date;
        b.notes = "Delivery";
        QVERIFY(db().upsertExpenseBill(b, true));
    }
    // Reads the bill from the store again on each call, so checks made after a return see what was
    // saved and not an older copy.
    ExpenseBill bill(const QString& id)
    {
        ExpenseBill b;
        db().findExpenseBill("t1", id, &b);
        return b;
    }
    // Leaves number, cost, total, item name and unit unset; the tests check that recording fills
    // them in.
    SupplierPurchaseReturn returnOf(double qty, const QString& mode = "ap_credit_offset")
    {
        SupplierPurchaseReturn r;
        r.vendor_id = "v1";
        r.vendor_name = "Bidco";
        r.item_id = "oil";
        r.qty_returned = qty;
        r.settlement_mode = mode;
        r.reason = "Leaking";
        return r;
    }
    // Picks the entry with the highest id, because a bill can be queued more than once and the
    // order of the list is not relied on. If the bill was never queued the object is empty, and a
    // number read from it is 0.
    QJsonObject lastPayloadOf(const QString& billId)
    {
        qint64 lastId = 0;
        QJsonObject last;
        for (const SyncOutboxEntry& e : db().getOutboxEntries("t1", false))
            if (e.entity_type == "expense_bill" && e.entity_id == billId && e.id > lastId) {
                lastId = e.id;
                last = QJsonDocument::fromJson(e.payload.toUtf8()).object();
            }
        return last;
    }
    // Takes pairs such as "2000=3500 3000=0", split at single spaces and then at the equals sign.
    // Whatever is passed, account 1200 must also equal the value of the stock and the trial
    // balance must balance, so each call checks the books as a whole.
    void checkBooks(const QString& expected)
    {
        TrialBalanceCheck check;
        const QList<LedgerAccount> accounts = db().computeChartOfAccountsWithBalances("t1", &check);
        QCOMPARE(balanceOf(accounts, "1200"), stockValue(db()));
        for (const QString& pair : expected.split(' ')) {
            const QStringList kv = pair.split('=');
            // Balances are sums of doubles, so they are compared within a millionth and not for
            // equality.
            QVERIFY2(qAbs(balanceOf(accounts, kv[0]) - kv[1].toDouble()) < 1e-6,
                     qPrintable(kv[0] + " is " + QString::number(balanceOf(accounts, kv[0]))));
        }
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference)));
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        // The default accounts have to exist before the tests can look up balances by code.
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
    }
    void cleanup() { t.reset(); }

    // Ten units at 250 against a newer bill with 1,000 open and an older one with 5,000 open.
    void offsetAgainstOpenBillsNewestFirst()
    {
        saveItem("oil", 24, 400, 250);
        saveBill("older", "2026-03-01", 5000, 0);
        saveBill("newer", "2026-03-10", 1000, 0);
        // The bills add up to 6,000 and so does the stock, 24 * 250, so payables carry all of it
        // and account 3000 stays at 0.
        checkBooks("2000=6000 1000=0 3000=0");

        // Ten units at 250 make 2,500. The newer bill takes its full 1,000 and is paid; the other
        // 1,500 goes to the older one, which stays partial with 3,500 open.
        SupplierPurchaseReturn r = returnOf(10);
        QString error;
        QVERIFY2(db().recordSupplierPurchaseReturn("", r, &error), qPrintable(error));
        QCOMPARE(r.return_number, QStringLiteral("PRN-0001"));
        QCOMPARE(r.unit_cost, 250.0);
        QCOMPARE(r.total_return_amount, 2500.0);
        QCOMPARE(r.item_name, QStringLiteral("Cooking Oil"));
        QCOMPARE(r.unit, QStringLiteral("jerrycan"));
        QCOMPARE(stored(db(), "oil").stock_qty, 14.0);

        const ExpenseBill newer = bill("newer");
        QCOMPARE(newer.status, QStringLiteral("paid"));
        QCOMPARE(newer.amount_paid, 1000.0);
        // The offset raises amount_paid and credit_offset by the same amount. The second field is
        // what tells goods sent back from money paid.
        QCOMPARE(newer.credit_offset, 1000.0);
        QVERIFY(newer.notes.endsWith(" [Credit Offset PRN-0001: -1000.00]"));
        const ExpenseBill older = bill("older");
        QCOMPARE(older.status, QStringLiteral("partial"));
        QCOMPARE(older.amount_paid, 1500.0);
        QCOMPARE(older.credit_offset, 1500.0);
        QVERIFY(older.notes.endsWith(" [Credit Offset PRN-0001: -1500.00]"));

        const JournalEntry e = journalNumbered(db(), r.journal_number);
        QCOMPARE(e.lines.size(), 2);
        // The debit lowers what is owed to the supplier and the credit takes the goods off
        // inventory, both for the full 2,500. There is one journal for the return, not one for
        // each bill.
        QCOMPARE(e.lines[0].account_code, QStringLiteral("2000"));
        QCOMPARE(e.lines[0].account_name, QStringLiteral("Accounts Payable (Supplier Debit Note)"));
        QCOMPARE(e.lines[0].debit, 2500.0);
        QCOMPARE(e.lines[1].account_code, QStringLiteral("1200"));
        QCOMPARE(e.lines[1].credit, 2500.0);
        QCOMPARE(e.memo, QStringLiteral("Supplier Purchase Return PRN-0001 to Bidco (10.00 jerrycan Cooking Oil)"));
        QCOMPARE(eventsOf(db(), "stock_adjust"), 1);
        QCOMPARE(eventsOf(db(), "supplier_purchase_return"), 1);

        // The offsets travel with the bills, so another desktop does not read them as money paid.
        QCOMPARE(lastPayloadOf("newer").value("credit_offset").toDouble(), 1000.0);
        QCOMPARE(lastPayloadOf("older").value("credit_offset").toDouble(), 1500.0);

        // Payables fall from 6,000 to 3,500, and the 14 units left at 250 are also worth 3,500.
        // The three money accounts stay at 0 although amount_paid rose on both bills.
        checkBooks("1000=0 1010=0 1020=0 2000=3500 1200=3500 3000=0");
        // Pays the rest of the older bill with real money. No account is given, so M-Pesa leads to
        // 1020, which drops by 3,500 and not by the bill's full 5,000. The earlier offset must
        // stay at 1,500, or part of it would count as money.
        QVERIFY(db().recordBillPayment("t1", "older", 3500, "M-Pesa", QString()));
        QCOMPARE(bill("older").credit_offset, 1500.0);
        checkBooks("1000=0 1020=-3500 2000=0");
    }

    // Each row returns 10 units at 250, so 2,500 is to be settled. The columns status, paidAfter
    // and offset describe the bill afterwards and are not read when billTotal is 0. The debit is
    // the account that takes the 2,500.
    void settlement_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("billTotal"); // 0: no bill
        QTest::addColumn<double>("billPaid");
        QTest::addColumn<QString>("billVendor");
        QTest::addColumn<QString>("billVendorId");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("paidAfter");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QString>("debit");
        // With nothing to offset, payables are still debited, which leaves the supplier owing the
        // amount.
        QTest::newRow("no open bill") << "ap_credit_offset" << 0.0 << 0.0 << "" << "" << "" << 0.0 << 0.0 << "2000";
        QTest::newRow("open by 0.004 is skipped")
            << "ap_credit_offset" << 1000.0 << 999.996 << "Bidco" << "v1" << "partial" << 999.996 << 0.0 << "2000";
        // The offset covers 2,500 of 2,500.009. What is left is under a cent, so the bill is
        // closed and amount_paid is raised to the full total, while credit_offset keeps the 2,500
        // that was really returned.
        QTest::newRow("0.009 left counts as paid")
            << "ap_credit_offset" << 2500.009 << 0.0 << "Bidco" << "v1" << "paid" << 2500.009 << 2500.0 << "2000";
        // The vendor id differs from the one on the return, so it is the name, compared without
        // regard to case, that finds the bill. 3,000 less 2,500 leaves it partial.
        QTest::newRow("name in another letter case") << "ap_credit_offset" << 3000.0 << 0.0 << "BIDCO" << "other"
                                                     << "partial" << 2500.0 << 2500.0 << "2000";
        // Neither the id nor the name matches, so the bill stays as it was.
        QTest::newRow("another supplier's bill") << "ap_credit_offset" << 3000.0 << 0.0 << "Kapa" << "v2" << "unpaid"
                                                 << 0.0 << 0.0 << "2000";
        QTest::newRow("cash refund leaves the bills")
            << "cash_refund" << 3000.0 << 0.0 << "Bidco" << "v1" << "unpaid" << 0.0 << 0.0 << "1010";
    }
    void settlement()
    {
        QFETCH(QString, mode);
        QFETCH(double, billTotal);
        QFETCH(double, billPaid);
        QFETCH(QString, billVendor);
        QFETCH(QString, billVendorId);
        QFETCH(QString, status);
        QFETCH(double, paidAfter);
        QFETCH(double, offset);
        QFETCH(QString, debit);
        saveItem("oil", 24, 400, 250);
        if (billTotal > 0)
            saveBill("b1", "2026-03-10", billTotal, billPaid, billVendor, billVendorId);
        SupplierPurchaseReturn r = returnOf(10, mode);
        QVERIFY(db().recordSupplierPurchaseReturn("t1", r, nullptr));
        if (billTotal > 0) {
            QCOMPARE(bill("b1").status, status);
            QCOMPARE(bill("b1").amount_paid, paidAfter);
            QCOMPARE(bill("b1").credit_offset, offset);
        }
        const JournalEntry e = journalNumbered(db(), r.journal_number);
        // value(0) gives an empty line if the journal has none, so a missing journal fails the
        // comparison and does not stop the program on a bad index.
        QCOMPARE(e.lines.value(0).account_code, debit);
        QCOMPARE(e.lines.value(0).debit, 2500.0);
        TrialBalanceCheck check;
        db().computeChartOfAccountsWithBalances("t1", &check);
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference)));
    }

    // A refund brings money in and takes the goods off inventory once.
    void cashRefundInTheBooks()
    {
        saveItem("oil", 24, 400, 250);
        SupplierPurchaseReturn r = returnOf(4, "cash_refund");
        QVERIFY(db().recordSupplierPurchaseReturn("t1", r, nullptr));
        // Four units at 250 bring 1,000 into account 1010 and leave 20 units worth 5,000. No bill
        // stands behind the opening stock, so its 6,000 sits on account 3000, and the refund does
        // not change that.
        checkBooks("1010=1000 1200=5000 3000=6000");
    }

    // More returned than one bill still owes: the rest is owed back by the supplier.
    void aReturnAboveTheOpenBill()
    {
        saveItem("oil", 24, 400, 250);
        saveBill("b1", "2026-03-10", 3000, 0);
        // Leaves 2,000 of the bill open and takes 1,000 out of account 1000.
        QVERIFY(db().recordBillPayment("t1", "b1", 1000, "Cash", "1000"));
        SupplierPurchaseReturn r = returnOf(16);
        QVERIFY(db().recordSupplierPurchaseReturn("t1", r, nullptr));
        QCOMPARE(r.total_return_amount, 4000.0);
        QCOMPARE(bill("b1").status, QStringLiteral("paid"));
        QCOMPARE(bill("b1").credit_offset, 2000.0);
        // The return is worth 16 * 250 = 4,000, but the bill can take only 2,000 of it. Payables
        // end at 3,000 - 1,000 - 4,000 = -2,000, a balance in the shop's favour.
        checkBooks("1000=-1000 2000=-2000");
    }

    // Without a cost the goods are priced at 70% of the selling price, so 100 gives 70, the same
    // share the reorder forecast uses.
    void retailFallback()
    {
        saveItem("oil", 5, 100, 0);
        SupplierPurchaseReturn r = returnOf(1);
        QVERIFY(db().recordSupplierPurchaseReturn("t1", r, nullptr));
        QCOMPARE(r.unit_cost, 70.0);
    }

    // Each row breaks one condition and expects its own message; storedList is empty where the
    // saved list of returns plays no part.
    void refusals_data()
    {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("storedList");
        QTest::addColumn<QString>("message");
        const QString enter = "Select a supplier, product, and return quantity greater than zero.";
        QTest::newRow("no supplier") << "  " << "oil" << 1.0 << "" << enter;
        QTest::newRow("no quantity") << "Bidco" << "oil" << 0.0 << "" << enter;
        QTest::newRow("unknown item") << "Bidco" << "nope" << 1.0 << "" << "Selected product not found.";
        QTest::newRow("3 of 2 on hand") << "Bidco" << "oil" << 3.0 << ""
                                        << "Return quantity exceeds current stock on hand.";
        QTest::newRow("kept by variant") << "Bidco" << "shirt" << 1.0 << ""
                                         << "Choose which variant of 'Shirt' to adjust.";
        // Valid JSON, but an object where a list is expected. The return is refused and the stored
        // text is kept, because writing a new list would destroy whatever was there.
        QTest::newRow("unreadable list") << "Bidco" << "oil" << 1.0 << "{\"a\":1}"
                                         << "Stored records could not be read (supplier_purchase_returns_); nothing "
                                            "was changed.";
    }
    // After the refusal, both items, the bill, the journal, the stored list and the event count
    // must be as they were. The bill is open and belongs to the supplier, so an offset made too
    // early would show on it.
    void refusals()
    {
        QFETCH(QString, vendor);
        QFETCH(QString, itemId);
        QFETCH(double, qty);
        QFETCH(QString, storedList);
        QFETCH(QString, message);
        saveItem("oil", 2, 400, 250);
        QVERIFY(saveVariantItem(db(), "shirt"));
        saveBill("b1", "2026-03-10", 1000, 0);
        if (!storedList.isEmpty())
            QVERIFY(db().setSecret("supplier_purchase_returns_t1", storedList));
        SupplierPurchaseReturn r = returnOf(qty);
        r.vendor_name = vendor;
        r.item_id = itemId;
        QString error;
        QVERIFY(!db().recordSupplierPurchaseReturn("t1", r, &error));
        QCOMPARE(error, message);
        QCOMPARE(stored(db(), "oil").stock_qty, 2.0);
        QCOMPARE(stored(db(), "shirt").stock_qty, 4.0);
        QCOMPARE(bill("b1").amount_paid, 0.0);
        QVERIFY(db().getJournalEntries("t1").isEmpty());
        QCOMPARE(db().getSecret("supplier_purchase_returns_t1"), storedList);
        QCOMPARE(eventsOf(db(), "supplier_purchase_return"), 0);
    }

    // The stock, the bills and the journal commit together or not at all.
    void aJournalThatFailsChangesNothing()
    {
        saveItem("oil", 24, 400, 250);
        saveBill("b1", "2026-03-10", 5000, 0);
        // Broken only after the item and the bill are saved, so the set-up succeeds and the
        // failure comes while the return is being recorded.
        QVERIFY(breakTable(t->dbPath(), "journal_entries"));
        SupplierPurchaseReturn r = returnOf(10);
        QString error;
        QVERIFY(!db().recordSupplierPurchaseReturn("t1", r, &error));
        QCOMPARE(error, QStringLiteral("Could not save the journal; nothing was changed."));
        QCOMPARE(stored(db(), "oil").stock_qty, 24.0);
        QCOMPARE(bill("b1").amount_paid, 0.0);
        QCOMPARE(bill("b1").credit_offset, 0.0);
        // The note is checked as well, because an offset also appends its text there.
        QCOMPARE(bill("b1").notes, QStringLiteral("Delivery"));
        QVERIFY(db().getSupplierPurchaseReturns("t1").empty());
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
    }

    // Quality control appends rejected goods to the same list with the same numbers.
    void numbersCountTheReturnsQualityControlAppended()
    {
        saveItem("oil", 24, 400, 250);
        // The list is kept as JSON under a key for the tenant. These entries run from PRN-0006
        // down to PRN-0001 and hold only an id, a number and a reason, yet they must still be read
        // and counted.
        QJsonArray appended;
        for (int i = 6; i >= 1; --i)
            appended.append(QJsonObject{{"id", QString("qc-%1").arg(i)},
                                        {"return_number", QString("PRN-%1").arg(i, 4, 10, QChar('0'))},
                                        {"reason", "Failed inspection"}});
        QVERIFY(db().setSecret("supplier_purchase_returns_t1", QJsonDocument(appended).toJson(QJsonDocument::Compact)));
        SupplierPurchaseReturn r = returnOf(1);
        QVERIFY(db().recordSupplierPurchaseReturn("t1", r, nullptr));
        // Six returns are already stored, so the next number is 7. Starting again at 1 would
        // repeat a number that quality control has given out.
        QCOMPARE(r.return_number, QStringLiteral("PRN-0007"));
        QCOMPARE(db().getSupplierPurchaseReturns("t1").size(), std::size_t(7));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSupplierReturns)
#include "tst_supplierreturns.moc"
