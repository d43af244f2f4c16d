// Real store operations on a failing disk (a sale, a goods receipt): every write, sync and truncate
// of one operation is failed in turn. A failed operation says why and leaves nothing of itself (at once, after a crash
// and after a reopen); a reported success is there in full; the next operation and the next open
// work. Each operation is one entry of the table below: how to seed the shop once, how to ready a
// round, how to run it, and which states a success may leave.
#include "TestRegistry.h"
#include "FaultVfs.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/common/StatementGuard.h"
#include "store/customers/Customer.h"
#include "store/documents/DocumentNumbering.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/Vendor.h"
#include "store/sales/CartLine.h"
#include "store/sales/PosCartItem.h"
#include "store/stock/GrnReceiveLine.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kFaultTenant = QStringLiteral("local-default-tenant");

// What the operations can touch, as "kind/key" -> value, so that two states compare in full and a
// difference reads as a list of keys.
using ShopState = QMap<QString, QString>;

QString qty(double v)
{
    return QString::number(v, 'f', 3);
}

// Records made with a fresh random id (a goods-received note, its supplier and bill) go by a name
// a round can predict: the order they were raised against, the supplier's name, the bill's notes.
using StableNames = QHash<QString, QString>;

QString documentLines(const FinancialDocument& d)
{
    QStringList lines;
    for (const DocumentLineItem& l : d.line_items)
        lines << l.item_id + u':' + qty(l.quantity) + u':' + l.serial_numbers.join(u',');
    return lines.join(u' ');
}

void addDocuments(VaultDatabase& db, ShopState& s, StableNames& names)
{
    for (const char* type : {"receipt", "invoice"}) {
        for (const FinancialDocument& d : db.getDocuments(kFaultTenant, QLatin1String(type))) {
            const QJsonObject meta = QJsonDocument::fromJson(d.metadata.toUtf8()).object();
            s.insert("doc/" + d.id, QStringList{d.doc_type, d.doc_number, d.status, documentLines(d),
                                                "customer=" + meta.value("customer_id").toString(),
                                                "balance=" + QString::number(meta.value("customer_points_balance").toInt())}
                                        .join(u'|'));
        }
    }
    for (const FinancialDocument& d : db.getDocuments(kFaultTenant, QStringLiteral("purchase_order"))) {
        const QJsonObject meta = QJsonDocument::fromJson(d.metadata.toUtf8()).object();
        s.insert("order/" + d.id, QStringList{d.status, meta.value("last_grn_number").toString(),
                                              meta.value("received_status").toString()}
                                      .join(u'|'));
    }
    for (const FinancialDocument& d : db.getDocuments(kFaultTenant, QStringLiteral("grn"))) {
        const QString order = QJsonDocument::fromJson(d.metadata.toUtf8()).object().value("source_lpo_id").toString();
        names.insert(d.id, "grn:" + order);
        s.insert("grn/" + order, QStringList{d.doc_number, d.status, documentLines(d), qty(d.grand_total)}.join(u'|'));
    }
    for (const Vendor& v : db.getVendors(kFaultTenant)) {
        names.insert(v.id, "vendor:" + v.name);
        s.insert("vendor/" + v.name, QStringList{v.phone, v.payment_terms, v.default_expense_code}.join(u'|'));
    }
    for (const ExpenseBill& b : db.getExpensesAndBills(kFaultTenant, QString())) {
        names.insert(b.id, "bill:" + b.notes);
        s.insert("bill/" + b.notes, QStringList{b.ref_number, b.vendor_name, b.status, qty(b.total_amount)}.join(u'|'));
    }
}

void addStock(VaultDatabase& db, ShopState& s)
{
    for (const InventoryItem& it : db.getInventoryItems(kFaultTenant, false)) {
        s.insert("stock/" + it.id, qty(it.stock_qty));
        s.insert("cost/" + it.id, qty(it.cost_price));
        for (const ProductVariant& v : it.variants)
            s.insert("variant/" + it.id + u'/' + v.id, qty(v.stock_qty));
    }
}

