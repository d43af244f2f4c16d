/*
 * Writes rows of made-up data straight into the store's SQLite file, past the store's own saves,
 * so that large stores can be made quickly. Each fill method for a database table gives bulkInsert
 * an INSERT statement and a callback that binds one row. Encrypted columns get random text that
 * was never encrypted, so no real value can be read back from them. The openStore methods keep a
 * strict order: a first VaultDatabase creates the schema and is closed, the rows go in, and a
 * second one is opened on the result. The table widget methods at the end stand apart and use no
 * store.
 */
#include "BenchData.h"
#include "BenchStore.h"

#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/VaultDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QUuid>

#include <sqlite3.h>

#include <functional>

namespace zuvenika::bench {

namespace {

// One bulk insert into a store file: fast settings, one prepared statement, a commit every
// 100,000 rows. row(i, bind) binds the values of row i.
bool bulkInsert(const QString& dbPath, const char* sql, qint64 n,
                const std::function<void(qint64, sqlite3_stmt*)>& row, QString* error)
{
    sqlite3* db = nullptr;
    // No create flag is given, so a wrong path fails here and does not leave an empty database
    // behind; the file must exist already.
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(dbPath);
        sqlite3_close_v2(db);
        return false;
    }
    // Without synchronous writes a power loss can damage the file, which costs little for data
    // that can be made again. The BEGIN opens the first batch.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF; BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK;
    for (qint64 i = 0; i < n && ok; ++i) {
        // Bindings outlive sqlite3_reset, so the callback has to bind every placeholder; one left
        // out would keep the previous row's value.
        row(i, st);
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        // Finished batches stay in the file when a later row fails: a failure at row 250,000
        // leaves the first 200,000 stored.
        if (i % 100000 == 99999)
            sqlite3_exec(db, "COMMIT; BEGIN;", nullptr, nullptr, nullptr);
    }
    // The message is read before finalize and ROLLBACK, since later calls on the connection may
    // replace it.
    if (!ok && error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_exec(db, ok ? "COMMIT;" : "ROLLBACK;", nullptr, nullptr, nullptr);
    // This moves the rows from the write-ahead log into the main file and empties the log before
    // the store is opened again.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close_v2(db);
    return ok;
}

// i counts from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because b is gone
// on return. A null string is stored as empty text, not as NULL.
void bindText(sqlite3_stmt* st, int i, const QString& s)
{
    const QByteArray b = s.toUtf8();
    sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// The result has the length that plainBytes + 28 bytes take as Base64: 14 gives 42 bytes, 56
// characters and 61 with the prefix. The generator fills whole 32-bit words, so up to three bytes
// at the end stay zero.
QString BenchData::randomEncText(int plainBytes)
{
    QByteArray blob(12 + plainBytes + 16, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(blob.data()), int(blob.size() / 4));
    return QStringLiteral("ENC1:") + QString::fromLatin1(blob.toBase64());
}

bool BenchData::signInOwner(VaultDatabase& db, const QString& tenantId, const QString& businessName,
                            const QString& ownerName)
{
    TenantConfig tenant;
    tenant.id = tenantId;
    tenant.name = businessName;
    UserProfile owner;
    owner.id = QStringLiteral("bench-owner");
    owner.tenant_id = tenantId;
    owner.name = ownerName;
    owner.role = QStringLiteral("owner");
    return db.saveTenantConfig(tenant) && db.saveUserProfile(owner)
        && db.setAuthToken(QStringLiteral("local-owner-session-bench-owner"))
        && db.ensureDefaultRolesAndDepartments(tenantId);
}

// Clears whatever an earlier call left under the same name, so two stores in one run need two
// names. Only the parent is made; the returned folder itself does not exist yet.
QString BenchData::workDir(const QString& name)
{
    QString base = qEnvironmentVariable("ZUVENIKA_BENCH_DIR");
    if (base.isEmpty())
        base = QDir::temp().filePath(QStringLiteral("zuvenika-bench"));
    const QString dir = QDir(base).filePath(name);
    QDir(dir).removeRecursively();
    QDir().mkpath(base);
    return dir;
}

// One row in five is an unpaid invoice and the others are paid receipts, spread in order over the
// last 730 days. Parameter numbers count only the question marks, not the columns: the literals
// between them make parameter 9 the eleventh column, customer_name_enc.
bool BenchData::fillDocumentsRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error)
{
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-730);
    auto* rng = QRandomGenerator::global();
    return bulkInsert(
        dbPath,
        "INSERT INTO documents(id, tenant_id, doc_type, doc_number, status, currency, subtotal, tax_total,"
        " discount_amt, grand_total, customer_name_enc, customer_phone_enc, customer_email_enc,"
        " payment_method, notes_enc, line_items_enc, created_at, updated_at, is_synced, local_uuid,"
        " metadata_enc) VALUES(?,?,?,?,?,'KES',?,?,0,?,?,?,'','Cash',?,?,?,?,1,?,?)",
        n,
        [&](qint64 i, sqlite3_stmt* st) {
            const bool receipt = (i % 5) != 0;
            // The step is in whole seconds: 63,072,000 seconds over 1,000,000 rows make 63 each,
            // so the last row lies about 729 days after the start. qMax keeps the divisor from
            // being 0.
            const QDateTime at = start.addSecs(i * (730LL * 86400 / qMax<qint64>(n, 1)));
            const QString stamp = at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
            const double total = 50 + rng->bounded(5000);
            const QString id = newId();
            bindText(st, 1, id);
            bindText(st, 2, tenantId);
            bindText(st, 3, receipt ? QStringLiteral("receipt") : QStringLiteral("invoice"));
            // The counter runs on over all rows and does not restart with the month; four digits
            // are the least width, and 10,000 takes five.
            bindText(st, 4, QStringLiteral("%1-%2-%3").arg(receipt ? "RCP" : "INV", at.toString("yyyyMM")).arg(i + 1, 4, 10, QChar('0')));
            bindText(st, 5, receipt ? QStringLiteral("paid") : QStringLiteral("unpaid"));
            sqlite3_bind_double(st, 6, total / 1.16);
            sqlite3_bind_double(st, 7, total - total / 1.16);
            sqlite3_bind_double(st, 8, total);
            bindText(st, 9, randomEncText(14));
            bindText(st, 10, randomEncText(12));
            bindText(st, 11, randomEncText(8));
            bindText(st, 12, randomEncText(160));
            bindText(st, 13, stamp);
            bindText(st, 14, stamp);
            bindText(st, 15, id);
            bindText(st, 16, randomEncText(60));
        },
        error);
}

// ids may be null. The list is added to, not cleared, in row order and before the row is stored,
// so after a failure it can hold ids that the table does not.
bool BenchData::fillItemsRaw(const QString& dbPath, const QString& tenantId, qint64 n, QStringList* ids,
                             QString* error)
{
    auto* rng = QRandomGenerator::global();
    const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    return bulkInsert(
        dbPath,
        "INSERT INTO inventory_items(id, tenant_id, sku, barcode, name, stock_qty, unit_price, cost_price,"
        " updated_at, variants_json) VALUES(?,?,?,?,?,?,?,?,?,?)",
        n,
        [&](qint64 i, sqlite3_stmt* st) {
            const QString id = newId();
            if (ids)
                ids->append(id);
            const double price = 20 + rng->bounded(3000);
            QString variants = QStringLiteral("[]");
            double stock = 50 + rng->bounded(500);
            // Every tenth item has two variants at the item's price, each with half its stock: a
            // stock of 101 becomes 50.5 and 50.5. The first arg call fills the two ids, and each
            // later one fills its placeholder in both variants.
            if (i % 10 == 0) {
                variants = QStringLiteral("[{\"id\":\"%1\",\"name\":\"Small\",\"sku\":\"\",\"barcode\":\"\","
                                          "\"unit_price\":%3,\"wholesale_price\":0,\"wholesale_min_qty\":0,"
                                          "\"cost_price\":0,\"stock_qty\":%4},{\"id\":\"%2\",\"name\":\"Large\","
                                          "\"sku\":\"\",\"barcode\":\"\",\"unit_price\":%3,\"wholesale_price\":0,"
                                          "\"wholesale_min_qty\":0,\"cost_price\":0,\"stock_qty\":%4}]")
                               .arg(newId(), newId())
                               .arg(price)
                               .arg(stock / 2);
            }
            bindText(st, 1, id);
            bindText(st, 2, tenantId);
            bindText(st, 3, QStringLiteral("SKU-%1").arg(i));
            bindText(st, 4, QStringLiteral("600%1").arg(i, 9, 10, QChar('0')));
            bindText(st, 5, QStringLiteral("Item %1").arg(i, 6, 10, QChar('0')));
            sqlite3_bind_double(st, 6, stock);
            sqlite3_bind_double(st, 7, price);
            sqlite3_bind_double(st, 8, price * 0.7);
            bindText(st, 9, now);
            bindText(st, 10, variants);
        },
        error);
}

bool BenchData::fillCustomersRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error)
{
    return bulkInsert(
        dbPath,
        "INSERT INTO customers(id, tenant_id, name_enc, phone_enc, email_enc, loyalty_points, phone_lookup,"
        " name_lookup) VALUES(?,?,?,?,?,?,?,?)",
        n,
        [&](qint64 i, sqlite3_stmt* st) {
            bindText(st, 1, newId());
            bindText(st, 2, tenantId);
            bindText(st, 3, randomEncText(16));
            bindText(st, 4, randomEncText(12));
            bindText(st, 5, i % 3 == 0 ? randomEncText(20) : QString());
            sqlite3_bind_int(st, 6, int(i % 400));
            // These 64 characters are random and not derived from the phone or name in the row, so
            // they cannot serve to look one up.
            bindText(st, 7, randomHex(32));
            bindText(st, 8, randomHex(32));
        },
        error);
}

