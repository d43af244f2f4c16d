// Consignment-in: a batch received into a catalogue item (found by name or id, or made new) through
// the audited adjustment, and settled unit by unit with a paid bill on cost of goods until it closes.
#include "../../StockFamilyChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/ledger/ExpenseBill.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Builds a batch the vault accepts as it stands: 24 units at 250 each from a named supplier. It
// leaves the retail price, currency, number and status unset, so what the tests later read in
// those fields was put there by the receipt or by the test itself.
ConsignmentInBatch batchOf(const QString& item, double units = 24, double payout = 250)
{
    ConsignmentInBatch b;
    b.supplier_name = QStringLiteral("Mama Kitenge Designs");
    b.item_name = item;
    b.qty_received = units;
    b.supplier_payout_per_unit = payout;
    return b;
}

} // namespace

// The tests go through the warehouse face and then check the outcome from several sides: the batch
// object passed in, the stored batch list, the catalogue item, the bills and the audit events. A
// refusal has to leave these as they were, so the failing cases compare stored state as well as
// the error text.
class TstConsignmentIn : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    // The reference belongs to the current fixture, so it must not be kept past cleanup().
    VaultCore& db() { return t->store(); }

    // The tenant's batch list as stored text, unparsed. Comparing it before and after a call
    // catches a rewrite of the list that a field-by-field check could miss, and an empty result
    // means that no list was written.
    QString rawList() { return db().getSecret(QStringLiteral("consignment_in_batches_t1")); }

