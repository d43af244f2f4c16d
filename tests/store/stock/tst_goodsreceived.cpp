// Goods received against purchase orders: the weighted-average cost, the goods-received note and
// the supplier bill, deliveries adding up per order line until the order is complete, variants and
// serial units, the supplier found or made, and a failure at any step leaving every record as it was.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "RawSqlite.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/settings/TenantConfig.h"
#include "store/counter/FxRate.h"
#include "store/ledger/ExpenseBill.h"
#include "store/documents/FinancialDocument.h"
#include "store/stock/GrnReceiveLine.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/LedgerAccount.h"
#include "store/sales/SerialUnitRecord.h"
#include "store/ledger/Vendor.h"

#include "store/outbox/SecurityAuditEvent.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kReceivingTenant = QStringLiteral("t1");

// The selling price is 0 because no test here looks at it; only stock and cost matter to a
// receipt.
InventoryItem receivedItem(const QString& id, const QString& name, double stock, double cost)
{
    return makeItem(kReceivingTenant, id, name, stock, 0, cost);
}

// "ordered" is the full quantity of the order line, also on later deliveries, and not what is
// still open. The tax rate is a percentage.
GrnReceiveLine received(const QString& itemId, const QString& name, double ordered, double qty, double cost,
                        double tax = 16)
{
    GrnReceiveLine l;
    l.item_id = itemId;
    l.name = name;
    l.ordered_qty = ordered;
    l.received_qty = qty;
    l.unit_cost = cost;
    l.tax_rate = tax;
    return l;
}

// The order is only built here, not stored. The spaces around the supplier's name show where it
// gets trimmed, and the "buyer" entry shows whether a receipt keeps metadata it did not write.
FinancialDocument purchaseOrder()
{
    FinancialDocument po;
    po.id = "po-1";
    po.local_uuid = "po-1";
    po.tenant_id = kReceivingTenant;
    po.doc_type = "purchase_order";
    po.doc_number = "LPO-202612-0001";
    po.status = "sent";
    po.currency = "UGX";
    po.customer_name = " Bidco Ltd ";
    po.customer_phone = "+254 700 111 222";
    po.customer_email = "orders@bidco.example";
    po.metadata = R"({"buyer":"Achieng"})";
    return po;
}

// Text that is not valid JSON gives an empty object, so a compare with expected entries fails.
// Objects are compared without regard to the order of their keys.
QJsonObject documentMeta(const FinancialDocument& d)
{
    return QJsonDocument::fromJson(d.metadata.toUtf8()).object();
}

} // namespace