// All rows get the same status and time. The entity ids are newly made, so the entries do not
// point to documents in the store.
bool BenchData::fillOutboxRaw(const QString& dbPath, const QString& tenantId, qint64 n, const QString& status,
                              QString* error)
{
    const QString when = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    return bulkInsert(
        dbPath,
        "INSERT INTO sync_outbox(tenant_id, entity_type, entity_id, local_uuid, operation, payload_enc, status,"
        " created_at, synced_at) VALUES(?,?,?,?,?,?,?,?,?)",
        n,
        [&](qint64 i, sqlite3_stmt* st) {
            bindText(st, 1, tenantId);
            bindText(st, 2, QStringLiteral("document"));
            bindText(st, 3, newId());
            bindText(st, 4, QString());
            bindText(st, 5, i % 5 == 0 ? QStringLiteral("upsert") : QStringLiteral("create"));
            bindText(st, 6, randomEncText(600));
            bindText(st, 7, status);
            bindText(st, 8, when);
            bindText(st, 9, status == QLatin1String("synced") ? when : QString());
        },
        error);
}

bool BenchData::fillVendorsRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    return bulkInsert(
        dbPath,
        "INSERT INTO vendors(id, tenant_id, name, contact_person, phone_enc, email_enc, tax_id_enc, opening_balance,"
        " updated_at) VALUES(?,?,?,?,?,?,?,?,?)",
        n,
        [&](qint64 i, sqlite3_stmt* st) {
            bindText(st, 1, newId());
            bindText(st, 2, tenantId);
            // fillBillsRaw builds the same names from its vendorCount, so both formats must be
            // changed together.
            bindText(st, 3, QStringLiteral("Supplier %1 Ltd").arg(i + 1, 6, 10, QLatin1Char('0')));
            bindText(st, 4, QStringLiteral("Grace Chebet"));
            bindText(st, 5, randomEncText(12));
            bindText(st, 6, randomEncText(20));
            bindText(st, 7, randomEncText(11));
            sqlite3_bind_double(st, 8, double(i % 5000));
            bindText(st, 9, now);
        },
        error);
}

