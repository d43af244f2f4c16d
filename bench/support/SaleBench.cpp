/*
 * Times a point-of-sale commit through the store, and a like set of rows written by hand-prepared
 * SQLite statements, so that the two medians can be set side by side. The constructor fills the
 * store and sets ok last; a sale does nothing once ok is false. Both measurements pick their items
 * from itemIds by way of the shared round counter, which moves on with each sale or bare
 * transaction. The bare measurement gives up the store and opens the same database file itself, so
 * it has to come after the sales.
 */
#include "SaleBench.h"

#include "BenchTiming.h"
#include "BenchData.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/customers/Customer.h"
#include "store/documents/FinancialDocument.h"
#include "store/engine/CryptoVault.h"
#include "store/sales/PosCartItem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace zuvenika::bench {

namespace {

// The constructor stores a customer with these two values and saleUs() puts the same two on its
// document, which is what ties the sale to that customer.
constexpr char kPhone[] = "0712 000 111";
constexpr char kName[] = "Bench Customer";

// Takes an array or an object; a value of another kind turns into an empty object and gives {}.
QString compact(const QJsonValue& v)
{
    return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
}

} // namespace

// A step that fails returns early with ok still false and its reason in err, so ask ready() before
// measuring.
SaleBench::SaleBench(const QString& name, qint64 items, qint64 customers, qint64 documents)
{
    dir = BenchData::workDir(name);
    const QString dbPath = QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"));
    {
        // Opened once so that the database exists for the raw writers. The scope destroys this
        // store before they run, and db then opens the filled file afresh.
        VaultDatabase schema;
        if (!schema.open(dir, &err))
            return;
    }
    if (!BenchData::fillItemsRaw(dbPath, tenant, items, &itemIds, &err)
        || !BenchData::fillCustomersRaw(dbPath, tenant, customers, &err)
        || !BenchData::fillDocumentsRaw(dbPath, tenant, documents, &err))
        return;
    db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, &err))
        return;
    // One customer on top of the raw ones, starting with 10 points; the bare run later updates
    // this row through customerId.
    Customer c;
    c.id = VaultCore::newUuid();
    c.tenant_id = tenant;
    c.name = QString::fromLatin1(kName);
    c.phone = QString::fromLatin1(kPhone);
    c.loyalty_points = 10;
    if (!db->upsertCustomer(c, true, &err))
        return;
    customerId = c.id;
    ok = true;
}

// Defined here because the header only forward-declares VaultDatabase, while destroying db needs
// the complete type.
SaleBench::~SaleBench() = default;

// n = 10 makes 12 sales and a median of 10 times. The first failure ends the loop and the result
// is 0, however many good times came before it.
double SaleBench::medianSaleUs(int n)
{
    std::vector<double> times;
    for (int i = 0; i < n + 2 && ok; ++i) {
        const double us = saleUs();
        if (i >= 2 && ok)
            times.push_back(us);
    }
    return ok ? medianOf(times) : 0;
}

double SaleBench::saleUs()
{
    if (!ok)
        return 0;
    // The item reads that fill the cart happen before the timer starts and so stay out of the
    // figure.
    std::vector<PosCartItem> cart;
    for (int k = 0; k < 10; ++k) {
        PosCartItem line;
        // The prime stride scatters neighbouring lines over the list: with 10,000 items, round 0
        // takes indexes 0, 7919, 5838, 3757 and so on, and round 1 starts at 9190. The ten lines
        // of a cart are different items as long as the list has at least ten and its size is no
        // multiple of 7919.
        const QString& id = itemIds[(round * 10 + k) * 7919 % itemIds.size()];
        if (!db->findInventoryItem(tenant, id, &line.item)) {
            ok = false;
            err = QStringLiteral("item %1 not found").arg(id);
            return 0;
        }
        // Quantities run 1, 2, 3 and round again, 19 units over the ten lines; an item with
        // variants is sold as its first one.
        line.qty = 1 + k % 3;
        if (!line.item.variants.isEmpty()) {
            line.variant_id = line.item.variants[0].id;
            line.variant_name = line.item.variants[0].name;
        }
        cart.push_back(line);
    }
    ++round;
    FinancialDocument doc;
    doc.tenant_id = tenant;
    doc.customer_name = QString::fromLatin1(kName);
    doc.customer_phone = QString::fromLatin1(kPhone);
    doc.metadata = QStringLiteral("{\"amount_paid\":5000,\"tender\":\"cash\"}");
    QElapsedTimer t;
    t.start();
    if (!db->completePosSale(doc, cart, &err)) {
        ok = false;
        return 0;
    }
    return t.nsecsElapsed() / 1000.0;
}