void addSerialsOutboxSettingsCustomers(VaultDatabase& db, ShopState& s, const StableNames& names)
{
    sqlite3* c = VaultDatabaseTestAccess::connection(db);
    StatementGuard serials(c, "SELECT serial_number, status, sold_doc_id, item_id FROM product_serials;");
    while (serials.next())
        s.insert("serial/" + serials.text(0), serials.text(1) + u'|' + serials.text(2) + u'|' + serials.text(3));
    StatementGuard outbox(c, "SELECT entity_type, entity_id, operation, COUNT(*) FROM sync_outbox "
                             "GROUP BY entity_type, entity_id, operation;");
    while (outbox.next())
        s.insert("outbox/" + outbox.text(0) + u'/' + names.value(outbox.text(1), outbox.text(1)) + u'/' + outbox.text(2),
                 outbox.text(3));
    for (const QString& key :
         {QStringLiteral("pos_cart_draft"), DocumentNumbering::counterKey(kFaultTenant, "receipt"),
          DocumentNumbering::counterKey(kFaultTenant, "invoice"), DocumentNumbering::counterKey(kFaultTenant, "grn")}) {
        const QString value = db.getSecret(key, QStringLiteral("<none>"));
        if (value != QLatin1String("<none>"))
            s.insert("setting/" + key, value);
    }
    for (const Customer& cu : db.getCustomers(kFaultTenant))
        s.insert("customer/" + cu.id, cu.name + u'|' + cu.phone + u'|' + QString::number(cu.loyalty_points));
}

ShopState stateOf(VaultDatabase& db)
{
    ShopState s;
    StableNames names;
    addDocuments(db, s, names);
    addStock(db, s);
    addSerialsOutboxSettingsCustomers(db, s, names);
    return s;
}

QString differences(const ShopState& want, const ShopState& got)
{
    // Qt Test works out a check's message even when the check holds: equal states, the common
    // case, take one linear pass.
    if (want == got)
        return QString();
    QStringList out;
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        if (got.value(it.key(), "<missing>") != it.value())
            out << QStringLiteral("%1: want %2, got %3").arg(it.key(), it.value(), got.value(it.key(), "<missing>"));
    for (auto it = got.cbegin(); it != got.cend(); ++it)
        if (!want.contains(it.key()))
            out << QStringLiteral("%1: unexpected %2").arg(it.key(), it.value());
    return out.join(QStringLiteral("\n  "));
}

void bump(ShopState& s, const QString& key, double delta)
{
    s[key] = qty(s.value(key, "0").toDouble() + delta);
}

void count(ShopState& s, const QString& key)
{
    s[key] = QString::number(s.value(key, "0").toInt() + 1);
}

// A shop with one of each kind of line the till sells, and a regular customer.
struct Shop
{
    TempStore t;
    QByteArray tuning; // connection settings on top of the store's own, for the loop's variants
    InventoryItem phone, shirt, bread, flour, soap;
    Customer regular;
    InventoryItem rice, router, tee;

    // The round being run by the sale.
    struct Sale
    {
        QString docId, number;
        std::vector<PosCartItem> cart;
    } sale;

    // The round being run by the goods receipt.
    struct Delivery
    {
        FinancialDocument order;
        QList<GrnReceiveLine> lines;
        QString reference, number, billRef;
        QHash<QString, InventoryItem> itemsBefore; // exact stock and cost, for the re-costing
    } delivery;

    VaultDatabase& db() { return t.whole(); }

    void tune()
    {
        if (!tuning.isEmpty() && !execSql(VaultDatabaseTestAccess::connection(db()), tuning.constData()))
            qFatal("could not apply %s", tuning.constData());
    }
    bool open(QString* error)
    {
        if (!t.open(error))
            return false;
        tune();
        return true;
    }
    bool reopen(QString* error)
    {
        t.closeAndDestroy();
        return open(error);
    }

    // The shop as seeded, kept aside: every few rounds the store goes back to it, so that reading
    // the whole shop (several times a round) does not grow with all the rounds before.
    QTemporaryDir seededCopy;
    bool keepSeeded(QString* error)
    {
        t.closeAndDestroy();
        if (!StoreFiles::copyAsAfterCrash(t.dataDir(), seededCopy.path()))
            return false;
        return open(error);
    }
    bool backToSeeded(QString* error)
    {
        t.closeAndDestroy();
        QFile::remove(QDir(t.dataDir()).filePath("zuvenika_vault.db-shm"));
        if (!StoreFiles::copyAsAfterCrash(seededCopy.path(), t.dataDir()))
            return false;
        return open(error);
    }