// Bills refer to their vendor by name alone, as vendor_id is written empty. For the names to
// match, vendorCount must not exceed the n given to fillVendorsRaw. With 3 vendors, rows 0 to 3
// name suppliers 1, 2, 3 and 1; a count of 0 is taken as 1.
bool BenchData::fillBillsRaw(const QString& dbPath, const QString& tenantId, qint64 n, qint64 vendorCount,
                             QString* error)
{
    static const char* const accounts[][2] = {{"5000", "Cost of Goods Sold (Purchases)"},
                                              {"6000", "Rent & Lease"},
                                              {"6100", "Utilities, Power & Internet"},
                                              {"6300", "Transport, Delivery & Fuel"},
                                              {"6400", "Office Supplies & Marketing"},
                                              {"6600", "Repairs, Maintenance & Misc"}};
    static const char* const statuses[] = {"paid", "unpaid", "partial", "paid", "unpaid", "void"};
    const QDate today = QDate::currentDate();
    const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    return bulkInsert(
        dbPath,
        "INSERT INTO expenses_bills(id, tenant_id, record_type, ref_number, vendor_id, vendor_name, "
        "expense_account_code, expense_account_name, paid_from_account_code, payment_method, status, currency, "
        "subtotal, tax_amount, total_amount, amount_paid, expense_date, due_date, notes_enc, is_reconciled, "
        "updated_at, credit_offset) VALUES(?,?,?,?,'',?,?,?,'1010','Bank Transfer',?,'KES',?,?,?,?,?,?,?,0,?,0)",
        n,
        [&](qint64 i, sqlite3_stmt* st) {
            const bool bill = i % 3 != 0;
            const char* const* account = accounts[i % 6];
            // Rows divisible by three are expenses and always paid. Bills leave a remainder of 1,
            // 2, 4 or 5 when divided by six, and so become unpaid, partial, unpaid and void.
            const QString status = bill ? QString::fromLatin1(statuses[i % 6]) : QStringLiteral("paid");
            const double subtotal = double(500 + (i * 37) % 90000);
            const double total = subtotal * 1.16;
            // Row 2 is a partial bill: 574 with tax makes 665.84, of which 332.92 is paid. Unpaid
            // and void bills have 0.
            const double paid = status == QLatin1String("paid") ? total : status == QLatin1String("partial") ? total / 2 : 0;
            // Row 0 is dated today and later rows go back a day each, starting over after 730.
            // With 30 days to pay, rows whose remainder is below 30 fall due after today.
            const QDate on = today.addDays(-int(i % 730));
            bindText(st, 1, newId());
            bindText(st, 2, tenantId);
            bindText(st, 3, bill ? QStringLiteral("bill") : QStringLiteral("expense"));
            bindText(st, 4, QStringLiteral("%1-%2-%3")
                                .arg(bill ? QStringLiteral("BILL") : QStringLiteral("EXP"), on.toString("yyyyMM"))
                                .arg(i + 1, 4, 10, QLatin1Char('0')));
            bindText(st, 5, QStringLiteral("Supplier %1 Ltd").arg(i % qMax<qint64>(vendorCount, 1) + 1, 6, 10, QLatin1Char('0')));
            bindText(st, 6, QString::fromLatin1(account[0]));
            bindText(st, 7, QString::fromLatin1(account[1]));
            bindText(st, 8, status);
            sqlite3_bind_double(st, 9, subtotal);
            sqlite3_bind_double(st, 10, total - subtotal);
            sqlite3_bind_double(st, 11, total);
            sqlite3_bind_double(st, 12, paid);
            bindText(st, 13, on.toString(Qt::ISODate));
            bindText(st, 14, on.addDays(30).toString(Qt::ISODate));
            bindText(st, 15, randomEncText(28));
            bindText(st, 16, now);
        },
        error);
}