// Most tests store items, receive a delivery through receivePurchaseOrderGrn() and read each kind
// of record back. The tests about failures and refusals compare snapshot() before and after
// instead, so a stray write is noticed without naming the field.
class TstGoodsReceived : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

    VaultCore& db() { return t->store(); }
    // A failed QVERIFY returns from this helper only. The test is marked as failed but runs on, so
    // later failures may just follow from this one.
    void save(const InventoryItem& i) { QVERIFY(db().upsertInventoryItem(i, false)); }
    InventoryItem read(const QString& id)
    {
        InventoryItem i;
        db().findInventoryItem(kReceivingTenant, id, &i);
        return i;
    }
    // A missing order comes back as a default document, whose empty status and metadata fail the
    // compares. Reading it afresh gives the state the last delivery left.
    FinancialDocument storedOrder()
    {
        for (const FinancialDocument& d : db().getDocuments(kReceivingTenant, "purchase_order"))
            if (d.id == "po-1")
                return d;
        return {};
    }
    // Makes the writes the condition names fail ("BEFORE INSERT ON documents ..."), until cleared.
    void failOn(const QString& when)
    {
        // The trigger has a fixed name, so one fault can be set at a time and clearFault() can
        // drop it without being told which. It is part of the database file, so it also stops
        // writes made through the store's own connection, and that connection stays open.
        RawSqlite raw(t->dbPath());
        QVERIFY2(raw.exec("CREATE TRIGGER fault " + when + " BEGIN SELECT RAISE(ABORT, 'fault'); END;"),
                 qPrintable(raw.lastError()));
    }
    void clearFault() { QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;")); }
    // Every record a receipt touches.
    QVariantList snapshot()
    {
        RawSqlite raw(t->dbPath(), true);
        QVariantList out;
        // Rows are sorted in a subquery so that the joined texts compare equal from one call to
        // the next. In SQLite, joining with NULL gives NULL and group_concat skips it, so a column
        // added here must not be null or its row drops out of the comparison. Tables that are only
        // counted show added or removed rows, not changed ones.
        for (const char* sql :
             {"SELECT group_concat(id || ':' || stock_qty || ':' || cost_price || ':' || variants_json || ':' || "
              "batch_number || ':' || updated_at, ' ') FROM (SELECT * FROM inventory_items ORDER BY id)",
              "SELECT COUNT(*) FROM product_serials",
              "SELECT group_concat(id || ':' || status || ':' || updated_at || ':' || metadata_enc, ' ') "
              "FROM (SELECT * FROM documents ORDER BY id)",
              "SELECT COUNT(*) FROM vendors", "SELECT COUNT(*) FROM expenses_bills", "SELECT COUNT(*) FROM sync_outbox",
              "SELECT COUNT(*) FROM ledger_accounts",
              "SELECT group_concat(k || v_enc, ' ') FROM (SELECT * FROM secure_kv ORDER BY k)"})
            out << raw.scalar(sql);
        return out;
    }

private slots:
    void init()
    {
        // The fixture's date shows up throughout: "202612" in the document numbers, and the bill's
        // date and due date.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
        // A Ugandan shop: its orders are in its own currency; one in shillings of Kenya has a rate.
        TenantConfig business;
        business.base_currency = "UGX";
        QVERIFY(db().saveTenantConfig(business));
        QVERIFY(db().upsertFxRate(FxRate{"KES", "UGX", 28.5, QString()}));
    }
    void cleanup()
    {
        t.reset();
    }

    void receiptRecostsStockAndRaisesTheNoteAndTheBill()
    {
        TenantConfig business; // the current tenant, named by the empty tenant argument below
        // With the id set, t1 becomes the current tenant, and the empty tenant argument has
        // something to resolve to.
        business.id = kReceivingTenant;
        business.base_currency = "UGX";
        QVERIFY(db().saveTenantConfig(business));
        save(receivedItem("flour", "Flour 2kg", 6, 20));
        save(receivedItem("sugar", "Sugar 1kg", 0, 0));
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        FinancialDocument grn;
        ExpenseBill bill;
        QString error;
        // The sugar line is part of the order but nothing of it came. It must not appear on the
        // note or change the item, yet it still counts as open on the order.
        QVERIFY2(db().receivePurchaseOrderGrn("", purchaseOrder(),
                                              {received("flour", "Flour 2kg", 10, 4, 25),
                                               received("sugar", "Sugar 1kg", 5, 0, 30)},
                                              "", "  SUP-889 ", &grn, &bill, &error),
                 qPrintable(error));
        // A receipt writes items, documents, a supplier and a bill, but announces itself once,
        // after all of it is stored.
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.first().first().toString(), QStringLiteral("Saved GRN-202612-0001"));
        QCOMPARE(changed.count(), 1);

        const InventoryItem flour = read("flour");
        QCOMPARE(flour.stock_qty, 10.0);
        QCOMPARE(flour.cost_price, 22.0); // (6 x 20 + 4 x 25) / 10
        // Item and note carry the same time, so one moment is taken for the whole receipt.
        QCOMPARE(flour.updated_at, grn.created_at);
        QCOMPARE(read("sugar").stock_qty, 0.0);

        const QList<FinancialDocument> notes = db().getDocuments(kReceivingTenant, "grn");
        QCOMPARE(notes.size(), 1);
        // The note handed back and the one read from the store go through the same checks, so the
        // caller's copy cannot drift from what was saved.
        for (const FinancialDocument& d : {grn, notes.first()}) {
            QCOMPARE(d.doc_number, QStringLiteral("GRN-202612-0001"));
            // The note itself is closed at once. What is owed to the supplier is on the bill,
            // which starts unpaid.
            QCOMPARE(d.status, QStringLiteral("paid"));
            QCOMPARE(d.currency, QStringLiteral("UGX"));
            // The note copies the order's name with its spaces; the supplier and the bill below
            // carry it trimmed.
            QCOMPARE(d.customer_name, QStringLiteral(" Bidco Ltd "));
            QCOMPARE(d.customer_email, QStringLiteral("orders@bidco.example"));
            QCOMPARE(d.payment_method, QStringLiteral("On Credit"));
            QCOMPARE(d.notes, QStringLiteral("Goods Received against LPO-202612-0001 • Supplier Inv: SUP-889"));
            QCOMPARE(d.line_items.size(), 1);
            QCOMPARE(d.line_items.first().item_id, QStringLiteral("flour"));
            QCOMPARE(d.line_items.first().quantity, 4.0);
            QCOMPARE(d.line_items.first().unit_price, 25.0);
            QCOMPARE(d.line_items.first().tax_rate, 16.0);
            QCOMPARE(d.line_items.first().discount_percent, 0.0);
            // 4 x 25 = 100, and 16 % of that is 16, which makes 116. The bill has to show the same
            // three amounts.
            QCOMPARE(d.subtotal, 100.0);
            QCOMPARE(d.tax_total, 16.0);
            QCOMPARE(d.grand_total, 116.0);
            QCOMPARE(documentMeta(d), (QJsonObject{{"source_lpo_id", "po-1"},
                                             {"source_lpo_number", "LPO-202612-0001"},
                                             {"supplier_invoice_ref", "SUP-889"}}));
        }
        QCOMPARE(grn.local_uuid, grn.id);

        // This test did not store the order beforehand, so finding it here shows that the receipt
        // stores the order it was given.
        const FinancialDocument po = storedOrder();
        QCOMPARE(po.status, QStringLiteral("partial"));
        // The receipt adds its entries next to "buyer" instead of replacing the metadata. The open
        // amount is 150 for flour and 150 for sugar, 300 before tax and 348 with it.
        QCOMPARE(documentMeta(po), (QJsonObject{{"buyer", "Achieng"},
                                          {"last_grn_number", "GRN-202612-0001"},
                                          {"received_status", "partial_grn"},
                                          {"to_receive_total", 348.0}})); // 6 x 25 and 5 x 30, at 16 %

        // No supplier existed, so one is made from the contact fields of the order. Its default
        // account 1200 is the inventory account that the bill is booked to.
        const QList<Vendor> vendors = db().getVendors(kReceivingTenant);
        QCOMPARE(vendors.size(), 1);
        QCOMPARE(vendors.first().name, QStringLiteral("Bidco Ltd"));
        QCOMPARE(vendors.first().phone, QStringLiteral("+254 700 111 222"));
        QCOMPARE(vendors.first().payment_terms, QStringLiteral("Net 30"));
        QCOMPARE(vendors.first().default_expense_code, QStringLiteral("1200"));

        const QList<ExpenseBill> bills = db().getExpensesAndBills(kReceivingTenant, "bill");
        QCOMPARE(bills.size(), 1);
        for (const ExpenseBill& b : {bill, bills.first()}) {
            QCOMPARE(b.ref_number, QStringLiteral("BILL-202612-0001"));
            QCOMPARE(b.vendor_id, vendors.first().id);
            QCOMPARE(b.vendor_name, QStringLiteral("Bidco Ltd"));
            QCOMPARE(b.expense_account_code, QStringLiteral("1200"));
            QCOMPARE(b.expense_account_name, QStringLiteral("Merchandise Inventory Asset"));
            QCOMPARE(b.paid_from_account_code, QStringLiteral("2000"));
            QCOMPARE(b.payment_method, QStringLiteral("Credit"));
            QCOMPARE(b.status, QStringLiteral("unpaid"));
            QCOMPARE(b.currency, QStringLiteral("UGX"));
            QCOMPARE(b.subtotal, 100.0);
            QCOMPARE(b.tax_amount, 16.0);
            QCOMPARE(b.total_amount, 116.0);
            QCOMPARE(b.amount_paid, 0.0);
            QCOMPARE(b.expense_date, QStringLiteral("2026-12-16"));
            // Thirty days after 16 December, in line with the supplier's "Net 30".
            QCOMPARE(b.due_date, QStringLiteral("2027-01-15"));
            QCOMPARE(b.notes, QStringLiteral("GRN GRN-202612-0001 from LPO-202612-0001 (Inv SUP-889)"));
        }
        // The test sets up no accounts itself; the receipt has to see to it that the accounts its
        // bill refers to exist.
        QVERIFY(!db().getLedgerAccounts(kReceivingTenant, false).isEmpty());

        QStringList receipts;
        // Only receipt events are collected, so other entries in the log do not disturb the
        // compare. The summary counts one line because sugar came with quantity 0.
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog(kReceivingTenant, 20))
            if (e.event_type == QLatin1String("goods_receipt"))
                receipts << e.summary;
        QCOMPARE(receipts, QStringList{"Goods receipt GRN-202612-0001 against LPO-202612-0001: 1 line(s), 4.00 unit(s), "
                                       "total 116.00 UGX (bill BILL-202612-0001)"});
    }

    void deliveriesAddUpPerOrderLine_data()
    {
        // Order lines "id:ordered" (an empty id is matched by name); each delivery lists what came
        // per line; the order's state after each delivery.
        QTest::addColumn<QStringList>("orderLines");
        // The quantities of a delivery stand in the order of the order lines: "10 0" is 10 of the
        // first line and none of the second.
        QTest::addColumn<QStringList>("deliveries");
        QTest::addColumn<QStringList>("states");
        QTest::newRow("second partial delivery completes")
            << QStringList{"flour:10", "sugar:5"} << QStringList{"10 0", "0 5"} << QStringList{"partial", "paid"};
        // Flour is complete only with the third delivery, 4 + 4 + 2 = 10, although sugar was
        // complete after the first.
        QTest::newRow("three deliveries")
            << QStringList{"flour:10", "sugar:5"} << QStringList{"4 5", "4 0", "2 0"}
            << QStringList{"partial", "partial", "paid"};
        // Two pieces too many do not block the receipt. The order is complete, and all 12 go into
        // stock.
        QTest::newRow("more than ordered at once")
            << QStringList{"flour:10", "sugar:5"} << QStringList{"12 5"} << QStringList{"paid"};
        // Both lines name the same item, so what came has to be set against 6 + 4 = 10 together.
        // After the second delivery 9 have come and the order stays partial. Counting the first 6
        // in full for each line would close it at once.
        QTest::newRow("two lines of one item")
            << QStringList{"flour:6", "flour:4"} << QStringList{"6 0", "0 3", "0 1"}
            << QStringList{"partial", "partial", "paid"};
        QTest::newRow("lines by name") << QStringList{":10", "sugar:5"} << QStringList{"7 5", "3 0"}
                                       << QStringList{"partial", "paid"};
    }
    void deliveriesAddUpPerOrderLine()
    {
        QFETCH(QStringList, orderLines);
        QFETCH(QStringList, deliveries);
        QFETCH(QStringList, states);
        save(receivedItem("flour", "Flour 2kg", 0, 20));
        save(receivedItem("sugar", "Sugar 1kg", 0, 0));
        // storedOrder() below reads the order from the store, so it has to be there before the
        // first delivery.
        QVERIFY(db().saveDocument(purchaseOrder(), false));
        double expectedFlour = 0;
        for (int d = 0; d < deliveries.size(); ++d) {
            const QStringList qtys = deliveries.at(d).split(' ');
            QList<GrnReceiveLine> lines;
            for (int i = 0; i < orderLines.size(); ++i) {
                const QStringList parts = orderLines.at(i).split(':');
                const QString id = parts.at(0);
                // The name differs in case from the stored "Flour 2kg", so the row without an id
                // finds the item only if names are compared without case.
                const QString name = id == "sugar" ? "Sugar 1kg" : "FLOUR 2KG";
                lines.append(received(id, name, parts.at(1).toDouble(), qtys.at(i).toDouble(), 20));
                if (id != "sugar")
                    expectedFlour += qtys.at(i).toDouble();
            }
            FinancialDocument grn;
            // The order is read again for each round, so it carries the status and metadata of the
            // delivery before. Passing the original each time would hide whether they add up.
            QVERIFY(db().receivePurchaseOrderGrn(kReceivingTenant, storedOrder(), lines, "", "", &grn, nullptr));
            const FinancialDocument po = storedOrder();
            QCOMPARE(po.status, states.at(d));
            // Completion is written in two places with different words: the document's status says
            // "paid" where its metadata says "received".
            QCOMPARE(documentMeta(po).value("received_status").toString(),
                     states.at(d) == "paid" ? QStringLiteral("received") : QStringLiteral("partial_grn"));
            QCOMPARE(documentMeta(po).value("last_grn_number").toString(), grn.doc_number);
        }
        // Flour lines count towards one item whether they were matched by id or by name, and a
        // second line adds to the same stock.
        QCOMPARE(read("flour").stock_qty, expectedFlour);
        QCOMPARE(db().getDocuments(kReceivingTenant, "grn").size(), deliveries.size());
        QCOMPARE(db().getVendors(kReceivingTenant).size(), 1); // the supplier is made once and found again
        QCOMPARE(db().getExpensesAndBills(kReceivingTenant, "bill").size(), deliveries.size());
    }

    void stockAndCostOfTheReceivedItem_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("unitCost");
        QTest::addColumn<bool>("byName");
        QTest::addColumn<double>("wantStock");
        QTest::addColumn<double>("wantCost");
        // 6 x 20 + 4 x 25 = 220, spread over 10 pieces, gives 22.
        QTest::newRow("weighted average") << 6.0 << 20.0 << 4.0 << 25.0 << false << 10.0 << 22.0;
        // The missing 3 are not made up from the delivery: stock becomes 5 and not 2, and the old
        // cost of 8 has no weight.
        QTest::newRow("stock below zero counts as none") << -3.0 << 8.0 << 5.0 << 10.0 << false << 5.0 << 10.0;
        // A stored cost of 0 means unknown, not free. Averaging it in would give 5 for these 8
        // pieces instead of 10.
        QTest::newRow("no cost yet") << 4.0 << 0.0 << 4.0 << 10.0 << false << 8.0 << 10.0;
        // The other way round, goods delivered at 0 do not pull the cost down: it stays 20, where
        // an average would give 12.
        QTest::newRow("free goods keep the cost") << 6.0 << 20.0 << 4.0 << 0.0 << false << 10.0 << 20.0;
        QTest::newRow("found by name, any case") << 6.0 << 20.0 << 4.0 << 25.0 << true << 10.0 << 22.0;
    }
    void stockAndCostOfTheReceivedItem()
    {
        QFETCH(double, stock);
        QFETCH(double, cost);
        QFETCH(double, qty);
        QFETCH(double, unitCost);
        QFETCH(bool, byName);
        QFETCH(double, wantStock);
        QFETCH(double, wantCost);
        InventoryItem flour = receivedItem("flour", "Flour 2kg", stock, cost);
        flour.batch_number = "B-OLD";
        flour.expiry_date = "2027-01-01";
        save(flour);
        GrnReceiveLine line = received(byName ? "" : "flour", "flour 2KG", qty, qty, unitCost);
        // A batch number on the line is trimmed and replaces the item's. The blank expiry date
        // below counts as not given, so the stored one stays.
        line.batch_number = "  B-0912 ";
        line.expiry_date = " ";
        QVERIFY(db().receivePurchaseOrderGrn(kReceivingTenant, purchaseOrder(), {line}, "", "", nullptr, nullptr));
        const InventoryItem after = read("flour");
        QCOMPARE(after.stock_qty, wantStock);
        QCOMPARE(after.cost_price, wantCost);
        QCOMPARE(after.batch_number, QStringLiteral("B-0912"));
        QCOMPARE(after.expiry_date, QStringLiteral("2027-01-01"));
    }

    void variantsReceiveTheirOwnStock()
    {
        InventoryItem shirt = receivedItem("shirt", "Shirt", 0, 10);
        // The fields are filled by position, and the last number is the variant's stock. A field
        // added to ProductVariant in between would shift the values without an error wherever the
        // types still fit.
        shirt.variants = {ProductVariant{"v-s", "Small", "", "", 500, 0, 0, 10, 4},
                          ProductVariant{"v-m", "Medium", "", "", 500, 0, 0, 10, 6}};
        save(shirt);
        GrnReceiveLine medium = received("shirt", "Shirt", 3, 3, 36);
        medium.variant_id = "v-m";
        QVERIFY(db().receivePurchaseOrderGrn(kReceivingTenant, purchaseOrder(), {medium}, "", "", nullptr, nullptr));
        InventoryItem after = read("shirt");
        QCOMPARE(after.variants.at(1).stock_qty, 9.0);
        // The variant takes the delivered cost as it is, while the item's own cost further down is
        // averaged over all 13 pieces.
        QCOMPARE(after.variants.at(1).cost_price, 36.0);
        QCOMPARE(after.variants.at(0).stock_qty, 4.0);
        // The item's stock is the sum of its variants, 4 + 9.
        QCOMPARE(after.stock_qty, 13.0);
        QCOMPARE(after.cost_price, 16.0); // (10 x 10 + 3 x 36) / 13

        // Stock of an item with variants that names none, or one it does not have, would be lost.
        const QVariantList before = snapshot();
        for (const QString& variant : {QString(), QStringLiteral("v-xl")}) {
            GrnReceiveLine line = received("shirt", "Shirt", 2, 2, 40);
            line.variant_id = variant;
            QString error;
            QVERIFY(!db().receivePurchaseOrderGrn(kReceivingTenant, purchaseOrder(), {line}, "", "", nullptr, nullptr,
                                                  &error));
            // The message has to mention the variant, so that a refusal for some other reason does
            // not pass as this one.
            QVERIFY(error.contains("variant"));
            QCOMPARE(snapshot(), before);
        }
    }

    void serialUnitsArriveInStockOnce()
    {
        InventoryItem phone = receivedItem("phone", "Tecno Spark", 1, 9000);
        phone.track_serials = true;
        phone.warranty_months = 12;
        save(phone);
        // One unit is on record before the delivery. Registering it leaves the stock at 1, as the
        // final 1 + 3 = 4 shows.
        QCOMPARE(db().registerSerialUnits(kReceivingTenant, "phone", "", {"IMEI-OLD"}, 0, false), 1);
        GrnReceiveLine line = received("phone", "Tecno Spark", 3, 3, 9500, 0);
        // Of the five texts only two are new units: one is blank, "imei-old" is already
        // registered, and "IMEI-1" repeats "imei-1" in another case. With the old unit that makes
        // three in stock.
        line.serial_numbers = {"imei-1", " IMEI-2 ", "", "imei-old", "IMEI-1"};
        FinancialDocument grn;
        QVERIFY(db().receivePurchaseOrderGrn(kReceivingTenant, purchaseOrder(), {line}, "", "", &grn, nullptr));
        QCOMPARE(read("phone").stock_qty, 4.0); // the received quantity, not again per serial
        const QList<SerialUnitRecord> units = db().getSerialUnits(kReceivingTenant, "phone", "in_stock");
        QCOMPARE(units.size(), 3);
        for (const SerialUnitRecord& u : units) {
            // The lines carry no warranty, so the 12 months come from the item, for the old unit
            // as well as the new ones.
            QCOMPARE(u.warranty_months, 12);
            QCOMPARE(u.item_id, QStringLiteral("phone"));
        }
        SerialUnitRecord two;
        // The search is made in lower case and still finds the unit, which was stored without the
        // spaces it was typed with.
        QVERIFY(db().findSerialUnit(kReceivingTenant, "imei-2", &two));
        QCOMPARE(two.serial_number, QStringLiteral("IMEI-2"));
        // The note keeps all five entries as delivered, including the blank and the repeated one;
        // sorting them out concerns the unit records only.
        QCOMPARE(grn.line_items.first().serial_numbers.size(), 5);
    }

    void aFailingStepLeavesEveryRecordAsItWas_data()
    {
        QTest::addColumn<QString>("trigger");
        // Sugar is the second line, so the phone line comes before the failure and its stock has
        // to be taken back.
        QTest::newRow("item") << "BEFORE UPDATE ON inventory_items WHEN NEW.id = 'sugar'";
        QTest::newRow("serial unit") << "BEFORE INSERT ON product_serials";
        QTest::newRow("goods-received note") << "BEFORE INSERT ON documents WHEN NEW.doc_type = 'grn'";
        // The note is inserted while the stored order is updated, so this trigger hits the order
        // alone. It depends on the order being saved before the receipt.
        QTest::newRow("purchase order") << "BEFORE UPDATE ON documents";
        QTest::newRow("supplier") << "BEFORE INSERT ON vendors";
        QTest::newRow("bill") << "BEFORE INSERT ON expenses_bills";
        // The condition on the event type lets other audit entries through, so the failure comes
        // at the entry for the receipt itself.
        QTest::newRow("receipt audit event")
            << "BEFORE INSERT ON security_audit_log WHEN NEW.event_type = 'goods_receipt'";
    }
    void aFailingStepLeavesEveryRecordAsItWas()
    {
        QFETCH(QString, trigger);
        InventoryItem phone = receivedItem("phone", "Tecno Spark", 1, 9000);
        phone.track_serials = true;
        save(phone);
        save(receivedItem("sugar", "Sugar 1kg", 2, 50));
        QVERIFY(db().saveDocument(purchaseOrder(), false));
        GrnReceiveLine phones = received("phone", "Tecno Spark", 2, 2, 9500);
        phones.serial_numbers = {"IMEI-1", "IMEI-2"};
        const QList<GrnReceiveLine> lines{phones, received("sugar", "Sugar 1kg", 5, 5, 60)};

        const QVariantList before = snapshot();
        failOn(trigger);
        // Both spies are created after the setup has been saved, so they see signals from the
        // failing receipt only.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        FinancialDocument grn;
        // The marker shows that the caller's note is filled in on success only; a failed receipt
        // must not hand out a number that is not stored.
        grn.doc_number = "untouched";
        QString error;
        QVERIFY(!db().receivePurchaseOrderGrn(kReceivingTenant, storedOrder(), lines, "", "", &grn, nullptr, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(grn.doc_number, QStringLiteral("untouched"));
        QCOMPARE(snapshot(), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(committed.count(), 0);

        // Nothing was used up: once the fault is gone the same delivery books as the first.
        clearFault();
        QVERIFY(db().receivePurchaseOrderGrn(kReceivingTenant, storedOrder(), lines, "", "", &grn, nullptr));
        // The failed attempt must not have used up a number, or this note would be 0002 and leave
        // a gap in the series.
        QCOMPARE(grn.doc_number, QStringLiteral("GRN-202612-0001"));
        // 1 + 2 = 3: the failed attempt left no pieces behind to be counted twice.
        QCOMPARE(read("phone").stock_qty, 3.0);
        QCOMPARE(db().getSerialUnits(kReceivingTenant, "phone", "in_stock").size(), 2);
    }

    void refusedDeliveriesWriteNothing_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("orderTenant");
        // The quantity is above zero but so small that it counts as nothing received, so a plain
        // check against 0 would let it through.
        QTest::newRow("nothing received") << 0.00005 << 10.0 << "t1";
        QTest::newRow("negative quantity") << -2.0 << 10.0 << "t1";
        QTest::newRow("negative cost") << 2.0 << -10.0 << "t1";
        // The order belongs to t2 while the delivery is booked for t1. Accepting it would mix the
        // records of two businesses.
        QTest::newRow("order of another business") << 2.0 << 10.0 << "t2";
    }
    void refusedDeliveriesWriteNothing()
    {
        QFETCH(double, qty);
        QFETCH(double, cost);
        QFETCH(QString, orderTenant);
        save(receivedItem("flour", "Flour 2kg", 6, 20));
        FinancialDocument po = purchaseOrder();
        po.tenant_id = orderTenant;
        const QVariantList before = snapshot();
        QString error;
        QVERIFY(!db().receivePurchaseOrderGrn(kReceivingTenant, po, {received("flour", "Flour", 5, qty, cost)}, "", "",
                                              nullptr, nullptr, &error));
        QVERIFY(!error.isEmpty());
        // A delivery without any lines is refused as well. The snapshot is compared after both
        // attempts, so it covers the two of them.
        QVERIFY(!db().receivePurchaseOrderGrn(kReceivingTenant, po, {}, "", "", nullptr, nullptr));
        QCOMPARE(snapshot(), before);
    }

    void supplierAndOrderAsGiven_data()
    {
        QTest::addColumn<QString>("orderId");
        QTest::addColumn<QString>("orderNumber");
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("vendorId");
        QTest::addColumn<QString>("billVendorId");
        QTest::addColumn<QString>("billVendorName");
        QTest::addColumn<QString>("grnNotes");
        QTest::addColumn<QString>("billNotes");
        // The name on the order differs in case and has spaces around it, yet it finds the stored
        // supplier. The bill then shows the stored spelling, not the order's.
        QTest::newRow("known supplier by name")
            << "po-1" << "LPO-202612-0001" << "  bidco LTD" << "" << "v-bidco" << "Bidco Ltd"
            << "Goods Received against LPO-202612-0001" << "GRN GRN-202612-0001 from LPO-202612-0001";
        // A supplier given by id wins over the name on the order, and no supplier called "Someone
        // Else" is made.
        QTest::newRow("supplier named by id") << "po-1" << "LPO-202612-0001" << "Someone Else" << "v-kapa" << "v-kapa"
                                              << "Kapa Oil" << "Goods Received against LPO-202612-0001"
                                              << "GRN GRN-202612-0001 from LPO-202612-0001";
        // With neither an order nor a supplier the goods can still be booked. The bill then has no
        // supplier id and keeps the blank name as it was, and both notes say "Direct Delivery" in
        // place of an order number.
        QTest::newRow("direct delivery, no supplier") << "" << "" << " " << "" << "" << " "
                                                      << "Goods Received against Direct Delivery"
                                                      << "GRN GRN-202612-0001 from Direct Delivery";
    }
    void supplierAndOrderAsGiven()
    {
        QFETCH(QString, orderId);
        QFETCH(QString, orderNumber);
        QFETCH(QString, supplier);
        QFETCH(QString, vendorId);
        QFETCH(QString, billVendorId);
        QFETCH(QString, billVendorName);
        QFETCH(QString, grnNotes);
        QFETCH(QString, billNotes);
        Vendor bidco;
        bidco.id = "v-bidco";
        bidco.tenant_id = kReceivingTenant;
        bidco.name = "Bidco Ltd";
        Vendor kapa = bidco;
        kapa.id = "v-kapa";
        kapa.name = "Kapa Oil";
        QVERIFY(db().upsertVendor(bidco, false));
        QVERIFY(db().upsertVendor(kapa, false));
        save(receivedItem("flour", "Flour 2kg", 6, 20));
        FinancialDocument po = purchaseOrder();
        po.id = orderId;
        po.doc_number = orderNumber;
        po.customer_name = supplier;
        po.currency.clear();
        FinancialDocument grn;
        ExpenseBill bill;
        // The supplier's invoice reference is three spaces and counts as none, so the expected
        // notes end without an invoice part.
        QVERIFY(db().receivePurchaseOrderGrn(kReceivingTenant, po, {received("flour", "Flour", 5, 5, 10)}, vendorId,
                                             "   ", &grn, &bill));
        QCOMPARE(grn.notes, grnNotes);
        QCOMPARE(grn.currency, QStringLiteral("UGX")); // an order without one is in the shop's currency
        QCOMPARE(bill.notes, billNotes);
        QCOMPARE(bill.vendor_id, billVendorId);
        QCOMPARE(bill.vendor_name, billVendorName);
        // Still the two suppliers saved above: no row may make a third, not even the one with a
        // blank name.
        QCOMPARE(db().getVendors(kReceivingTenant).size(), 2);
        // The order was not saved beforehand. A receipt stores it when it has an id, and a direct
        // delivery must not leave an empty purchase order behind.
        QCOMPARE(db().getDocuments(kReceivingTenant, "purchase_order").size(), orderId.isEmpty() ? 0 : 1);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGoodsReceived)
#include "tst_goodsreceived.moc"