    // What a crash at this moment would leave, opened elsewhere.
    ShopState stateAfterCrash()
    {
        QTemporaryDir copy;
        const QString to = QDir(copy.path()).filePath("data");
        if (!StoreFiles::copyAsAfterCrash(t.dataDir(), to))
            return {{"copy", to}};
        VaultDatabase crashed;
        QString error;
        if (!crashed.open(to, &error))
            return {{"open", error}};
        if (crashed.recoveredOnLastOpen())
            return {{"recovered", crashed.recoveryNotice()}};
        return stateOf(crashed);
    }
};

InventoryItem saved(VaultDatabase& db, InventoryItem it)
{
    it.id = VaultCore::newUuid();
    it.tenant_id = kFaultTenant;
    it.is_taxable = false; // round totals, so that the loyalty points are plain to work out
    if (!db.upsertInventoryItem(it, false))
        qFatal("could not seed %s", qPrintable(it.name));
    db.findInventoryItem(kFaultTenant, it.id, &it);
    return it;
}

InventoryItem named(const QString& name, double price, double stock)
{
    InventoryItem it;
    it.name = name;
    it.unit_price = price;
    it.stock_qty = stock;
    return it;
}

PosCartItem cartLine(VaultDatabase& db, const InventoryItem& item, double q)
{
    PosCartItem l;
    db.findInventoryItem(kFaultTenant, item.id, &l.item); // the till's copy, taken when the line was made
    l.qty = q;
    return l;
}

// One real operation of the store, as the fault loop drives it.
struct StoreOperation
{
    QString name;
    std::function<void(Shop&)> seed;                                 // once per store
    std::function<void(Shop&, const QString& tag)> prepare;          // readies one round
    std::function<bool(Shop&, QString* error)> run;                  // the operation itself
    // The states a reported success may leave, from the state before it: everything first, then any
    // partial outcome the operation documents.
    std::function<QList<ShopState>(Shop&, const ShopState& before)> committed;
};