private slots:
    // Qt Test runs this before each test function and each data row, so a row starts with an empty
    // store and the first batch is numbered CSG-IN-0001 again.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    // Runs after a failed row too, so the store is gone before the next init() opens one.
    void cleanup() { t.reset(); }

    // 24 at 250 without a price sells at 325; the units join the item of that name (any case,
    // blanks ignored), whatever its stock, or a new item numbered after the batch.
    void receivingJoinsOrMakesTheItem_data()
    {
        QTest::addColumn<QString>("held");      // the catalogue item's name; empty: none
        QTest::addColumn<double>("heldStock");
        QTest::addColumn<double>("heldPrice");
        // The name written on the batch; the stock and price columns after it are what the item
        // must show once the units are in.
        QTest::addColumn<QString>("given");
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("price");
        // With no retail price given, the payout is raised by 30%: 250 × 1.3 = 325.
        QTest::newRow("no such item") << "" << 0.0 << 0.0 << "Kitenge Dress" << 24.0 << 325.0;
        // 5 + 24 = 29 units. The item keeps its own price of 400, although the batch itself works
        // out at 325.
        QTest::newRow("same name in another case") << "kitenge dress" << 5.0 << 400.0 << "  KITENGE DRESS " << 29.0
                                                   << 400.0;
        // Stock below zero counts as zero before the units are added: -3 receiving 10 ends at 10,
        // not at 7.
        QTest::newRow("an item at -3 receiving 10") << "Kitenge Dress" << -3.0 << 400.0 << "Kitenge Dress" << 10.0
                                                    << 400.0;
        // 2 + 24 = 26 units. A price of 0 counts as no price, so the item takes the batch's 325.
        QTest::newRow("an item without a price") << "Kitenge Dress" << 2.0 << 0.0 << "Kitenge Dress" << 26.0
                                                 << 325.0;
    }
    void receivingJoinsOrMakesTheItem()
    {
        QFETCH(QString, held);
        QFETCH(double, heldStock);
        QFETCH(double, heldPrice);
        QFETCH(QString, given);
        QFETCH(double, stock);
        QFETCH(double, price);
        if (!held.isEmpty())
            QVERIFY(db().upsertInventoryItem(makeItem("t1", "held", held, heldStock, heldPrice, 120), false));
        // Counted after the held item is saved, so the difference checked below belongs to the
        // receipt alone.
        const int adjustments = eventsOf(db(), "stock_adjust");
        // The row with negative stock receives 10 units, the others 24.
        ConsignmentInBatch b = batchOf(given, given == "Kitenge Dress" && heldStock < 0 ? 10 : 24);
        // A status set by the caller must not survive: the receipt has to open the batch as
        // "active", or it would start life closed.
        b.status = QStringLiteral("settled_closed");
        QString error;
        // Created after the set-up so that it hears the receipt only. The batch and the item both
        // change, yet listeners must be told once.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY2(faceOf<WarehouseVault>(t->whole()).receiveConsignmentInStock("", b, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);
        // The receipt fills the caller's object in place; the item id set there is what the checks
        // below look up.
        QCOMPARE(b.batch_number, QStringLiteral("CSG-IN-0001"));
        QCOMPARE(b.status, QStringLiteral("active"));
        // Holds for each row, including those where the item goes on selling at 400: the batch
        // keeps its own price.
        QCOMPARE(b.retail_selling_price, 325.0);
        const InventoryItem item = stored(db(), b.item_id);
        QCOMPARE(item.stock_qty, stock);
        QCOMPARE(item.unit_price, price);
        // A held item's stock moves through the adjustment; a new one is saved with its stock.
        QCOMPARE(eventsOf(db(), "stock_adjust") - adjustments, held.isEmpty() ? 0 : 1);
        if (held.isEmpty()) {
            // A new item takes the batch number as its SKU and the name without surrounding
            // blanks. Its cost is 0 because the receipt records no purchase; the cost arrives with
            // each settlement, as a bill.
            QCOMPARE(item.sku, QStringLiteral("CSG-IN-0001"));
            QCOMPARE(item.name, QStringLiteral("Kitenge Dress"));
            QCOMPARE(item.cost_price, 0.0);
            // One item in the whole catalogue, so the receipt made no duplicate beside it.
            QCOMPARE(db().getInventoryItems("t1", false).size(), 1);
        } else {
            // The units joined the existing item, whose cost of 120 is not averaged with the
            // payout of 250.
            QCOMPARE(b.item_id, QStringLiteral("held"));
            QCOMPARE(item.cost_price, 120.0);
        }
        // Receiving owes the supplier nothing yet, so neither a document nor a bill may appear
        // before units are settled.
        QVERIFY(db().getDocuments("t1", QString()).isEmpty());
        QVERIFY(db().getExpensesAndBills("t1", QString()).isEmpty());
        // The link to the item must be in the saved batch too, not just in the caller's copy.
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getConsignmentInBatches("").front().item_id, b.item_id);
    }

    // A new item takes the batch's currency, not the shop's.
    void aNewItemTakesTheBatchCurrency()
    {
        ConsignmentInBatch b = batchOf("Kikoy");
        b.currency = QStringLiteral("UGX");
        QVERIFY(faceOf<WarehouseVault>(t->whole()).receiveConsignmentInStock("", b, nullptr));
        QCOMPARE(stored(db(), b.item_id).currency, QStringLiteral("UGX"));
    }

    // An item kept by variant cannot take units without a variant: refused with the store's text.
    void anItemKeptByVariantIsRefused()
    {
        QVERIFY(saveVariantItem(db(), "shirt"));
        ConsignmentInBatch b = batchOf("Shirt");
        QString error;
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).receiveConsignmentInStock("", b, &error));
        QCOMPARE(error, QStringLiteral("Choose which variant of 'Shirt' to adjust."));
        // The refusal comes from the stock adjustment, a step inside the receipt, so nothing of
        // the batch may remain: no list, no units and no received event.
        QVERIFY(rawList().isEmpty());
        QCOMPARE(stored(db(), "shirt").stock_qty, 4.0);
        QCOMPARE(eventsOf(db(), "consignment_in_received"), 0);
    }

    void receivingRefuses_data()
    {
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("units");
        QTest::addColumn<double>("payout");
        QTest::addColumn<QString>("message");
        // One text covers three inputs, so these rows show that each of them is checked, not which
        // one failed.
        const QString enter = QStringLiteral("Enter consignor supplier name, item name, and quantity received.");
        // A single blank is refused like an empty name, so the text is trimmed before it is
        // tested.
        QTest::newRow("blank supplier") << " " << "Kikoy" << 24.0 << 250.0 << enter;
        QTest::newRow("blank item") << "Mama" << "" << 24.0 << 250.0 << enter;
        // The quantity must clear a small threshold, not just zero; 0.001 is still on the refused
        // side.
        QTest::newRow("0.001 units") << "Mama" << "Kikoy" << 0.001 << 250.0 << enter;
        // The other fields are valid here, so the payout's own message is reached.
        QTest::newRow("no payout") << "Mama" << "Kikoy" << 24.0 << 0.0
                                   << "Agreed consignor payout per unit sold must be greater than zero.";
    }
    void receivingRefuses()
    {
        QFETCH(QString, supplier);
        QFETCH(QString, item);
        QFETCH(double, units);
        QFETCH(double, payout);
        QFETCH(QString, message);
        ConsignmentInBatch b = batchOf(item, units, payout);
        b.supplier_name = supplier;
        QString error;
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).receiveConsignmentInStock("", b, &error));
        QCOMPARE(error, message);
        QVERIFY(rawList().isEmpty());
        // No catalogue item may be left behind by a batch that was turned away.
        QVERIFY(db().getInventoryItems("t1", false).isEmpty());
    }

    // 10 then 14 of 24 post bills of 2,500 and 3,500 and close the batch; a third is refused.
    void settlementsPayTheConsignorAndClose()
    {
        ConsignmentInBatch b = batchOf("Kikoy");
        QVERIFY(faceOf<WarehouseVault>(t->whole()).receiveConsignmentInStock("", b, nullptr));
        // The baseline for the last stock check, read once the 24 units are in.
        const double stockAfterReceipt = stored(db(), b.item_id).stock_qty;
        ExpenseBill first;
        // 10 × 250 = 2,500, posted to cost of goods and paid from the cash account.
        QVERIFY(faceOf<WarehouseVault>(t->whole()).settleConsignmentInSoldUnits("", b.id, 10, "Cash", &first, nullptr));
        QCOMPARE(first.total_amount, 2500.0);
        QCOMPARE(first.expense_account_code, QStringLiteral("5000"));
        QCOMPARE(first.paid_from_account_code, QStringLiteral("1000"));
        QCOMPARE(first.status, QStringLiteral("paid"));
        // The whole text is compared, so the formatting counts: units with one decimal, money with
        // two and the currency in front.
        QCOMPARE(first.notes, QStringLiteral("Pay-On-Scan Consignor Settlement CSG-IN-0001 — 10.0 units of Kikoy @ KES 250.00"));
        // 10 of 24 settled leaves 14, so the batch stays open for more.
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getConsignmentInBatches("").front().status, QStringLiteral("active"));
        ExpenseBill second;
        // 14 × 250 = 3,500, and 10 + 14 reaches the 24 received, which closes the batch.
        QVERIFY(faceOf<WarehouseVault>(t->whole()).settleConsignmentInSoldUnits("", b.id, 14, "Cash", &second, nullptr));
        QCOMPARE(second.total_amount, 3500.0);
        // Settling takes just the batch id, so the object b is out of date by now and the batch
        // has to be read again.
        const ConsignmentInBatch closed = faceOf<WarehouseVault>(t->whole()).getConsignmentInBatches("").front();
        QCOMPARE(closed.status, QStringLiteral("settled_closed"));
        QCOMPARE(closed.qty_sold_settled, 24.0);
        QCOMPARE(closed.last_settlement_bill_ref, second.ref_number);
        QString error;
        ExpenseBill untouched;
        // The closed batch has 0 units left, so even 1 more is over. It is refused by the quantity
        // rule, with that rule's text, and the caller's bill stays empty.
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).settleConsignmentInSoldUnits("", b.id, 1, "Cash", &untouched, &error));
        QCOMPARE(error, QStringLiteral("Sold settlement quantity exceeds unsettled consigned stock."));
        QVERIFY(untouched.id.isEmpty());
        QCOMPARE(db().getExpensesAndBills("t1", QString()).size(), 2);
        QCOMPARE(stored(db(), b.item_id).stock_qty, stockAfterReceipt); // settling moves no stock
        // Two events for two settlements; the refused third writes none.
        QCOMPARE(eventsOf(db(), "consignment_in_settled"), 2);
    }

    void settlementEdges_data()
    {
        QTest::addColumn<double>("units");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("paidWith");
        QTest::addColumn<QString>("paidFrom");
        // Together with the next row this brackets the rounding slack: 0.00005 over the 24
        // received passes, 0.0002 over does not.
        QTest::newRow("24.00005 of 24") << 24.00005 << "Cash" << true << "" << "Cash" << "1000";
        QTest::newRow("24.0002 of 24") << 24.0002 << "Cash" << false
                                       << "Sold settlement quantity exceeds unsettled consigned stock." << "" << "";
        // Too small to count as a sale: refused with the text for zero, just as the receipt
        // refuses 0.001 units.
        QTest::newRow("0.001 units") << 0.001 << "Cash" << false
                                     << "Quantity sold for pay-on-scan settlement must be greater than zero." << ""
                                     << "";
        // With no method the bill is paid by M-Pesa, and the account follows the method: 1020
        // instead of the cash account 1000.
        QTest::newRow("no method: M-Pesa from its till") << 5.0 << "" << true << "" << "M-Pesa" << "1020";
    }
    void settlementEdges()
    {
        QFETCH(double, units);
        QFETCH(QString, method);
        QFETCH(bool, settled);
        QFETCH(QString, message);
        QFETCH(QString, paidWith);
        QFETCH(QString, paidFrom);
        ConsignmentInBatch b = batchOf("Kikoy");
        QVERIFY(faceOf<WarehouseVault>(t->whole()).receiveConsignmentInStock("", b, nullptr));
        const QString before = rawList();
        ExpenseBill bill;
        QString error;
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).settleConsignmentInSoldUnits("", b.id, units, method, &bill, &error),
                 settled);
        // For a refused row the stored list must be identical to the character; the two payment
        // columns do not apply to it.
        if (!settled) {
            QCOMPARE(error, message);
            QCOMPARE(rawList(), before);
            return;
        }
        QCOMPARE(bill.payment_method, paidWith);
        QCOMPARE(bill.paid_from_account_code, paidFrom);
        // The saved bill is checked as well as the returned one, since the ledger reads from the
        // store.
        QCOMPARE(db().getExpensesAndBills("t1", QString()).front().paid_from_account_code, paidFrom);
        // The row of 24.00005 is the one above 24 and must close the batch in spite of the excess;
        // 5 units leave it active.
        QCOMPARE(faceOf<WarehouseVault>(t->whole()).getConsignmentInBatches("").front().status,
                 units > 24 ? QStringLiteral("settled_closed") : QStringLiteral("active"));
    }

    // A bill that cannot be saved leaves the batch as it was, with the family's own text.
    void aFailedBillChangesNothing()
    {
        ConsignmentInBatch b = batchOf("Kikoy");
        QVERIFY(faceOf<WarehouseVault>(t->whole()).receiveConsignmentInStock("", b, nullptr));
        const QString before = rawList();
        // Broken only after the receipt, so the failure hits the settlement's bill and nothing
        // earlier.
        QVERIFY(breakTable(t->dbPath(), "expenses_bills"));
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        ExpenseBill bill;
        QString error;
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).settleConsignmentInSoldUnits("", b.id, 10, "Cash", &bill, &error));
        QCOMPARE(error, QStringLiteral("Failed to record Pay-On-Scan consignor payout."));
        QCOMPARE(rawList(), before);
        // With nothing saved, no change may be announced, or views would reload for no reason.
        QCOMPARE(changed.count(), 0);
        QVERIFY(bill.id.isEmpty());
        QCOMPARE(eventsOf(db(), "consignment_in_settled"), 0);
        // The bills table is still broken here, so getting the "not found" text shows that the
        // batch is looked up before any bill is tried.
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).settleConsignmentInSoldUnits("", "nobody", 1, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Consignment-In batch not found."));
    }

    // An item that cannot be saved receives nothing: no batch, no stock, no event.
    void aFailedItemChangesNothing()
    {
        // Broken before the receipt, so the save of the new item is what fails.
        QVERIFY(breakTable(t->dbPath(), "inventory_items"));
        ConsignmentInBatch b = batchOf("Kikoy");
        QString error;
        QVERIFY(!faceOf<WarehouseVault>(t->whole()).receiveConsignmentInStock("", b, &error));
        // Only the start is compared: here the store's own message is passed on, unlike the
        // settlement, which answers with a text of its own.
        QVERIFY(error.startsWith(QStringLiteral("Could not save the")));
        QVERIFY(rawList().isEmpty());
        QCOMPARE(eventsOf(db(), "consignment_in_received"), 0);
        QCOMPARE(eventsOf(db(), "stock_adjust"), 0);
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it for the
// Q_OBJECT code to be built.
ZUVENIKA_TEST_GUILESS_MAIN(TstConsignmentIn)
#include "tst_consignmentin.moc"
