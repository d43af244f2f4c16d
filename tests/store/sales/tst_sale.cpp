// The point-of-sale sale commit: sale type and status, stock of items, variants and components,
// serial units, sync entries, the cart draft, the customer link and loyalty points, signals, and
// the refusals that leave everything as it was.
#include "TestRegistry.h"
#include "RecordBuilders.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "store/sales/CartLine.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/sales/PosCartItem.h"
#include "store/sales/SerialUnitRecord.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives completePosSale against a real store and checks what one sale leaves in the document, the
// stock, the serial units, the outbox and the customer. The helpers build items, cart lines and a
// bare document; the test slots save the items first, run the sale, then compare the document,
// which the sale fills in place, with what the store reads back. The table-driven slots take their
// cases from the _data function of the same name. All slots share one store pointer, and it is
// replaced for every case, so no case depends on another.
InventoryItem product(const QString& name, double price, double stock)
{
    return makeItem("t1", QString(), name, stock, price);
}

// The item is copied into the line, so the sale works from the item as the caller held it at this
// moment. Changes made to the caller's item later do not reach the cart.
PosCartItem line(const InventoryItem& item, double qty)
{
    PosCartItem l;
    l.item = item;
    l.qty = qty;
    return l;
}

// Identity, number, type, status and totals stay unset, because the tests check what the sale puts
// there.
FinancialDocument saleDoc(const QString& method = "Cash", const QJsonObject& meta = {})
{
    FinancialDocument d;
    d.tenant_id = "t1";
    d.payment_method = method;
    // Without metadata the field stays a null string instead of the text "{}", so the sale also
    // has to cope with a document that has no JSON at all.
    d.metadata = meta.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(meta).toJson(QJsonDocument::Compact));
    return d;
}

// Empty or unparsable metadata comes back as an empty object. A contains() check on the result is
// then false rather than an error.
QJsonObject saleMetaOf(const FinancialDocument& d)
{
    return QJsonDocument::fromJson(d.metadata.toUtf8()).object();
}

} // namespace