// A count of 0 leaves out that table. bulkInsert also runs the DELETE below: an n of 1 steps it
// once, and the callback is empty because the statement has no placeholder.
BenchStore BenchData::openStoreWith(const QString& name, qint64 customers, qint64 documents, QString* error)
{
    const QString dir = workDir(name);
    QString tenant;
    {
        // The first open creates the tables and yields the tenant id the rows need; the block
        // closes it before bulkInsert opens the same file.
        VaultDatabase schema;
        if (!schema.open(dir, error))
            return nullptr;
        tenant = schema.currentTenantId();
    }
    const QString dbPath = QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"));
    if ((customers > 0 && !fillCustomersRaw(dbPath, tenant, customers, error))
        || (documents > 0 && !fillDocumentsRaw(dbPath, tenant, documents, error)))
        return nullptr;
    // Rows written past the store miss the ledger totals its writers keep: the reopening store
    // fills them, as it does for a store from before them.
    if (documents > 0
        && !bulkInsert(dbPath, "DELETE FROM document_postings_filled;", 1, [](qint64, sqlite3_stmt*) {}, error))
        return nullptr;
    auto db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, error))
        return nullptr;
    return db;
}

// An n of 0 still gives an open store, just without items. ids receives the item ids in row order.
BenchStore BenchData::openStoreWithItems(const QString& name, qint64 n, QStringList* ids, QString* error)
{
    const QString dir = workDir(name);
    QDir(dir).removeRecursively();
    QString tenant;
    {
        VaultDatabase schema;
        if (!schema.open(dir, error))
            return nullptr;
        tenant = schema.currentTenantId();
    }
    if (!fillItemsRaw(QDir(dir).filePath(QStringLiteral("zuvenika_vault.db")), tenant, n, ids, error))
        return nullptr;
    auto db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, error))
        return nullptr;
    return db;
}

