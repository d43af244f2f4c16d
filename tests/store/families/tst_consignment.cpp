// Consignment loadouts: dispatch out to a van or in from a supplier, and the evening's
// reconciliation with its receipt, shortage warning or supplier bill.
#include "LedgerBalances.h"
#include "StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/stock/ConsignmentLoadout.h"
#include "store/ledger/ExpenseBill.h"
#include "store/sales/PosCartItem.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Drives consignment loadouts through the store's own calls and reads the outcome back from stock,
// documents, bills, audit events and account balances. init() opens tenant t1 with 150 packets of
// milk at a cost of 40, and each test or data row gets a store of its own. A helper dispatches a
// loadout, which moves the stock at once, and the struct it returns carries the id that the later
// reconcile call needs. Reconciling settles a loadout once: outward goods end in a receipt for
// what was sold, inward goods in an unpaid bill for what was kept.
class TstConsignment : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Dispatches milk for one party and returns the struct as the store filled it in: the number,
    // status, item name and unit that the tests check are not set here. Milk must already be in
    // stock, which init() sees to.
    ConsignmentLoadout dispatched(const QString& direction, double qty, double price)
    {
        ConsignmentLoadout l;
        l.direction = direction;
        l.party_name = "Otieno";
        l.party_phone = "0712000111";
        l.item_id = "milk";
        l.loaded_qty = qty;
        l.unit_price = price;
        QString error;
        // QVERIFY2 leaves its function with a bare return when it fails, which a function
        // returning a loadout cannot contain. The lambda gives it a void function to leave; the
        // helper itself then goes on and returns the struct.
        [&] { QVERIFY2(db().dispatchConsignmentLoadout("", l, &error), qPrintable(error)); }();
        return l;
    }

    // 20 bars of soap left by a supplier at the price with a shop that stocks 10 at 30.
    ConsignmentLoadout soapLeftBySupplier(double price)
    {
        // Saved here and not in init(), so that the tests on milk have no second item in their
        // stock or balances. The figures are 10 bars in stock, a selling price of 50 and a cost of
        // 30.
        [&] { QVERIFY(db().upsertInventoryItem(makeItem("t1", "soap", "Bar Soap", 10, 50, 30), false)); }();
        ConsignmentLoadout l;
        l.direction = "inward_supplier";
        l.party_name = "Bidco Distributors";
        l.item_id = "soap";
        l.loaded_qty = 20;
        // This is the supplier's price a bar, apart from the shop's own cost of 30. Settlement
        // bills it and weights it into the item's cost.
        l.unit_price = price;
        QString error;
        [&] { QVERIFY2(db().dispatchConsignmentLoadout("", l, &error), qPrintable(error)); }();
        return l;
    }