class TstSale : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Saves the item and hands back the stored row, so that values the store works out itself,
    // such as the total stock of an item with variants, are in the copy the test goes on to use.
    InventoryItem saved(InventoryItem it)
    {
        // QVERIFY expands to a plain return on failure, which does not compile in a function that
        // returns a value. The lambda gives it a void scope; a failure is still recorded, but
        // saved() carries on after it.
        [&] { QVERIFY(t->store().upsertInventoryItem(it, false)); }();
        t->store().findInventoryItem("t1", it.id, &it);
        return it;
    }
    // Asks the store for the count, since the sale lowers the stored row and not the copy the test
    // holds.
    double stockOf(const QString& id)
    {
        InventoryItem it;
        t->store().findInventoryItem("t1", id, &it);
        return it.stock_qty;
    }
    // What a refused sale must leave untouched.
    QVariantList snapshot()
    {
        // Reads the tables over a connection of its own, so the values are those in the database
        // file and not something the store object remembers.
        RawSqlite raw(t->dbPath(), true);
        QVariantList out;
        // The counts show rows that were added or removed. The two group_concat queries show a
        // changed status or quantity where the number of rows stays the same.
        for (const char* sql : {"SELECT COUNT(*) FROM documents", "SELECT COUNT(*) FROM sync_outbox",
                                "SELECT COUNT(*) FROM customers", "SELECT group_concat(status) FROM product_serials",
                                "SELECT group_concat(stock_qty) FROM inventory_items",
                                "SELECT COUNT(*) FROM secure_kv WHERE k = 'pos_cart_draft'"})
            out << raw.scalar(sql);
        return out;
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so every row
    // starts with an empty store.
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    // Runs after each row, also after a failed one, and destroys the store before the next init()
    // builds another.
    void cleanup() { t.reset(); }

    // The payment label is matched whole and without regard to case: "ON CREDIT" is credit, while
    // "Credit Card" is an ordinary paid receipt. The 0.01 and 0.02 rows fix the tolerance, as one
    // cent paid still counts as unpaid and two cents make the invoice partial.
    void saleTypeAndStatus_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("cash") << "Cash" << 0.0 << "receipt" << "paid" << "RCP-";
        QTest::newRow("Credit") << "Credit" << 0.0 << "invoice" << "unpaid" << "INV-";
        QTest::newRow("ON CREDIT") << "ON CREDIT" << 0.01 << "invoice" << "unpaid" << "INV-";
        QTest::newRow("partial") << "on credit" << 0.02 << "invoice" << "partial" << "INV-";
        QTest::newRow("negative paid") << "credit" << -50.0 << "invoice" << "unpaid" << "INV-";
        QTest::newRow("longer label") << "Credit Card" << 0.0 << "receipt" << "paid" << "RCP-";
    }
    void saleTypeAndStatus()
    {
        QFETCH(QString, method);
        QFETCH(double, paid);
        const InventoryItem soap = saved(product("Soap", 100, 10));
        FinancialDocument d = saleDoc(method, QJsonObject{{"amount_paid", paid}});
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        // Each signal sees the sale already committed, dataChanged first.
        QStringList order;
        // A second connection cannot see rows of a transaction that is still open. A count of 1
        // inside a signal handler therefore proves that the sale was committed before the signal
        // went out.
        RawSqlite watcher(t->dbPath(), true);
        const auto seen = [&](const char* name) {
            order << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(
                watcher.scalar("SELECT COUNT(*) FROM documents").toInt());
        };
        connect(&t->store(), &VaultCore::dataChanged, this, [&] { seen("changed"); });
        connect(&t->store(), &VaultCore::vaultCommitted, this, [&] { seen("committed"); });
        QString error;
        QVERIFY2(t->store().completePosSale(d, {line(soap, 1)}, &error), qPrintable(error));
        // The two lambdas refer to locals of this function, but their context object, the test
        // class, outlives it. They are disconnected before those locals go away; the spies are
        // separate receivers and keep their counts.
        disconnect(&t->store(), nullptr, this, nullptr);
        QCOMPARE(order, (QStringList{"changed:1", "committed:1"}));
        QTEST(d.doc_type, "type");
        QTEST(d.status, "status");
        QFETCH(QString, prefix);
        QVERIFY(d.doc_number.startsWith(prefix));
        // The sale writes into the document passed in, so id, number, type and status can be read
        // from d without loading it again.
        QCOMPARE(d.local_uuid, d.id);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed[0][0].toString(), QStringLiteral("Sale %1 saved").arg(d.doc_number));
        // value(0) yields a default document when the list is empty, so a missing row fails the id
        // comparison below instead of reading out of range.
        const FinancialDocument stored = t->store().getDocuments("t1", d.doc_type).value(0);
        QCOMPARE(stored.id, d.id);
        QCOMPARE(stored.status, d.status);
        // One soap at 100 plus 16 of tax, as this test leaves the tax rate at what the builder
        // set.
        QCOMPARE(stored.grand_total, 116.0);
    }

    // The last column counts inventory_item entries in the outbox. It is 1 for a counted item and
    // 0 for one that is not, so neither the saves during set-up nor the lowered component may
    // queue an entry of that kind.
    void stockGoesDown_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("sold");
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<double>("expectedStock");
        QTest::addColumn<int>("itemEntries");
        QTest::newRow("counted") << 10.0 << 3.0 << true << 7.0 << 1;
        // The count owes the 3 units it did not hold (the books' stock account follows it).
        QTest::newRow("below zero by the units beyond the count") << 2.0 << 5.0 << true << -3.0 << 1;
        QTest::newRow("not counted") << 2.0 << 5.0 << false << 2.0 << 0;
    }
    void stockGoesDown()
    {
        QFETCH(double, stock);
        QFETCH(double, sold);
        QFETCH(bool, tracked);
        InventoryItem flour = saved(product("Flour", 10, 100));
        InventoryItem untrackedPart = product("Packaging", 1, 50);
        // A component that is not counted keeps its 50 units, whatever the sale of the parent
        // does.
        untrackedPart.track_inventory = false;
        untrackedPart = saved(untrackedPart);
        InventoryItem bread = product("Bread", 50, stock);
        bread.track_inventory = tracked;
        BomComponent c;
        c.component_item_id = flour.id;
        c.component_name = "Flour";
        // Half a unit of flour goes into each bread: 3 sold leave 98.5 of the 100, and 5 sold
        // leave 97.5.
        c.qty_per_unit = 0.5;
        BomComponent p;
        p.component_item_id = untrackedPart.id;
        bread.bom_components = {c, p};
        bread = saved(bread);
        FinancialDocument d = saleDoc();
        QVERIFY(t->store().completePosSale(d, {line(bread, sold)}));
        QTEST(stockOf(bread.id), "expectedStock");
        QCOMPARE(stockOf(flour.id), 100 - 0.5 * sold); // components go down either way
        QCOMPARE(stockOf(untrackedPart.id), 50.0);
        const auto outbox = t->store().getOutboxEntries("t1", true);
        int items = 0;
        for (const SyncOutboxEntry& e : outbox)
            items += e.entity_type == "inventory_item";
        QTEST(items, "itemEntries");
        // The document entry comes after the item's stock entry. With no customer on this sale, no
        // metadata update follows it.
        QCOMPARE(outbox.last().entity_type, QStringLiteral("document"));
        QCOMPARE(outbox.last().operation, QStringLiteral("create"));
        const QJsonObject payload = QJsonDocument::fromJson(outbox.last().payload.toUtf8()).object();
        // Pins the number of fields sent for a document, so adding or dropping a payload field has
        // to be matched by a change here.
        QCOMPARE(payload.size(), 13);
        QVERIFY(payload.contains("payment_method"));
    }

    // The variants start at 4 and 3. Selling one of A gives 3 + 3 = 6; selling 6 of A stops at 0
    // and leaves 0 + 3 = 3. An unknown variant id does not refuse the sale, but it takes nothing
    // from either variant, so the total stays at 4 + 3 = 7.
    void variantStock_data()
    {
        QTest::addColumn<QString>("variant"); // "A", "B" or an unknown id
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("item");
        QTest::addColumn<double>("sold");
        QTest::newRow("variant A") << "A" << 3.0 << 3.0 << 6.0 << 1.0;
        QTest::newRow("unknown variant id") << "nope" << 4.0 << 3.0 << 7.0 << 1.0;
        // A variant's count stops at 0: the item's total counts each variant at no less than 0.
        QTest::newRow("variant A beyond its count") << "A" << 0.0 << 3.0 << 3.0 << 6.0;
    }
    void variantStock()
    {
        QFETCH(QString, variant);
        QFETCH(double, sold);
        // Price and stock are 0 on the item itself, so the figures checked below can come from
        // nowhere but the variants.
        InventoryItem shirt = product("Shirt", 0, 0);
        ProductVariant a, b;
        a.id = "A";
        a.name = "Small";
        a.stock_qty = 4;
        a.unit_price = 500;
        b.id = "B";
        b.name = "Large";
        b.stock_qty = 3;
        b.unit_price = 600;
        shirt.variants = {a, b};
        shirt = saved(shirt);
        PosCartItem l = line(shirt, sold);
        l.variant_id = variant;
        l.variant_name = variant == "A" ? "Small" : "";
        FinancialDocument d = saleDoc();
        QVERIFY(t->store().completePosSale(d, {l}));
        InventoryItem after;
        QVERIFY(t->store().findInventoryItem("t1", shirt.id, &after));
        QTEST(after.variants[0].stock_qty, "a");
        QTEST(after.variants[1].stock_qty, "b");
        QTEST(after.stock_qty, "item");
        if (variant == "A") {
            // The variant's own price replaces the item's 0, and its name is added to the line in
            // brackets.
            QCOMPARE(d.line_items[0].unit_price, 500.0);
            QCOMPARE(d.line_items[0].name, QStringLiteral("Shirt (Small)"));
        }
    }

    void serialsAreMarkedSoldWithTheDocument()
    {
        VaultCore& db = t->store();
        InventoryItem phone = product("Phone", 20000, 0);
        phone.track_serials = true;
        phone.warranty_months = 12;
        phone = saved(phone);
        // The warranty argument is 0, so the 12 months checked further down come from the item.
        QCOMPARE(db.registerSerialUnits("t1", phone.id, "", {"IMEI-111", " imei-222 "}, 0, true), 2);
        // Registration raised the count in the store, not in this copy. The copy is brought to the
        // same 2 by hand before it goes into the cart.
        phone.stock_qty = 2;
        PosCartItem l = line(phone, 2);
        l.serial_numbers = {"imei-111 ", "NEW-9", "  "}; // a case variant of a registered unit, an unknown one, a blank
        FinancialDocument d = saleDoc();
        d.customer_name = "Serial Buyer Confidential";
        QString error;
        QVERIFY2(db.completePosSale(d, {l}, &error), qPrintable(error));
        SerialUnitRecord u;
        QVERIFY(db.findSerialUnit("t1", "IMEI-111", &u));
        QCOMPARE(u.status, QStringLiteral("sold"));
        QCOMPARE(u.sold_doc_id, d.id);
        QCOMPARE(u.sold_doc_number, d.doc_number);
        QCOMPARE(u.customer_name, d.customer_name);
        QCOMPARE(u.warranty_months, 12);
        QVERIFY(!u.warranty_expires_at.isEmpty());
        // A serial that was never registered is recorded at the sale, straight as sold and under
        // the item on the line.
        QVERIFY(db.findSerialUnit("t1", "new-9", &u));
        QCOMPARE(u.status, QStringLiteral("sold"));
        QCOMPARE(u.item_id, phone.id);
        QCOMPARE(db.getSerialUnits("t1", phone.id, "in_stock").size(), 1); // IMEI-222 stays
        // The line name carries the serials exactly as entered, joined with a comma and a space.
        // The blank entry is still in the text, although it names no unit.
        QVERIFY(d.line_items[0].name.contains("SN/IMEI: imei-111 , NEW-9,   "));
        QVERIFY(d.line_items[0].name.contains("12m Warranty exp"));
        // The customer's name was read back through the store above, yet it must not occur as
        // plain text in any file of the data directory.
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "Serial Buyer Confidential"));
    }

    void refusedSalesChangeNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("empty cart") << "empty";
        QTest::newRow("existing document id") << "existing id";
        QTest::newRow("serial already sold") << "sold serial";
        QTest::newRow("serial of another item") << "other item serial";
        QTest::newRow("negative quantity") << "negative";
    }
    // Makes one good sale and a cart draft, then spoils a second sale in one way per row and
    // compares the database before and after the refusal.
    void refusedSalesChangeNothing()
    {
        QFETCH(QString, fault);
        VaultCore& db = t->store();
        InventoryItem phone = saved(product("Phone", 100, 5));
        InventoryItem other = saved(product("Tablet", 100, 5));
        db.registerSerialUnits("t1", phone.id, "", {"SN-1"}, 0, false);
        db.registerSerialUnits("t1", other.id, "", {"SN-OTHER"}, 0, false);
        FinancialDocument first = saleDoc();
        PosCartItem sold = line(phone, 1);
        sold.serial_numbers = {"SN-1"};
        // This sale marks SN-1 as sold and stores the document whose id the "existing id" row uses
        // again.
        QVERIFY(db.completePosSale(first, {sold}));
        // Saved after the good sale because a completed sale clears the draft. The snapshot can
        // then tell whether the refused sale removed it.
        QVERIFY(db.savePosCartDraft({line(phone, 1)}, "", "", "Cash"));

        std::vector<PosCartItem> cart{line(phone, 1), line(other, 2)};
        FinancialDocument d = saleDoc();
        // A new name on a sale normally creates a customer, so the customer count would rise if
        // that step outlived the refusal.
        d.customer_name = "Refused Customer";
        if (fault == "empty")
            cart.clear();
        else if (fault == "existing id")
            d.id = first.id;
        else if (fault == "sold serial")
            cart[0].serial_numbers = {"sn-1"};
        else if (fault == "other item serial")
            cart[0].serial_numbers = {"SN-OTHER"};
        else
            cart[1].qty = -2;
        // Taken once the set-up is complete, and the spy is created after it too, so the rows and
        // signals of the good sale are not charged to the refused one.
        const QVariantList before = snapshot();
        QSignalSpy changed(&db, &VaultCore::dataChanged);
        QString error;
        QVERIFY(!db.completePosSale(d, cart, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(snapshot(), before);
        QCOMPARE(changed.count(), 0);
    }

    // With 950 charged and 100 per point, 9.5 rounds down to 9 and the balance goes from 20 to 29.
    // On credit the 300 paid earns 3. Redeeming 500 ends at 0 and not at 9, so the earned points
    // are added before the balance is held at zero. A promotion of 5000 is cut to the 950 due,
    // which leaves nothing to earn on.
    void totalsAndLoyalty_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<QString>("spendSetting");
        QTest::addColumn<double>("grand");
        QTest::addColumn<int>("earned");   // -1: no member
        QTest::addColumn<int>("balance");  // the customer's after the sale (started at 20)
        // One line of 10 x 100 at 5 % discount and 0 % tax: 950.
        QTest::newRow("spend 100") << "Cash" << QJsonObject{} << "100" << 950.0 << 9 << 29;
        QTest::newRow("spend 0 counts as 1") << "Cash" << QJsonObject{} << "0" << 950.0 << 950 << 970;
        QTest::newRow("credit earns on the paid part") << "Credit" << QJsonObject{{"amount_paid", 300}} << "100"
                                                       << 950.0 << 3 << 23;
        QTest::newRow("redeemed beyond the balance") << "Cash" << QJsonObject{{"points_redeemed", 500}} << "100"
                                                     << 950.0 << 9 << 0;
        QTest::newRow("promotion capped") << "Cash" << QJsonObject{{"promo_discount_amt", 5000}} << "100" << 0.0
                                          << -1 << 20;
        QTest::newRow("loyalty discount") << "Cash" << QJsonObject{{"loyalty_discount_amt", 150}} << "100" << 800.0
                                          << 8 << 28;
    }
    void totalsAndLoyalty()
    {
        QFETCH(QString, method);
        QFETCH(QJsonObject, meta);
        QFETCH(QString, spendSetting);
        VaultCore& db = t->store();
        // The spend per point is kept as text among the store's secrets, which is why the rows
        // give it as a string.
        QVERIFY(db.setSecret("loyalty_spend_per_point", spendSetting));
        Customer regular;
        regular.id = VaultCore::newUuid();
        regular.tenant_id = "t1";
        regular.name = "Loyal Confidential";
        regular.phone = "0711000222";
        regular.loyalty_points = 20;
        QVERIFY(db.upsertCustomer(regular, false));
        InventoryItem rice = product("Rice", 100, 50);
        // Without tax the expected totals depend on the discounts alone.
        rice.tax_rate = 0;
        rice = saved(rice);
        PosCartItem l = line(rice, 10);
        l.discount_percent = 5;
        // The link to the member travels in the metadata, so the sale finds the customer by id and
        // needs no name or phone.
        meta.insert("customer_id", regular.id);
        FinancialDocument d = saleDoc(method, meta);
        QVERIFY(db.completePosSale(d, {l}));
        QTEST(d.grand_total, "grand");
        // No tax: the subtotal is what is charged, the promotion and points taken off.
        QTEST(d.subtotal, "grand");
        QCOMPARE(d.tax_total, 0.0);
        QFETCH(int, earned);
        const QJsonObject m = saleMetaOf(d);
        QCOMPARE(m.contains("points_earned"), earned >= 0);
        if (earned >= 0)
            QCOMPARE(m.value("points_earned").toInt(), earned);
        QCOMPARE(m.value("customer_id").toString(), regular.id);
        // The balance is written into the sale's metadata as well as to the customer, and both
        // must show the same figure after the sale.
        QTEST(m.value("customer_points_balance").toInt(), "balance");
        Customer after;
        QVERIFY(db.findCustomerById("t1", regular.id, &after));
        QTEST(after.loyalty_points, "balance");
        QCOMPARE(saleMetaOf(db.getDocuments("t1", QString()).value(0)), m); // written back into the stored row
        // The document's discount adds the line's 5 % of 1000, which is 50, to the promotion after
        // its cut to 950.
        if (QByteArray(QTest::currentDataTag()) == "promotion capped")
            QCOMPARE(d.discount_amt, 50.0 + 950.0);
    }

    // Points go to a customer who is credited with them: a sale that names nobody records none.
    void walkInEarnsNoPoints()
    {
        VaultCore& db = t->store();
        QVERIFY(db.setSecret("loyalty_spend_per_point", "10"));
        const InventoryItem rice = saved(product("Rice", 100, 50));
        FinancialDocument d = saleDoc();
        QVERIFY(db.completePosSale(d, {line(rice, 10)}));
        // Guards the check below: at 10 per point this total would earn points, so their absence
        // is not down to a small sale.
        QVERIFY(d.grand_total > 100);
        QVERIFY(!saleMetaOf(d).contains("points_earned"));
        QVERIFY(db.getCustomers("t1").isEmpty());
    }

    // One customer exists beforehand, so 1 means nobody was added. An unknown phone alone creates
    // a customer for a credit sale, named by that phone, but not for a cash sale. The "+254 700
    // 111 222" row has to match the stored 0700111222 despite the country prefix and the spaces.
    void customerStep_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("customerId"); // "known" for the existing customer's id
        QTest::addColumn<int>("customersAfter");
        QTest::addColumn<QString>("linkedName"); // empty: no link
        QTest::newRow("cash, nobody named") << "Cash" << "" << "" << "" << 1 << "";
        QTest::newRow("cash, phone only, unknown") << "Cash" << "" << "0799888777" << "" << 1 << "";
        QTest::newRow("credit, phone only, unknown") << "Credit" << "" << "0799888777" << "" << 2 << "0799888777";
        QTest::newRow("new name") << "Cash" << "Neema" << "" << "" << 2 << "Neema";
        QTest::newRow("found by phone") << "Cash" << "" << "+254 700 111 222" << "" << 1 << "Existing";
        QTest::newRow("id wins over phone and name") << "Cash" << "Someone Else" << "0799000000" << "known" << 1
                                                     << "Existing";
    }
    void customerStep()
    {
        QFETCH(QString, method);
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, customerId);
        VaultCore& db = t->store();
        Customer existing;
        existing.id = VaultCore::newUuid();
        existing.tenant_id = "t1";
        existing.name = "Existing";
        existing.phone = "0700111222";
        QVERIFY(db.upsertCustomer(existing, false));
        const InventoryItem soap = saved(product("Soap", 100, 10));
        FinancialDocument d = saleDoc(method, customerId == "known" ? QJsonObject{{"customer_id", existing.id}}
                                                                    : QJsonObject{});
        d.customer_name = name;
        d.customer_phone = phone;
        QVERIFY(db.completePosSale(d, {line(soap, 1)}));
        // QTEST compares against the column's exact type, so the list size is converted to int to
        // match.
        QTEST(int(db.getCustomers("t1").size()), "customersAfter");
        QFETCH(QString, linkedName);
        const QString linkedId = saleMetaOf(d).value("customer_id").toString();
        // Either both are empty or neither is, so a row that expects no link also fails when one
        // appears.
        QCOMPARE(linkedId.isEmpty(), linkedName.isEmpty());
        if (!linkedName.isEmpty()) {
            Customer c;
            QVERIFY(db.findCustomerById("t1", linkedId, &c));
            QCOMPARE(c.name, linkedName);
            // The customer entry and the metadata update are queued in the sale's transaction.
            const auto outbox = db.getOutboxEntries("t1", true);
            // The order counts: the customer entry comes just before the final document update.
            // This also holds for the rows that link the existing customer, so an entry is queued
            // even when nobody is created.
            QCOMPARE(outbox[outbox.size() - 2].entity_type, QStringLiteral("customer"));
            QCOMPARE(outbox.last().operation, QStringLiteral("update"));
        }
    }

    void cartDraftIsGoneAfterTheSale()
    {
        VaultCore& db = t->store();
        const InventoryItem soap = saved(product("Soap", 100, 10));
        QVERIFY(db.savePosCartDraft({line(soap, 2)}, "Amina", "0700", "Cash"));
        FinancialDocument d = saleDoc();
        d.doc_number = "RCP-MANUAL-1";
        QVERIFY(db.completePosSale(d, {line(soap, 2)}));
        QCOMPARE(d.doc_number, QStringLiteral("RCP-MANUAL-1")); // a number passed in stays
        // The draft is looked for both as a raw secret and through its loader, so neither way may
        // bring the sold cart back.
        QVERIFY(db.getSecret("pos_cart_draft").isEmpty());
        QVERIFY(db.loadPosCartDraft(nullptr, nullptr, nullptr).isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSale)
#include "tst_sale.moc"