// bytes should be a multiple of 4, as only whole 32-bit words are filled and the rest would stay
// 00. A value of 32 gives 64 characters.
QString BenchData::randomHex(int bytes)
{
    QByteArray blob(bytes, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(blob.data()), bytes / 4);
    return QString::fromLatin1(blob.toHex());
}

bool BenchData::fillStaffRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error)
{
    static const char* const departments[] = {"Sales & Point of Sale", "Finance", "Stores", "Kitchen", "Admin"};
    static const char* const roles[] = {"Cashier", "Manager", "Storekeeper", "Accountant", "Waiter"};
    return bulkInsert(
        dbPath,
        "INSERT INTO staff_members(id, tenant_id, name, employee_id, position, department, phone_enc,"
        " salary_enc, status, role_name, email_enc, national_id_enc, join_date)"
        " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)",
        n,
        [&](qint64 i, sqlite3_stmt* st) {
            bindText(st, 1, newId());
            bindText(st, 2, tenantId);
            bindText(st, 3, QStringLiteral("Staff Member %1").arg(i + 1));
            bindText(st, 4, i % 97 == 96 ? QString() : QStringLiteral("EMP-%1").arg(i + 1, 4, 10, QChar('0')));
            // Role and department use the same index, so only five pairs occur, and position and
            // role_name are always equal.
            bindText(st, 5, QString::fromLatin1(roles[i % 5]));
            bindText(st, 6, QString::fromLatin1(departments[i % 5]));
            bindText(st, 7, randomEncText(13));
            bindText(st, 8, randomEncText(8));
            bindText(st, 9, i % 10 == 9 ? QStringLiteral("inactive") : QStringLiteral("active"));
            bindText(st, 10, QString::fromLatin1(roles[i % 5]));
            bindText(st, 11, randomEncText(24));
            bindText(st, 12, randomEncText(10));
            bindText(st, 13, QStringLiteral("2025-01-15"));
        },
        error);
}

// fillRecordRow writes columns 0 to 4, so the two have to change together.
int BenchData::recordColumns()
{
    return 5;
}

// The text depends on the row alone, so a table has the same content each time; amounts run from
// 120.00 at row 0 to 3528.00 at row 96 and then repeat. The row and its columns must exist
// already. The table owns the items and deletes one that is replaced.
void BenchData::fillRecordRow(QTableWidget* table, int row)
{
    static const char* const products[] = {"Fresh Milk 500ml", "Mango Pulp 1kg", "Maize Flour 2kg", "Sugar 1kg",
                                           "Cooking Oil 3L", "Tea Leaves 250g", "Rice Pishori 5kg"};
    static const char* const customers[] = {"Wanjiku Stores", "Otieno & Sons", "Amani Mini-Mart", "Baraka Hotel",
                                            "Walk-in Customer"};
    table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("REC-%1").arg(row, 6, 10, QLatin1Char('0'))));
    table->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(products[row % 7])));
    table->setItem(row, 2, new QTableWidgetItem(QString::fromLatin1(customers[row % 5])));
    table->setItem(row, 3, new QTableWidgetItem(QString::number(1 + row % 40)));
    table->setItem(row, 4, new QTableWidgetItem(QString::number(120.0 + (row % 97) * 35.5, 'f', 2)));
}

void BenchData::fillRecordTable(QTableWidget* table, int n)
{
    table->setColumnCount(recordColumns());
    table->setRowCount(n);
    for (int r = 0; r < n; ++r)
        fillRecordRow(table, r);
}

} // namespace zuvenika::bench