private slots:
    // Qt Test runs this before each data row as well as before each plain test, so stock starts at
    // 150 and numbering at CSG-0001 every time. The due date of a supplier's bill is counted from
    // the day given here.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        InventoryItem milk = makeItem("t1", "milk", "Fresh Milk", 150, 60, 40);
        // The loadout takes its unit from the item, and the note on the supplier's bill prints it,
        // so the unit has to be set before the item is saved.
        milk.unit = "packet";
        QVERIFY(db().upsertInventoryItem(milk, false));
    }
    void cleanup() { t.reset(); }

    // Each row starts with 100 loaded at 50 and 50 left in the shop. Sold is 100 less the returned
    // quantity, held between 0 and 100; shortage is sold x 50 less the cash, not below 0; stock
    // ends at 50 plus what came back. First row: 70 sold, 3,500 expected, 300 short, 50 + 30 = 80
    // in stock.
    void outwardReconciliation_data()
    {
        QTest::addColumn<double>("returned");
        QTest::addColumn<double>("remitted");
        QTest::addColumn<double>("sold");
        QTest::addColumn<double>("shortage");
        QTest::addColumn<double>("stockAfter");
        QTest::newRow("30 back, 3,200 handed over") << 30.0 << 3200.0 << 70.0 << 300.0 << 80.0;
        // Held to the load, the return leaves 0 sold and 50 + 100 = 150 in stock, not 170.
        QTest::newRow("120 back counts as the 100 loaded") << 120.0 << 0.0 << 0.0 << 0.0 << 150.0;
        // With the return raised to 0, all 100 are sold: 100 x 50 = 5,000 is expected and handed
        // over, and the stock stays at 50.
        QTest::newRow("-5 back counts as none") << -5.0 << 5000.0 << 100.0 << 0.0 << 50.0;
        // 4,000 against 70 x 50 = 3,500 leaves 500 too much, which must show as a shortage of 0
        // and not of -500.
        QTest::newRow("more handed over than expected") << 30.0 << 4000.0 << 70.0 << 0.0 << 80.0;
    }
    void outwardReconciliation()
    {
        QFETCH(double, returned);
        QFETCH(double, remitted);
        QFETCH(double, sold);
        QFETCH(double, shortage);
        QFETCH(double, stockAfter);
        const ConsignmentLoadout l = dispatched("outward_agent", 100, 50);
        QCOMPARE(l.consignment_number, QStringLiteral("CSG-0001"));
        QCOMPARE(l.status, QStringLiteral("dispatched"));
        QCOMPARE(l.item_name, QStringLiteral("Fresh Milk"));
        QCOMPARE(l.unit, QStringLiteral("packet"));
        // The goods leave the stock when they are dispatched, not when they are settled: 150 - 100
        // = 50.
        QCOMPARE(stored(db(), "milk").stock_qty, 50.0);

        FinancialDocument receipt;
        QVERIFY(db().reconcileConsignmentLoadout("t1", l.id, returned, remitted, "", &receipt));
        // The store holds one loadout, so the first in the list is this one. It is read again
        // because l still shows the state at dispatch; the reconcile call was given its id alone.
        const ConsignmentLoadout r = db().getConsignmentLoadouts("t1").front();
        QCOMPARE(r.status, QStringLiteral("reconciled"));
        QVERIFY(!r.reconciled_at.isEmpty());
        QCOMPARE(r.sold_qty, sold);
        // The stored return is the corrected quantity and not the one passed in: 100 for the row
        // with 120, 0 for the row with -5.
        QCOMPARE(r.returned_qty, 100 - sold);
        QCOMPARE(r.shortage_amount, shortage);
        QCOMPARE(stored(db(), "milk").stock_qty, stockAfter);
        // Of the four rows the first alone is short, so it expects one event and the others none.
        QCOMPARE(eventsOf(db(), "van_shortage"), shortage > 0.01 ? 1 : 0);
        if (sold > 0) {
            QCOMPARE(receipt.doc_type, QStringLiteral("receipt"));
            QCOMPARE(receipt.status, QStringLiteral("paid"));
            // The receipt is for the goods sold, not for the cash handed over: 70 x 50 = 3,500 in
            // the first row although 3,200 came in.
            QCOMPARE(receipt.grand_total, sold * 50);
            QCOMPARE(receipt.payment_method, QStringLiteral("Cash"));
            QCOMPARE(receipt.customer_name, QStringLiteral("Route / Van Sales — Otieno"));
            QCOMPARE(receipt.line_items.value(0).quantity, sold);
            QCOMPARE(receipt.line_items.value(0).tax_rate, 0.0);
            QCOMPARE(r.settlement_doc_number, receipt.doc_number);
            QVERIFY(db().findDocument("t1", receipt.id, nullptr));
        } else {
            // With nothing sold there is nothing to receipt, so the out document stays blank and
            // the loadout names no settlement document.
            QVERIFY(receipt.id.isEmpty());
            QVERIFY(r.settlement_doc_number.isEmpty());
        }
        // Once settled, never again.
        QVERIFY(!db().reconcileConsignmentLoadout("t1", l.id, 0, 0, "Cash", nullptr));
        // The refused call reported 0 returned and 0 handed over. The unchanged stock and the
        // receipt count show that no part of it was carried out.
        QCOMPARE(stored(db(), "milk").stock_qty, stockAfter);
        QCOMPARE(db().getDocuments("t1", "receipt").size(), sold > 0 ? 1 : 0);
    }

    // Uses the first row's figures again to fix the wording and the two decimals of the amounts.
    // How many such events there are is checked in outwardReconciliation().
    void shortageWarningWords()
    {
        const ConsignmentLoadout l = dispatched("outward_agent", 100, 50);
        QVERIFY(db().reconcileConsignmentLoadout("t1", l.id, 30, 3200, "Cash", nullptr));
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog("t1", 100))
            if (e.event_type == "van_shortage") {
                QCOMPARE(e.severity, QStringLiteral("warning"));
                QCOMPARE(e.summary, QStringLiteral("CSG-0001 (Otieno) remitted KES 3200.00 vs expected KES 3500.00 — "
                                                   "Shortage: KES 300.00"));
            }
    }

    // Inward goods join the stock at dispatch, 150 + 40 = 190, and 10 sent back leave 180. The 30
    // kept are billed at 120 each, 3,600, and the bill stays unpaid.
    void inwardSettlementBillsTheSupplier()
    {
        const ConsignmentLoadout l = dispatched("inward_supplier", 40, 120);
        QCOMPARE(stored(db(), "milk").stock_qty, 190.0);
        QVERIFY(db().reconcileConsignmentLoadout("t1", l.id, 10, 0, "Cash", nullptr));
        QCOMPARE(stored(db(), "milk").stock_qty, 180.0);
        const QList<ExpenseBill> bills = db().getExpensesAndBills("t1", "bill");
        QCOMPARE(bills.size(), 1);
        QCOMPARE(bills[0].status, QStringLiteral("unpaid"));
        QCOMPARE(bills[0].total_amount, 3600.0);
        QCOMPARE(bills[0].amount_paid, 0.0);
        QCOMPARE(bills[0].expense_account_code, QStringLiteral("1200"));
        QCOMPARE(bills[0].vendor_name, QStringLiteral("Otieno"));
        // Fourteen days after the 15 March that init() sets.
        QCOMPARE(bills[0].due_date, QStringLiteral("2026-03-29"));
        QCOMPARE(bills[0].notes, QStringLiteral("Supplier Consignment Settlement CSG-0001 (30 packet kept)"));
        const ConsignmentLoadout r = db().getConsignmentLoadouts("t1").front();
        // The same field that holds the receipt number of an outward loadout holds the bill's
        // reference here.
        QCOMPARE(r.settlement_doc_number, bills[0].ref_number);
        QCOMPARE(r.shortage_amount, 0.0);
        QCOMPARE(eventsOf(db(), "van_shortage"), 0);
    }

    // A supplier leaves 20 bars of soap at 30 with a shop that stocks 10 at 30; the till sells 15
    // of them, 5 go back, and the 15 kept are settled: bought then, at the price paid. By hand:
    // cost of goods 15 x 30 = 450, once (the till's); the bill of 450 owed (2000) is stock bought
    // (1200), so 1200 is the 10 bars left at 30 = 300, as the stock valuation says, and equity
    // (3000) stays the opening stock of 300.
    void inwardGoodsAreBoughtWhenSettled()
    {
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        const ConsignmentLoadout l = soapLeftBySupplier(30);
        QString error;
        std::vector<PosCartItem> cart(1);
        // Read after the dispatch, when 10 + 20 = 30 bars are on hand, so that the cart carries
        // the stored item at its present stock.
        QVERIFY(db().findInventoryItem("t1", "soap", &cart[0].item));
        cart[0].qty = 15;
        FinancialDocument sale;
        sale.tenant_id = "t1";
        sale.payment_method = "Cash";
        // 15 bars at 50 make 750 of sales (4000); with the 120 on 2100 the till takes 870 in cash
        // (1000).
        QVERIFY2(db().completePosSale(sale, cart, &error), qPrintable(error));
        QVERIFY(db().reconcileConsignmentLoadout("t1", l.id, 5, 0, "Cash", nullptr));

        // 30 on hand less 15 sold less 5 sent back leaves 10.
        QCOMPARE(stored(db(), "soap").stock_qty, 10.0);
        QCOMPARE(stored(db(), "soap").cost_price, 30.0);
        const QList<ExpenseBill> bills = db().getExpensesAndBills("t1", "bill");
        QCOMPARE(bills.size(), 1);
        QCOMPARE(bills[0].total_amount, 450.0);
        QCOMPARE(bills[0].expense_account_code, QStringLiteral("1200"));
        // The milk of init() stands beside: 150 at 40 = 6,000 more stock and equity.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1000=870.00 1200=6300.00 2000=450.00 2100=120.00 "
                                                             "3000=6300.00 4000=750.00 5000=450.00"));
    }

    // The price paid weighted into the cost: 15 kept at 24 with 10 of the shop's own at 30 beside
    // them makes (10 x 30 + 15 x 24) / 25 = 26.40 a bar.
    void aKeptPriceWeightsTheCost()
    {
        const ConsignmentLoadout l = soapLeftBySupplier(24);
        // No sale comes between, so the 15 kept are 20 less the 5 sent back, whatever the till
        // did, and all 25 bars share the new cost.
        QVERIFY(db().reconcileConsignmentLoadout("t1", l.id, 5, 0, "Cash", nullptr));
        QCOMPARE(stored(db(), "soap").stock_qty, 25.0);
        // Compared within a tolerance because 26.4 has no exact binary form.
        QVERIFY(std::abs(stored(db(), "soap").cost_price - 26.4) < 1e-9);
    }

    void dispatchRefusals_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("message");
        const QString specify = "Specify agent/supplier, product, and quantity > 0.";
        QTest::newRow("no product") << "outward_agent" << "" << 5.0 << specify;
        QTest::newRow("no quantity") << "outward_agent" << "milk" << 0.0 << specify;
        QTest::newRow("unknown product") << "inward_supplier" << "nope" << 5.0 << "Selected product not found.";
        // Half a packet above the 150 in stock, so the limit is tested just past its edge and with
        // a fraction.
        QTest::newRow("more than the warehouse holds") << "outward_agent" << "milk" << 150.5 << ""
                                                          "Insufficient warehouse stock for van loadout.";
        // The shirt is stocked by variant, and a loadout that names the item alone does not say
        // whose stock should move. Both directions refuse it.
        QTest::newRow("kept by variant, out") << "outward_agent" << "shirt" << 1.0
                                              << "Choose which variant of 'Shirt' to adjust.";
        QTest::newRow("kept by variant, in") << "inward_supplier" << "shirt" << 1.0
                                             << "Choose which variant of 'Shirt' to adjust.";
    }
    void dispatchRefusals()
    {
        QFETCH(QString, direction);
        QFETCH(QString, itemId);
        QFETCH(double, qty);
        QFETCH(QString, message);
        QVERIFY(saveVariantItem(db(), "shirt"));
        ConsignmentLoadout l;
        l.direction = direction;
        l.party_name = "Otieno";
        l.item_id = itemId;
        l.loaded_qty = qty;
        QString error;
        QVERIFY(!db().dispatchConsignmentLoadout("t1", l, &error));
        QCOMPARE(error, message);
        // Both items are checked in each row, whichever the row names, together with the empty
        // list of loadouts: a refusal must leave no trace.
        QCOMPARE(stored(db(), "milk").stock_qty, 150.0);
        QCOMPARE(stored(db(), "shirt").stock_qty, 4.0);
        QVERIFY(db().getConsignmentLoadouts("t1").empty());
    }

    // A receipt that cannot be saved leaves the loadout open and the returned goods where they were.
    void aFailedReceiptChangesNothing()
    {
        const ConsignmentLoadout l = dispatched("outward_agent", 100, 50);
        // Broken after the dispatch, which has to succeed first, so that the settlement alone
        // meets the unusable table.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        QVERIFY(!db().reconcileConsignmentLoadout("t1", l.id, 30, 3500, "Cash", nullptr));
        // 50 and not 80: the 30 returned must not reach the stock when their receipt fails.
        QCOMPARE(stored(db(), "milk").stock_qty, 50.0);
        QCOMPARE(db().getConsignmentLoadouts("t1").front().status, QStringLiteral("dispatched"));
    }

    void theFifthLoadout()
    {
        ConsignmentLoadout l;
        // Each pass builds a new struct, so the number comes from the store and not from the
        // struct before it; after the loop l holds the fifth.
        for (int i = 0; i < 5; ++i)
            l = dispatched("inward_supplier", 1, 10);
        QCOMPARE(l.consignment_number, QStringLiteral("CSG-0005"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstConsignment)
#include "tst_consignment.moc"