// The till's sale: a phone with two serial units (one registered, one new), a shirt variant, a loaf
// whose bill of materials uses flour, plain soap, and the regular customer, from a saved cart draft.
StoreOperation posSale()
{
    StoreOperation op;
    op.name = QStringLiteral("point-of-sale sale");
    op.seed = [](Shop& s) {
        VaultDatabase& db = s.db();
        InventoryItem phone = named("Phone", 20000, 500);
        phone.track_serials = true;
        phone.warranty_months = 12;
        s.phone = saved(db, phone);
        InventoryItem shirt = named("Shirt", 450, 0);
        ProductVariant small, medium;
        small.id = "S";
        small.name = "Small";
        small.unit_price = 400;
        small.stock_qty = 300;
        medium.id = "M";
        medium.name = "Medium";
        medium.unit_price = 500;
        medium.stock_qty = 300;
        shirt.variants = {small, medium};
        s.shirt = saved(db, shirt);
        s.flour = saved(db, named("Flour", 80, 1000));
        InventoryItem bread = named("Bread", 60, 500);
        BomComponent c;
        c.component_item_id = s.flour.id;
        c.component_name = "Flour";
        c.qty_per_unit = 0.5;
        bread.bom_components = {c};
        s.bread = saved(db, bread);
        s.soap = saved(db, named("Soap", 35, 1000));
        s.regular.id = VaultCore::newUuid();
        s.regular.tenant_id = kFaultTenant;
        s.regular.name = "Regular Buyer";
        s.regular.phone = "0712345678";
        s.regular.loyalty_points = 10;
        if (!db.upsertCustomer(s.regular, false))
            qFatal("could not seed the customer");
    };
    op.prepare = [](Shop& s, const QString& tag) {
        VaultDatabase& db = s.db();
        const QString registered = "REG-" + tag;
        if (db.registerSerialUnits(kFaultTenant, s.phone.id, "", {registered}, 12, false) != 1)
            qFatal("could not register %s", qPrintable(registered));
        PosCartItem phone = cartLine(db, s.phone, 2);
        phone.serial_numbers = {registered, "NEW-" + tag};
        PosCartItem shirt = cartLine(db, s.shirt, 1);
        shirt.variant_id = "M";
        shirt.variant_name = "Medium";
        s.sale.cart = {phone, shirt, cartLine(db, s.bread, 2), cartLine(db, s.soap, 3)};
        if (!db.savePosCartDraft(QList<PosCartItem>(s.sale.cart.begin(), s.sale.cart.end()), s.regular.name,
                                 s.regular.phone, "Cash"))
            qFatal("could not save the cart draft");
        s.sale.docId = VaultCore::newUuid();
        s.sale.number = db.nextDocumentNumber(kFaultTenant, "receipt");
    };
    op.run = [](Shop& s, QString* error) {
        FinancialDocument doc;
        doc.id = s.sale.docId;
        doc.tenant_id = kFaultTenant;
        doc.customer_name = s.regular.name;
        doc.customer_phone = s.regular.phone;
        return s.db().completePosSale(doc, s.sale.cart, error);
    };
    op.committed = [](Shop& s, const ShopState& before) {
        ShopState all = before;
        double total = 0;
        QStringList lines;
        for (const PosCartItem& l : s.sale.cart) {
            total += cartLineUnitPrice(l) * l.qty;
            lines << l.item.id + u':' + qty(l.qty) + u':' + l.serial_numbers.join(u',');
        }
        const QString& id = s.sale.docId;
        for (const QString& serial : s.sale.cart[0].serial_numbers)
            all.insert("serial/" + serial, "sold|" + id + u'|' + s.phone.id);
        bump(all, "stock/" + s.phone.id, -2);
        bump(all, "variant/" + s.shirt.id + "/M", -1);
        all["stock/" + s.shirt.id] = qty(all.value("variant/" + s.shirt.id + "/S").toDouble()
                                         + all.value("variant/" + s.shirt.id + "/M").toDouble());
        bump(all, "stock/" + s.bread.id, -2);
        bump(all, "stock/" + s.flour.id, -1); // components carry no sync entry of their own
        bump(all, "stock/" + s.soap.id, -3);
        for (const InventoryItem* it : {&s.phone, &s.shirt, &s.bread, &s.soap})
            count(all, "outbox/inventory_item/" + it->id + "/upsert");
        count(all, "outbox/document/" + id + "/create");
        all.remove("setting/pos_cart_draft");
        const QString counter = "setting/" + DocumentNumbering::counterKey(kFaultTenant, "receipt");
        all[counter] = QString::number(std::max(before.value(counter, "0").toLongLong(),
                                                DocumentNumbering::sequenceOf("receipt", s.sale.number)));

        // The customer step may drop out alone and leave the sale standing without the link.
        ShopState unlinked = all;
        const QString sale = QStringList{"receipt", s.sale.number, "paid", lines.join(u' ')}.join(u'|');
        unlinked.insert("doc/" + id, sale + "|customer=|balance=0");

        const QString customerKey = "customer/" + s.regular.id;
        const int points = before.value(customerKey).section(u'|', 2).toInt() + int(std::floor(total / 100));
        all.insert("doc/" + id, sale + "|customer=" + s.regular.id + "|balance=" + QString::number(points));
        all[customerKey] = s.regular.name + u'|' + s.regular.phone + u'|' + QString::number(points);
        count(all, "outbox/customer/" + s.regular.id + "/upsert");
        count(all, "outbox/document/" + id + "/update");
        return QList<ShopState>{all, unlinked};
    };
    return op;
}

