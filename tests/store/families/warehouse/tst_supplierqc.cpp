// Supplier quality control: what logging a lot fills in, the inspection's release into stock, the
// return of rejected units among the supplier returns with its payables debit, what the books show
// after it, and that a refused or failed inspection changes nothing.
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "WarehouseChecks.h"

#include "store/VaultCore.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/families/warehouse/SupplierQcInspectionLot.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

class TstSupplierQc : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // QVERIFY returns from the enclosing function, so it needs a void one. A failure here is
    // recorded against the test, but the calling function carries on.
    void saveItem(const QString& id, const QString& name, double stock, double price, double cost)
    {
        QVERIFY(db().upsertInventoryItem(makeItem("t1", id, name, stock, price, cost), false));
    }
    // Leaves unit_cost alone so that the store fills it in: for the Widget, 0.7 × 200 = 140. The
    // lot comes back with the id that the inspection asks for.
    SupplierQcInspectionLot logged(const QString& itemId, double qty, const QString& supplier = "Acme Imports")
    {
        SupplierQcInspectionLot lot;
        lot.supplier_id = "v1";
        lot.supplier_name = supplier;
        lot.item_id = itemId;
        lot.received_lot_qty = qty;
        // A warning instead of QVERIFY, which cannot be used in a function that returns a value.
        if (!db().logQuarantineQcLot("", lot))
            qWarning("the lot was not logged");
        return lot;
    }
    // Reads the status back from the store, so it shows what was committed and not what a call
    // handed out. An unknown id gives an empty string.
    QString lotStatus(const QString& id)
    {
        for (const SupplierQcInspectionLot& l : db().getSupplierQcLots("t1"))
            if (l.id == id)
                return l.status;
        return {};
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        QVERIFY(db().ensureDefaultChartOfAccounts("t1"));
        // Five in stock at a price of 200 and no cost. The zero cost matters: it makes lots fall
        // back to 0.7 of the price and keeps the stock value at 0.
        saveItem("widget", "Widget", 5, 200, 0);
    }
    void cleanup() { t.reset(); }

    void logging_data()
    {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<double>("givenCost");
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<double>("unitCost");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("storedSupplier");
        QTest::newRow("no cost: 0.7 of the price") << "widget" << 0.0 << "Acme" << 140.0 << "Widget" << "Acme";
        // The item's own cost wins over the fallback, which would be 0.7 × 30 = 21.
        QTest::newRow("the item's cost") << "bolt" << 0.0 << "Acme" << 12.5 << "Hex Bolt" << "Acme";
        QTest::newRow("a cost given stays") << "widget" << 55.0 << "Acme" << 55.0 << "Widget" << "Acme";
        QTest::newRow("blank supplier") << "widget" << 0.0 << "   " << 140.0 << "Widget" << "Wholesale Supplier";
        // A lot for an item that is not in stock records is still logged; it just gets no name and
        // no cost.
        QTest::newRow("unknown item keeps its values") << "gone" << 0.0 << "Acme" << 0.0 << "" << "Acme";
    }
    void logging()
    {
        QFETCH(QString, itemId);
        QFETCH(double, givenCost);
        QFETCH(QString, supplier);
        InventoryItem bolt = makeItem("t1", "bolt", "Hex Bolt", 0, 30, 12.5);
        // Differs from the "pcs" expected of the other rows, so the check on lot.unit can tell a
        // unit copied from the item from the default.
        bolt.unit = "box";
        QVERIFY(db().upsertInventoryItem(bolt, false));
        SupplierQcInspectionLot lot;
        lot.supplier_name = supplier;
        lot.item_id = itemId;
        lot.received_lot_qty = 10;
        lot.unit_cost = givenCost;
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(db().logQuarantineQcLot("", lot));
        QCOMPARE(changed.count(), 1);
        QTEST(lot.unit_cost, "unitCost");
        QTEST(lot.item_name, "itemName");
        QTEST(lot.supplier_name, "storedSupplier");
        // The unknown item ends up with "pcs" too, as there is no item to take a unit from.
        QCOMPARE(lot.unit, itemId == "bolt" ? QStringLiteral("box") : QStringLiteral("pcs"));
        QCOMPARE(lot.qc_number, QStringLiteral("QC-0001"));
        QCOMPARE(lot.status, QStringLiteral("quarantine"));
        QCOMPARE(lot.currency, QStringLiteral("KES"));
        QCOMPARE(lot.tenant_id, QStringLiteral("t1"));
        // Quarantined units are not stock, and nothing is posted.
        QCOMPARE(stored(db(), "widget").stock_qty, 5.0);
        QVERIFY(db().getJournalEntries("t1").isEmpty());
        QCOMPARE(db().getSecurityAuditLog("t1", 100).size(), 0);
        // The store starts empty for each row, so the first lot is the one just logged.
        QCOMPARE(db().getSupplierQcLots("").front().id, lot.id);
    }

    void loggingRefused_data()
    {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("storedList");
        QTest::newRow("no quantity") << "widget" << 0.0 << "";
        QTest::newRow("no item") << "" << 4.0 << "";
        // A list that cannot be read refuses the new lot, since saving a list with just this lot
        // would replace whatever the key holds.
        QTest::newRow("unreadable lots") << "widget" << 4.0 << "not json";
    }
    void loggingRefused()
    {
        QFETCH(QString, itemId);
        QFETCH(double, qty);
        QFETCH(QString, storedList);
        if (!storedList.isEmpty())
            QVERIFY(db().setSecret("supplier_qc_lots_t1", storedList));
        // Read after the bad text is stored; the same text must still be there at the end.
        const QString value = storedText(t->dbPath(), "supplier_qc_lots_t1");
        SupplierQcInspectionLot lot;
        lot.item_id = itemId;
        lot.received_lot_qty = qty;
        QVERIFY(!db().logQuarantineQcLot("", lot));
        // A number on a refused lot would make the caller's copy look logged.
        QVERIFY(lot.qc_number.isEmpty());
        QCOMPARE(storedText(t->dbPath(), "supplier_qc_lots_t1"), value);
    }

    // 10 Widgets logged at 140: 8 pass, 2 go back to the supplier.
    void widgetInspection()
    {
        const SupplierQcInspectionLot lot = logged("widget", 10);
        QCOMPARE(lot.unit_cost, 140.0);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        SupplierQcInspectionLot out;
        QString error;
        QVERIFY2(db().completeSupplierQcInspection("", lot.id, 8, 2, " Cracked casing ", &out, &error),
                 qPrintable(error));
        QCOMPARE(changed.count(), 1);
        // 5 in stock plus the 8 that passed. The 2 rejected units never enter the stock, so
        // nothing has to be taken out for them.
        QCOMPARE(stored(db(), "widget").stock_qty, 13.0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 1);
        QCOMPARE(out.status, QStringLiteral("inspected"));
        QCOMPARE(out.passed_qty, 8.0);
        QCOMPARE(out.rejected_qty, 2.0);
        // The outer spaces of the note are trimmed, here and in the return's reason and the
        // journal's memo.
        QCOMPARE(out.defect_notes, QStringLiteral("Cracked casing"));
        // The lot's debit note number is the number of the supplier return, which links the two
        // records.
        QCOMPARE(out.debit_note_number, QStringLiteral("PRN-0001"));
        QCOMPARE(lotStatus(lot.id), QStringLiteral("inspected"));

        const std::vector<SupplierPurchaseReturn> returns = db().getSupplierPurchaseReturns("");
        QCOMPARE(returns.size(), std::size_t(1));
        const SupplierPurchaseReturn& r = returns[0];
        QCOMPARE(r.return_number, QStringLiteral("PRN-0001"));
        QCOMPARE(r.vendor_id, QStringLiteral("v1"));
        QCOMPARE(r.vendor_name, QStringLiteral("Acme Imports"));
        QCOMPARE(r.item_name, QStringLiteral("Widget"));
        QCOMPARE(r.qty_returned, 2.0);
        QCOMPARE(r.unit_cost, 140.0);
        // 2 × 140, at the cost fixed on the lot when it was logged, since the item itself has
        // none.
        QCOMPARE(r.total_return_amount, 280.0);
        QCOMPARE(r.settlement_mode, QStringLiteral("ap_credit_offset"));
        QCOMPARE(r.reason, QStringLiteral("QC Quarantine Rejection (QC-0001): Cracked casing"));
        QVERIFY(r.sku.isEmpty());

        // The return carries its journal's number, so the entry is found through it and not by its
        // position in the list.
        const JournalEntry e = journalNumbered(db(), r.journal_number);
        QCOMPARE(e.memo, QString::fromUtf8("PRN-0001 \u2014 QC Quarantine Rejection (QC-0001): Cracked casing"));
        QCOMPARE(e.lines.size(), 2);
        // The debit lowers what is owed to the supplier; the credit on 1200 balances it with the
        // same 280.
        QCOMPARE(e.lines[0].account_code, QStringLiteral("2000"));
        QCOMPARE(e.lines[0].account_name, QStringLiteral("Accounts Payable (QC Rejected Goods Debit)"));
        QCOMPARE(e.lines[0].debit, 280.0);
        QCOMPARE(e.lines[1].account_code, QStringLiteral("1200"));
        QCOMPARE(e.lines[1].account_name, QStringLiteral("Quarantine / Goods-In-Transit Clearing"));
        QCOMPARE(e.lines[1].credit, 280.0);

        const QList<SecurityAuditEvent> events = eventsOfType(db(), "supplier_qc_inspection");
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].severity, QStringLiteral("warning"));
        QCOMPARE(events[0].summary, QStringLiteral("Inspected QC-0001 (Widget): Passed 8.0, Rejected 2.0 pcs"));

        // The Widget has no cost, so the stock value (and 1200) stays 0; the supplier owes the 280.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("2000=-280.00 3000=280.00"));

        // One counter with the returns recorded by hand.
        saveItem("bolt", "Hex Bolt", 10, 30, 12);
        SupplierPurchaseReturn byHand;
        byHand.vendor_name = "Acme Imports";
        byHand.item_id = "bolt";
        byHand.qty_returned = 1;
        QVERIFY(db().recordSupplierPurchaseReturn("", byHand, nullptr));
        QCOMPARE(byHand.return_number, QStringLiteral("PRN-0002"));

        // A second inspection would add to the stock again, so a lot can be completed once only.
        QVERIFY(!db().completeSupplierQcInspection("", lot.id, 1, 0, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("This QC Quarantine lot has already been inspected."));
        // 50 is also more than the lot of 10, yet the same error comes back: the lot's status is
        // checked before the quantities.
        QVERIFY(!db().completeSupplierQcInspection("", lot.id, 50, 0, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("This QC Quarantine lot has already been inspected."));
        QCOMPARE(stored(db(), "widget").stock_qty, 13.0);
    }

    void outcomes_data()
    {
        QTest::addColumn<double>("price"); // of the item, which has no cost: the lot costs 0.7 of it
        QTest::addColumn<double>("passed");
        QTest::addColumn<double>("rejected");
        QTest::addColumn<double>("stockAfter");
        QTest::addColumn<int>("returns");
        QTest::addColumn<int>("journals");
        QTest::addColumn<QString>("severity");
        QTest::newRow("all passed") << 200.0 << 10.0 << 0.0 << 15.0 << 0 << 0 << "info";
        // Passed plus rejected may exceed the lot by a small rounding margin: 0.005 over is
        // accepted, while 0.02 over is turned down in refused(). The stock takes the quantity as
        // entered, 5 + 10.005.
        QTest::newRow("10.005 of 10 is accepted") << 200.0 << 10.005 << 0.0 << 15.005 << 0 << 0 << "info";
        // Too small a quantity to send back, but the event is still a warning, so the severity
        // does not depend on a return being made.
        QTest::newRow("0.0003 rejected raises no return") << 200.0 << 9.0 << 0.0003 << 14.0 << 0 << 0 << "warning";
        // The lot costs 0.7 × 0 = 0. The goods still go back, so the return is kept, but an entry
        // of 0 would have nothing to post.
        QTest::newRow("rejected at cost 0 posts nothing") << 0.0 << 8.0 << 2.0 << 13.0 << 1 << 0 << "warning";
        // The stock stays at 5, and the return is worth 10 × 140 = 1,400, which is posted.
        QTest::newRow("all rejected") << 200.0 << 0.0 << 10.0 << 5.0 << 1 << 1 << "warning";
    }
    void outcomes()
    {
        QFETCH(double, price);
        QFETCH(double, passed);
        QFETCH(double, rejected);
        QFETCH(int, returns);
        // Replaces the Widget from init() with the row's price. This has to come before logged(),
        // because the lot's cost is set when it is logged.
        saveItem("widget", "Widget", 5, price, 0);
        const SupplierQcInspectionLot lot = logged("widget", 10);
        SupplierQcInspectionLot out;
        QString error;
        QVERIFY2(db().completeSupplierQcInspection("", lot.id, passed, rejected, "", &out, &error), qPrintable(error));
        QTEST(stored(db(), "widget").stock_qty, "stockAfter");
        QCOMPARE(int(db().getSupplierPurchaseReturns("").size()), returns);
        // The lot names a debit note exactly when a return was made.
        QCOMPARE(out.debit_note_number.isEmpty(), returns == 0);
        QTEST(int(db().getJournalEntries("t1").size()), "journals");
        QTEST(eventsOfType(db(), "supplier_qc_inspection").value(0).severity, "severity");
        // With no note given, the reason ends after the lot number, without a trailing colon.
        if (returns)
            QCOMPARE(db().getSupplierPurchaseReturns("").front().reason, QStringLiteral("QC Quarantine Rejection (QC-0001)"));
        // The books must balance in every row, including those where nothing is posted.
        TrialBalanceCheck check;
        db().computeChartOfAccountsWithBalances("t1", &check);
        QVERIFY2(check.balanced(), qPrintable(QString::number(check.difference)));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("lot"); // "widget" or "shirt": a lot of that item; else the id asked for
        QTest::addColumn<double>("passed");
        QTest::addColumn<double>("rejected");
        QTest::addColumn<QString>("damagedKey");
        QTest::addColumn<QString>("error");
        const QString valid = "Enter valid passed and/or rejected quantities.";
        QTest::newRow("nothing passed or rejected") << "widget" << 0.0 << 0.0 << "" << valid;
        // The two add up to 10, the size of the lot, so a check on the sum alone would let this
        // through and stock 12.
        QTest::newRow("a negative quantity") << "widget" << 12.0 << -2.0 << "" << valid;
        QTest::newRow("unknown lot") << "no-such-lot" << 1.0 << 0.0 << "" << "Quarantine lot not found.";
        QTest::newRow("10.02 of 10") << "widget" << 10.02 << 0.0 << ""
                                     << "Passed + Rejected quantity cannot exceed Received Quarantine Lot quantity.";
        // The lot itself can be logged, as logging leaves stock alone. It is the release of a
        // passed unit that needs a variant.
        QTest::newRow("an item kept by variant") << "shirt" << 1.0 << 0.0 << ""
                                                 << "Choose which variant of 'Shirt' to adjust.";
        // The rejected units need a new return in that list, so the 8 good ones may not be
        // released on their own either.
        QTest::newRow("unreadable supplier returns")
            << "widget" << 8.0 << 2.0 << "supplier_purchase_returns_t1"
            << "Stored records could not be read (supplier_purchase_returns_); nothing was changed.";
        QTest::newRow("unreadable lots") << "widget" << 8.0 << 2.0 << "supplier_qc_lots_t1"
                                         << "Stored records could not be read (supplier_qc_lots_); nothing was changed.";
    }
    void refused()
    {
        QFETCH(QString, lot);
        QFETCH(double, passed);
        QFETCH(double, rejected);
        QFETCH(QString, damagedKey);
        QVERIFY(saveVariantItem(db(), "shirt"));
        QString id = lot;
        // The lot is logged before any key is damaged, since logging refuses to work on an
        // unreadable list.
        if (lot == "widget" || lot == "shirt")
            id = logged(lot, 10).id;
        if (!damagedKey.isEmpty())
            QVERIFY(damageKey(db(), t->dbPath(), damagedKey, "undecryptable"));
        // Both lists are copied after the damage, so the comparisons below cover the damaged text
        // as well.
        const QString lots = storedText(t->dbPath(), "supplier_qc_lots_t1");
        const QString returns = storedText(t->dbPath(), "supplier_purchase_returns_t1");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        // The pointer for the finished lot is optional; null is passed where only the result and
        // the error matter.
        QVERIFY(!db().completeSupplierQcInspection("", id, passed, rejected, "", nullptr, &error));
        QTEST(error, "error");
        QCOMPARE(changed.count(), 0);
        QCOMPARE(storedText(t->dbPath(), "supplier_qc_lots_t1"), lots);
        QCOMPARE(storedText(t->dbPath(), "supplier_purchase_returns_t1"), returns);
        QCOMPARE(stored(db(), "widget").stock_qty, 5.0);
        QCOMPARE(stored(db(), "shirt").stock_qty, 4.0);
        // Goes with the stock checks above: no trace of an adjustment may remain for stock that
        // did not move.
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QCOMPARE(eventsOf(db(), "supplier_qc_inspection"), 0);
        QVERIFY(db().getJournalEntries("t1").isEmpty());
    }

    // The stock, the return, the journal, the event and the lot commit together or not at all.
    void aJournalThatFailsChangesNothing()
    {
        const SupplierQcInspectionLot lot = logged("widget", 10);
        // Rejecting 2 units at 140 makes the inspection post a journal; with nothing rejected this
        // table would not be needed and the call could succeed.
        QVERIFY(breakTable(t->dbPath(), "journal_entries"));
        QString error;
        QVERIFY(!db().completeSupplierQcInspection("", lot.id, 8, 2, "", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the journal; nothing was changed."));
        // Still in quarantine, so the lot can be inspected again once the journal can be saved.
        QCOMPARE(lotStatus(lot.id), QStringLiteral("quarantine"));
        QCOMPARE(stored(db(), "widget").stock_qty, 5.0);
        QVERIFY(db().getSupplierPurchaseReturns("").empty());
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
        QCOMPARE(eventsOf(db(), "supplier_qc_inspection"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSupplierQc)
#include "tst_supplierqc.moc"