double SaleBench::medianBareUs(int n)
{
    // The store goes first so that its connection does not share the file with the bare one. ok
    // stays true, so ready() does not show that the store is gone.
    db.reset();
    CryptoVault vault;
    if (!vault.initialize(dir, &err))
        return 0;
    sqlite3* h = nullptr;
    sqlite3_open_v2(QFile::encodeName(QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"))).constData(), &h,
                    SQLITE_OPEN_READWRITE, nullptr);
    // With synchronous = FULL, SQLite syncs the log at each commit, and that wait is part of the
    // times taken below.
    sqlite3_exec(h, "PRAGMA busy_timeout = 5000; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                    "PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY; PRAGMA secure_delete = ON;"
                    "PRAGMA wal_autocheckpoint = 256;",
                 nullptr, nullptr, nullptr);
    // The six statements are prepared once ahead of the loop, so no timed pass pays for parsing
    // them.
    const auto prepare = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
        return st;
    };
    // The fixed totals are those of the ten lines built below: 10 x 10 = 100, tax 10 x 1.6 = 16,
    // together 116.
    sqlite3_stmt* insDoc = prepare(
        "INSERT INTO documents(id, tenant_id, doc_type, doc_number, status, currency, subtotal, tax_total, "
        "discount_amt, grand_total, customer_name_enc, customer_phone_enc, customer_email_enc, payment_method, "
        "notes_enc, line_items_enc, created_at, updated_at, is_synced, local_uuid, metadata_enc) "
        "VALUES(?, ?, 'receipt', ?, 'paid', 'KES', 100, 16, 0, 116, ?, ?, '', 'Cash', '', ?, ?, ?, 0, ?, ?);");
    sqlite3_stmt* updItem = prepare("UPDATE inventory_items SET stock_qty = stock_qty - 1, variants_json = ?, "
                                    "updated_at = ? WHERE id = ? AND tenant_id = ?;");
    sqlite3_stmt* outbox = prepare("INSERT INTO sync_outbox(tenant_id, entity_type, entity_id, local_uuid, operation, "
                                   "payload_enc, status, retry_count, created_at) VALUES(?, ?, ?, ?, ?, ?, 'pending', 0, ?);");
    sqlite3_stmt* updCust = prepare("UPDATE customers SET name_enc = ?, phone_enc = ?, loyalty_points = ? "
                                    "WHERE id = ? AND tenant_id = ?;");
    sqlite3_stmt* updMeta = prepare("UPDATE documents SET metadata_enc = ?, updated_at = ? WHERE id = ?;");
    sqlite3_stmt* kv = prepare("INSERT INTO secure_kv(k, v_enc, updated_at) VALUES(?, ?, ?) ON CONFLICT(k) DO UPDATE "
                               "SET v_enc = excluded.v_enc, updated_at = excluded.updated_at;");
    // The UTF-8 buffer dies when this lambda returns, so SQLite has to take its own copy.
    const auto text = [](sqlite3_stmt* st, int i, const QString& s) {
        const QByteArray b = s.toUtf8();
        sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    // The reset makes the statement ready for its next use. It keeps the old bindings, so each
    // caller binds all the parameters again first.
    const auto step = [](sqlite3_stmt* st) {
        sqlite3_step(st);
        sqlite3_reset(st);
    };
    // Adds one outbox row with an encrypted payload. A pass makes 13 of them: ten items, the new
    // document, the customer and the document's update.
    const auto queue = [&](const QString& type, const QString& id, const QString& op, const QJsonObject& payload,
                           const QString& now) {
        text(outbox, 1, tenant);
        text(outbox, 2, type);
        text(outbox, 3, id);
        text(outbox, 4, id);
        text(outbox, 5, op);
        text(outbox, 6, vault.encryptString(compact(payload), "outbox:" + id.toUtf8()));
        text(outbox, 7, now);
        step(outbox);
    };

    std::vector<double> times;
    for (int i = 0; i < n + 2; ++i) {
        // The timer covers the building of the JSON and the encryption as well as the SQL, up to
        // the end of the commit.
        QElapsedTimer t;
        t.start();
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        const QString docId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QByteArray ctx = "doc:" + docId.toUtf8();
        // IMMEDIATE takes the write lock at the start instead of at the first write.
        sqlite3_exec(h, "BEGIN IMMEDIATE TRANSACTION;", nullptr, nullptr, nullptr);
        QJsonArray lines;
        for (int k = 0; k < 10; ++k) {
            // round carries on from the sales, so this run goes on through the list instead of
            // starting over.
            const QString& id = itemIds[(round * 10 + k) * 7919 % itemIds.size()];
            lines.append(QJsonObject{{"item_id", id}, {"name", "Item"}, {"description", "Item"}, {"unit", "pcs"},
                                     {"qty", 1}, {"quantity", 1}, {"unit_price", 10}, {"discount_percent", 0},
                                     {"discount_amount", 0}, {"tax_rate", 16}, {"tax_name", "VAT"},
                                     {"tax_amount", 1.6}, {"subtotal", 10}, {"total", 11.6}});
            text(updItem, 1, QStringLiteral("[]"));
            text(updItem, 2, now);
            text(updItem, 3, id);
            text(updItem, 4, tenant);
            step(updItem);
            queue("inventory_item", id, "upsert",
                  QJsonObject{{"category_id", QJsonValue()}, {"sku", "SKU"}, {"barcode", "600"}, {"name", "Item"},
                              {"unit", "pcs"}, {"stock_qty", 10}, {"low_stock_threshold", 10}, {"unit_price", 10},
                              {"wholesale_price", 0}, {"wholesale_min_qty", 0}, {"variants", QJsonArray()},
                              {"cost_price", 7}, {"currency", "KES"}, {"is_taxable", true}, {"tax_rate", 16},
                              {"is_active", true}, {"track_inventory", true}, {"image_data", ""}},
                  now);
        }
        ++round;
        // i and round both grow by one a pass, so the numbers do not repeat: after 12 sales the
        // first is BARE-13000 and the next BARE-14001.
        const QString number = QStringLiteral("BARE-%1").arg(i + round * 1000);
        text(insDoc, 1, docId);
        text(insDoc, 2, tenant);
        text(insDoc, 3, number);
        text(insDoc, 4, vault.encryptString(QString::fromLatin1(kName), ctx));
        text(insDoc, 5, vault.encryptString(QString::fromLatin1(kPhone), ctx));
        text(insDoc, 6, vault.encryptString(compact(lines), ctx));
        text(insDoc, 7, now);
        text(insDoc, 8, now);
        text(insDoc, 9, docId);
        text(insDoc, 10, vault.encryptString(QStringLiteral("{\"amount_paid\":5000,\"points_earned\":1}"), ctx));
        step(insDoc);
        queue("document", docId, "create",
              QJsonObject{{"doc_type", "receipt"}, {"doc_number", number}, {"status", "paid"}, {"currency", "KES"},
                          {"subtotal", 100}, {"tax_total", 16}, {"discount_amt", 0}, {"grand_total", 116},
                          {"customer_name", kName}, {"customer_phone", kPhone}, {"payment_method", "Cash"},
                          {"notes", ""}, {"line_items", lines}},
              now);
        // The key is the same in each pass, so from the second one on this overwrites a row
        // instead of adding one.
        text(kv, 1, QStringLiteral("document_number_counter:receipt:") + tenant);
        text(kv, 2, vault.encryptString(QString::number(i), "kv:counter"));
        text(kv, 3, now);
        step(kv);
        sqlite3_exec(h, "DELETE FROM secure_kv WHERE k = 'pos_cart_draft';", nullptr, nullptr, nullptr);
        const QByteArray cctx = "cust:" + customerId.toUtf8();
        text(updCust, 1, vault.encryptString(QString::fromLatin1(kName), cctx));
        text(updCust, 2, vault.encryptString(QString::fromLatin1(kPhone), cctx));
        sqlite3_bind_int(updCust, 3, 10 + i);
        text(updCust, 4, customerId);
        text(updCust, 5, tenant);
        step(updCust);
        queue("customer", customerId, "upsert",
              QJsonObject{{"name", kName}, {"phone", kPhone}, {"email", ""}, {"tax_id", ""}, {"bank_account", ""},
                          {"vehicle_no", ""}, {"lpo_no", ""}, {"credit_limit", 0}, {"loyalty_points", 10 + i},
                          {"opening_debt", 0}, {"price_tier", "retail"}, {"tier_discount_percent", 0}},
              now);
        // The document row is written twice in the same transaction, first inserted and then given
        // new metadata under the same encryption context.
        text(updMeta, 1, vault.encryptString(QStringLiteral("{\"amount_paid\":5000,\"customer_id\":\"x\"}"), ctx));
        text(updMeta, 2, now);
        text(updMeta, 3, docId);
        step(updMeta);
        queue("document", docId, "update", QJsonObject{{"doc_number", number}, {"metadata", QJsonObject()}}, now);
        sqlite3_exec(h, "COMMIT;", nullptr, nullptr, nullptr);
        if (i >= 2)
            times.push_back(t.nsecsElapsed() / 1000.0);
    }
    // Finalized before the close, since sqlite3_close_v2 puts off the real closing while
    // statements remain.
    for (sqlite3_stmt* st : {insDoc, updItem, outbox, updCust, updMeta, kv})
        sqlite3_finalize(st);
    sqlite3_close_v2(h);
    return medianOf(times);
}

} // namespace zuvenika::bench