// A delivery against a fresh purchase order from a supplier the shop has not bought from before:
// plain stock re-costed, two serial units of a router, three of five shirts of one size. The order
// stays partly received, the supplier is created and billed.
StoreOperation goodsReceipt()
{
    StoreOperation op;
    op.name = QStringLiteral("goods receipt");
    op.seed = [](Shop& s) {
        VaultDatabase& db = s.db();
        InventoryItem rice = named("Rice 5kg", 700, 100);
        rice.cost_price = 500;
        s.rice = saved(db, rice);
        InventoryItem router = named("Router", 4500, 10);
        router.cost_price = 3000;
        router.track_serials = true;
        router.warranty_months = 6;
        s.router = saved(db, router);
        InventoryItem tee = named("Tee", 450, 0);
        tee.cost_price = 200;
        ProductVariant small, medium;
        small.id = "S";
        small.name = "Small";
        small.stock_qty = 20;
        medium.id = "M";
        medium.name = "Medium";
        medium.stock_qty = 20;
        tee.variants = {small, medium};
        s.tee = saved(db, tee);
    };
    op.prepare = [](Shop& s, const QString& tag) {
        VaultDatabase& db = s.db();
        Shop::Delivery& d = s.delivery;
        d.order = FinancialDocument();
        d.order.id = VaultCore::newUuid();
        d.order.local_uuid = d.order.id;
        d.order.tenant_id = kFaultTenant;
        d.order.doc_type = "purchase_order";
        d.order.doc_number = db.nextDocumentNumber(kFaultTenant, "purchase_order");
        d.order.status = "sent";
        d.order.customer_name = "Supplier " + tag;
        d.order.customer_phone = "0722000111";
        if (!db.saveDocument(d.order, false))
            qFatal("could not save the purchase order");
        GrnReceiveLine rice, router, tee;
        rice.item_id = s.rice.id;
        rice.name = s.rice.name;
        rice.ordered_qty = rice.received_qty = 10;
        rice.unit_cost = 560;
        rice.tax_rate = 16;
        router.item_id = s.router.id;
        router.name = s.router.name;
        router.ordered_qty = router.received_qty = 2;
        router.unit_cost = 3300;
        router.serial_numbers = {"RT-" + tag + "-1", "RT-" + tag + "-2"};
        tee.item_id = s.tee.id;
        tee.variant_id = "M";
        tee.name = s.tee.name + " (Medium)";
        tee.ordered_qty = 5;
        tee.received_qty = 3;
        tee.unit_cost = 260;
        d.lines = {rice, router, tee};
        for (const InventoryItem* it : {&s.rice, &s.router, &s.tee})
            db.findInventoryItem(kFaultTenant, it->id, &d.itemsBefore[it->id]);
        d.reference = "INV-" + tag;
        d.number = db.nextDocumentNumber(kFaultTenant, "grn");
        d.billRef = db.nextAccountingNumber(kFaultTenant, "BILL");
    };
    op.run = [](Shop& s, QString* error) {
        FinancialDocument grn;
        ExpenseBill bill;
        return s.db().receivePurchaseOrderGrn(kFaultTenant, s.delivery.order, s.delivery.lines, QString(),
                                              s.delivery.reference, &grn, &bill, error);
    };
    op.committed = [](Shop& s, const ShopState& before) {
        const Shop::Delivery& d = s.delivery;
        ShopState all = before;
        const auto received = [&](const QString& itemId, double q, double cost) {
            const InventoryItem& was = d.itemsBefore[itemId];
            const double onHand = std::max(was.stock_qty, 0.0);
            all["cost/" + itemId] = qty((onHand * was.cost_price + q * cost) / (onHand + q));
            count(all, "outbox/inventory_item/" + itemId + "/upsert");
        };
        received(s.rice.id, 10, 560);
        bump(all, "stock/" + s.rice.id, 10);
        received(s.router.id, 2, 3300);
        bump(all, "stock/" + s.router.id, 2);
        for (const QString& serial : d.lines[1].serial_numbers)
            all.insert("serial/" + serial, "in_stock||" + s.router.id);
        received(s.tee.id, 3, 260);
        bump(all, "variant/" + s.tee.id + "/M", 3);
        all["stock/" + s.tee.id] = qty(all.value("variant/" + s.tee.id + "/S").toDouble()
                                       + all.value("variant/" + s.tee.id + "/M").toDouble());

        QStringList lines;
        double total = 0;
        for (const GrnReceiveLine& l : d.lines) {
            lines << l.item_id + u':' + qty(l.received_qty) + u':' + l.serial_numbers.join(u',');
            total += l.received_qty * l.unit_cost * (1 + l.tax_rate / 100);
        }
        all.insert("grn/" + d.order.id, QStringList{d.number, "paid", lines.join(u' '), qty(total)}.join(u'|'));
        count(all, "outbox/document/grn:" + d.order.id + "/upsert");
        all["order/" + d.order.id] = QStringList{"partial", d.number, "partial_grn"}.join(u'|');
        count(all, "outbox/document/" + d.order.id + "/upsert");
        const QString& supplier = d.order.customer_name;
        all.insert("vendor/" + supplier, QStringList{d.order.customer_phone, "Net 30", "1200"}.join(u'|'));
        count(all, "outbox/vendor/vendor:" + supplier + "/upsert");
        const QString notes = QStringLiteral("GRN %1 from %2 (Inv %3)").arg(d.number, d.order.doc_number, d.reference);
        all.insert("bill/" + notes, QStringList{d.billRef, supplier, "unpaid", qty(total)}.join(u'|'));
        count(all, "outbox/expense_bill/bill:" + notes + "/upsert");
        const QString counter = "setting/" + DocumentNumbering::counterKey(kFaultTenant, "grn");
        all[counter] = QString::number(std::max(before.value(counter, "0").toLongLong(),
                                                DocumentNumbering::sequenceOf("grn", d.number)));
        return QList<ShopState>{all};
    };
    return op;
}

const QList<StoreOperation>& operations()
{
    static const QList<StoreOperation> all{posSale(), goodsReceipt()};
    return all;
}

const StoreOperation& operationNamed(const QString& name)
{
    for (const StoreOperation& op : operations())
        if (op.name == name)
            return op;
    qFatal("no operation %s", qPrintable(name));
}

// Runs one round without faults and checks that all of it is there; `state`, when given, gets
// the shop as the round left it.
bool commitsInFull(const StoreOperation& op, Shop& shop, const QString& tag, ShopState* state = nullptr)
{
    op.prepare(shop, tag);
    const ShopState before = stateOf(shop.db());
    QString error;
    if (!op.run(shop, &error)) {
        qWarning("%s %s failed on a sound disk: %s", qPrintable(op.name), qPrintable(tag), qPrintable(error));
        return false;
    }
    const ShopState after = stateOf(shop.db());
    const ShopState want = op.committed(shop, before).constFirst();
    if (after != want) {
        qWarning("%s %s is not all there:\n  %s", qPrintable(op.name), qPrintable(tag),
                 qPrintable(differences(want, after)));
        return false;
    }
    if (state)
        *state = after;
    return true;
}

} // namespace

class TstFaultOperations : public QObject
{
    Q_OBJECT

    int injected = 0;
    int failedCleanly = 0;
    int stoodAfterFault = 0;
    int keptByBrokenDisk = 0;

private slots:
    void initTestCase() { FaultVfs::install(); }
    void cleanupTestCase()
    {
        FaultVfs::disarm();
        FaultVfs::uninstall();
        qInfo("injected faults: %d (operation failed with nothing of it left: %d; fault after the operation was "
              "durable, operation standing: %d; failed operation found in full after a crash on a disk that "
              "stayed broken: %d)",
              injected, failedCleanly, stoodAfterFault, keptByBrokenDisk);
    }

    // One test function per operation keeps each within Qt Test's per-function watchdog.
    void everyIoCallOfASale_data() { faultRows(posSale().name); }
    void everyIoCallOfASale() { failEveryIoCallInTurn(); }
    void everyIoCallOfAGoodsReceipt_data() { faultRows(goodsReceipt().name); }
    void everyIoCallOfAGoodsReceipt() { failEveryIoCallInTurn(); }

private:
    // The fault rows of one operation: every kind of fault, under every tuning.
    static void faultRows(const QString& operation)
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("kinds");
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<QByteArray>("tuning");
        const struct
        {
            const char* name;
            int kinds;
            bool sticky;
        } faults[] = {
            {"write", FaultVfs::Write, false},
            {"sync", FaultVfs::Sync, false},
            {"truncate", FaultVfs::Truncate, false},
            {"any, disk stays broken", FaultVfs::Any, true},
        };
        const struct
        {
            const char* name;
            QByteArray pragmas;
        } tunings[] = {
            {"", {}},
            // A tiny page cache spills to the log between statements, so the faults land inside the
            // operation and not only at its commit.
            {", spilling cache", "PRAGMA cache_size = 2;"},
            // The commit also copies the log into the database file (writes and syncs of its own).
            {", checkpoint after each commit", "PRAGMA wal_autocheckpoint = 1;"},
        };
        for (const auto& f : faults)
            for (const auto& tuning : tunings)
                QTest::newRow(qPrintable(operation + ": " + f.name + tuning.name))
                    << operation << f.kinds << f.sticky << tuning.pragmas;
    }
    // Fails each I/O call of the operation in turn, until a round runs past its last one.
    void failEveryIoCallInTurn()
    {
        QFETCH(QString, operation);
        QFETCH(int, kinds);
        QFETCH(bool, sticky);
        QFETCH(QByteArray, tuning);
        const StoreOperation& op = operationNamed(operation);
        Shop shop;
        shop.tuning = tuning;
        QString error;
        QVERIFY2(shop.open(&error), qPrintable(error));
        op.seed(shop);
        // First-time work (counters, the log file) is done before the faults start.
        QVERIFY(commitsInFull(op, shop, "warm-up"));
        QVERIFY2(shop.keepSeeded(&error), qPrintable(error));

        for (int n = 1;; ++n) {
            QVERIFY2(n < 2000, "the operation never stops doing I/O");
            const QString tag = QStringLiteral("n%1").arg(n);
            op.prepare(shop, tag);
            const ShopState before = stateOf(shop.db());
            FaultVfs::arm(n, kinds, sticky);
            error.clear();
            const bool ok = op.run(shop, &error);
            const bool fired = FaultVfs::fired();
            FaultVfs::disarm();
            const ShopState after = stateOf(shop.db());
            const QList<ShopState> committed = op.committed(shop, before);
            if (!fired) {
                // Past the last I/O call of the operation: it commits as on a sound disk.
                QVERIFY2(ok, qPrintable(error));
                QVERIFY2(after == committed.constFirst(), qPrintable(differences(committed.constFirst(), after)));
                qInfo("%s: %d I/O calls failed in turn", QTest::currentDataTag(), n - 1);
                break;
            }
            ++injected;
            if (ok) {
                // A fault after the operation was durable (a checkpoint's sync, say) leaves it standing.
                QVERIFY2(committed.contains(after),
                         qPrintable(tag + " reported done but is not all there:\n  "
                                    + differences(committed.constFirst(), after)));
                ++stoodAfterFault;
            } else {
                QVERIFY2(!error.isEmpty(), qPrintable(tag + " failed without a reason"));
                QVERIFY2(after == before,
                         qPrintable(tag + " failed (" + error + ") but left:\n  " + differences(before, after)));
                ++failedCleanly;
            }
            // A crash now finds what was visible. Only a disk that stays broken can keep the log of a
            // failed operation from being emptied; then a crash finds it not at all or in full.
            const ShopState crashed = shop.stateAfterCrash();
            if (sticky && !ok && crashed != after && committed.contains(crashed))
                ++keptByBrokenDisk;
            else
                QVERIFY2(crashed == after, qPrintable(tag + " after a crash:\n  " + differences(after, crashed)));

            // The store goes on: the next round commits, and the next open finds exactly what was there.
            // (What it left is what the reopen must find: nothing touches the store in between.)
            ShopState beforeReopen;
            QVERIFY(commitsInFull(op, shop, tag + "-next", &beforeReopen));
            QVERIFY2(shop.reopen(&error), qPrintable(error));
            // The open's own integrity check read the file first; damage would have been set aside.
            QVERIFY2(!shop.db().recoveredOnLastOpen(), qPrintable(shop.db().recoveryNotice()));
            const VaultHealthStatus health = shop.db().lastCheckedHealth();
            QVERIFY2(health.integrity_ok, qPrintable(health.integrity_findings));
            // Read once: Qt Test works out a check's message even when the check holds.
            const ShopState reopened = stateOf(shop.db());
            QVERIFY2(reopened == beforeReopen,
                     qPrintable(tag + " after a reopen:\n  " + differences(beforeReopen, reopened)));
            if (n % 8 == 0)
                QVERIFY2(shop.backToSeeded(&error), qPrintable(error));
        }
    }
};

static int runArea(int argc, char** argv)
{
    // Each round opens the store twice, and each open unwraps its key: on a slow machine one operation's
    // rounds outlast Qt Test's five-minute watchdog. CTest's own time limit still bounds the run.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "900000");
    QCoreApplication app(argc, argv);
    TstFaultOperations tc;
    return QTest::qExec(&tc, argc, argv);
}
ZUVENIKA_TEST_REGISTER(runArea)

#include "tst_faultoperations.moc"
