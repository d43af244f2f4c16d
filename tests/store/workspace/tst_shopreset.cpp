// Whole-tenant deletions: what the shop reset (both scopes) and the flush before a full download
// empty and keep, other tenants left alone (also when an id holds "%" or "_"), the flush refused
// while changes wait to be sent, and a statement that fails undoing the whole operation.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "TempStore.h"

#include "store/counter/FxRate.h"
#include "store/counter/ParkedCartSummary.h"
#include "store/sales/PosCartItem.h"
#include "store/settings/TenantConfig.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Fills two tenants with one row per table and a set of settings keys, runs a reset or a flush on
// the first, and compares what is left with two expectation tables. kResetTables says which
// operation empties which table, kKeys which reset removes which key; the checks loop over them,
// so a new table or key needs only a new row there. The operations go through the store, while
// rows are mostly written and counted over separate SQLite connections to the same file. Each test
// therefore sees what really reached the database, not what the store reports.
const QString kResetTenant = QStringLiteral("t1");
// Both ids also appear as plain text in kKeys, in SQL strings and in a trigger below, so changing
// a constant means changing those too.
const QString kOther = QStringLiteral("t2");

enum ResetOp { TransactionsReset, FullReset, Flush };

// One row of a tenant table ({id} the row id, {tenant} the tenant) and which operations empty it.
struct TableCase
{
    // Put into the SQL text as it is, since a table name cannot be a bound parameter.
    const char* table;
    // Column list and VALUES part of an INSERT; fillTenant() puts the table name in front and
    // replaces the placeholders.
    const char* insert;
    // This flag and the next two give the expected result per operation: true means no row of the
    // tenant is left, false means the row count is unchanged.
    bool transactions;
    bool full;
    bool flush;

    bool emptiedBy(ResetOp op) const { return op == TransactionsReset ? transactions : op == FullReset ? full : flush; }
};

// The flags read transactions, full, flush. What the transactions reset empties, the full reset
// empties too. The flush is no subset of either: it spares z_reports, campaigns, customer_feedback
// and product_serials, but empties roles and ledger_accounts, which a full reset keeps. The audit
// log survives all three. The outbox row is 'synced' on purpose, because an unsent one would make
// the flush refuse.
const TableCase kResetTables[] = {
    {"documents", "(id, tenant_id, doc_type, doc_number, created_at, updated_at) VALUES('{id}', '{tenant}', 'receipt', '{id}', 'x', 'x')",
     true, true, true},
    {"sync_outbox", "(tenant_id, entity_type, operation, payload_enc, status, created_at) VALUES('{tenant}', 'doc', 'upsert', '', 'synced', 'x')",
     true, true, true},
    {"attendances", "(id, tenant_id, staff_member_id, staff_name, check_in) VALUES('{id}', '{tenant}', 's', 'n', 'x')", true, true, true},
    {"tasks", "(id, tenant_id, staff_member_id, staff_name, title, due_date, created_at) VALUES('{id}', '{tenant}', 's', 'n', 't', 'x', 'x')",
     true, true, true},
    {"leave_requests", "(id, tenant_id, staff_member_id, staff_name, leave_type, start_date, end_date) "
                       "VALUES('{id}', '{tenant}', 's', 'n', 'annual', 'x', 'x')", true, true, true},
    {"payroll_payments", "(id, tenant_id, staff_member_id, staff_name, pay_period, payload_enc) VALUES('{id}', '{tenant}', 's', 'n', 'p', '')",
     true, true, true},
    {"z_reports", "(id, tenant_id, z_seq, z_number, period_start, period_end, closed_by, payload_enc, created_at) "
                  "VALUES('{id}', '{tenant}', 1, 'Z', 'x', 'x', 'n', '', 'x')", true, true, false},
    {"campaigns", "(id, tenant_id, title, message_enc, created_at) VALUES('{id}', '{tenant}', 't', '', 'x')", true, true, false},
    {"customer_feedback", "(id, tenant_id, payload_enc, created_at) VALUES('{id}', '{tenant}', '', 'x')", true, true, false},
    {"expenses_bills", "(id, tenant_id, ref_number, expense_date, updated_at) VALUES('{id}', '{tenant}', 'r', 'x', 'x')", true, true, true},
    {"journal_entries", "(id, tenant_id, entry_number, entry_date, lines_enc, created_at) VALUES('{id}', '{tenant}', 'J', 'x', '', 'x')",
     true, true, true},
    {"inventory_items", "(id, tenant_id, name, updated_at) VALUES('{id}', '{tenant}', 'i', 'x')", false, true, true},
    {"inventory_categories", "(id, tenant_id, name) VALUES('{id}', '{tenant}', 'c')", false, true, true},
    {"product_serials", "(id, tenant_id, item_id, serial_number, received_at) VALUES('{id}', '{tenant}', 'i', '{id}', 'x')", false, true, false},
    {"customers", "(id, tenant_id, name_enc) VALUES('{id}', '{tenant}', 'n')", false, true, true},
    {"vendors", "(id, tenant_id, name, updated_at) VALUES('{id}', '{tenant}', 'v', 'x')", false, true, true},
    {"staff_members", "(id, tenant_id, name, salary_enc) VALUES('{id}', '{tenant}', 'n', '')", false, true, true},
    {"departments", "(id, tenant_id, name) VALUES('{id}', '{tenant}', 'd')", false, true, true},
    {"positions", "(id, tenant_id, name) VALUES('{id}', '{tenant}', 'p')", false, true, true},
    {"roles", "(id, tenant_id, name, slug, permissions_json, updated_at) VALUES('{id}', '{tenant}', 'r', 'r', '{}', 'x')", false, false, true},
    {"ledger_accounts", "(id, tenant_id, code, name, account_type, updated_at) VALUES('{id}', '{tenant}', '9999', 'a', 'Asset', 'x')",
     false, false, true},
    {"security_audit_log", "(tenant_id, event_type, created_at) VALUES('{tenant}', 'e', 'x')", false, false, false},
};

// A key of the settings table (%1 the tenant) and whether each reset removes it. The flush never
// touches the settings table.
struct KeyCase
{
    // A key without %1 is used as written. Such keys can still be removed by a reset, as the
    // drafts and last_sync_at show.
    const char* key;
    bool transactions;
    bool full;
};

// The upper rows are keys that at least one reset removes. The lower ones are near misses, such as
// a colon in place of the underscore, an extra letter or a capital T, and catch a match that is
// too loose.
const KeyCase kKeys[] = {
    {"pos_parked_carts_%1", true, true},
    {"hospitality_tabs_%1", true, true},
    {"monitor_pairing_token_%1", true, true},
    {"stock_transfers_%1", true, true},
    {"customer_price_tiers_%1", false, true},
    {"item_bin_locations_%1", false, true},
    {"customer_memberships_%1", false, true},
    {"warehouse_locations_%1", false, true},
    {"warehouse_stock_%1", false, true},
    {"product_kit_bundles_%1", false, true},
    {"industry_code_key_%1", false, true},
    {"pos_cart_draft", true, true},
    {"doc_editor_draft", true, true},
    {"last_sync_at", true, true},
    // Another character before the tenant id, another tenant, or no tenant at all: kept.
    {"last_sync_at:%1", false, false},
    {"rbac_v3_migrated:%1", false, false},
    {"document_number_counter:receipt:%1", false, false},
    {"pos_parked_carts_x%1", false, false},
    {"pos_parked_carts_T1", false, false},
    {"pos_parked_carts_t2", false, false},
    {"tenant_config", false, false},
    {"user_profile", false, false},
    {"auth_token", false, false},
};

// For tenant t1, "stock_transfers_%1" becomes "stock_transfers_t1", while "tenant_config" stays as
// it is. The check comes first because QString::arg() prints a warning when there is no
// placeholder to fill.
QString keyFor(const KeyCase& k, const QString& tenant)
{
    const QString key = QString::fromLatin1(k.key);
    return key.contains(QLatin1String("%1")) ? key.arg(tenant) : key;
}

} // namespace

// QtTest runs only the private slots; the members before them are helpers. Functions ending in
// _data supply the rows for the test of the same name.
class TstShopReset : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    VaultCore& db() { return t->store(); }

    // Makes the tenant current and gives the store a session token that is not a demo one, with a
    // blank profile. The config is built from scratch, so nothing carries over from the previous
    // tenant.
    void useTenant(const QString& tenantId)
    {
        TenantConfig config;
        config.id = tenantId;
        QVERIFY(db().saveTenantConfig(config));
        QVERIFY(db().setAuthToken(QStringLiteral("cloud-session")));
        QVERIFY(db().saveUserProfile(UserProfile()));
    }

    // Writes past the store over a connection that lives only for this call. On failure the
    // message shows both the statement and the SQLite error.
    void raw(const QString& sql)
    {
        RawSqlite r(t->dbPath());
        QVERIFY2(r.exec(sql), qPrintable(sql + u'\n' + r.lastError()));
    }

    // The tenant is bound and compared with =, so an id such as "%" or "t_1" is counted literally
    // and not as a pattern.
    int rows(const char* table, const QString& tenant)
    {
        RawSqlite r(t->dbPath(), true);
        return r.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tenant_id = ?;").arg(QLatin1String(table)), {tenant})
            .toInt();
    }

    bool hasKey(const QString& key)
    {
        RawSqlite r(t->dbPath(), true);
        return r.scalar(QStringLiteral("SELECT COUNT(*) FROM secure_kv WHERE k = ?;"), {key}).toInt() == 1;
    }

    // Adds one row per table. Row ids join table and tenant, as in "documents-t1", so the rows of
    // two tenants never collide on the id.
    void fillTenant(const QString& tenant)
    {
        for (const TableCase& c : kResetTables)
            raw(QStringLiteral("INSERT INTO %1 ").arg(QLatin1String(c.table))
                + QString::fromLatin1(c.insert)
                      .replace(QLatin1String("{id}"), QLatin1String(c.table) + u'-' + tenant)
                      .replace(QLatin1String("{tenant}"), tenant));
    }

    void fillAll()
    {
        fillTenant(kResetTenant);
        fillTenant(kOther);
        // Keys that already exist are skipped, so settings the store has written itself, which it
        // still needs, are not overwritten with a dummy value.
        for (const KeyCase& k : kKeys)
            if (!hasKey(keyFor(k, kResetTenant)))
                QVERIFY(db().setSecret(keyFor(k, kResetTenant), QStringLiteral("value")));
        QVERIFY(db().setSecret(QStringLiteral("pos_parked_carts_t2"), QStringLiteral("value")));
        // FX rates carry no tenant. This row gives the reset test something that must survive.
        QVERIFY(db().upsertFxRate(FxRate{"KES", "USD", 0.0077, QString()}));
    }

    // Tells only whether each of the three snapshot files exists, not what it holds.
    QList<bool> snapshotsPresent()
    {
        QList<bool> out;
        for (int n = 1; n <= 3; ++n)
            out << QFile::exists(t->snapshotPath(n));
        return out;
    }

    // Counts of both tenants in every table, before the operation.
    QMap<QString, int> countsOf(const QString& tenant)
    {
        QMap<QString, int> out;
        for (const TableCase& c : kResetTables)
            out.insert(QLatin1String(c.table), rows(c.table, tenant));
        return out;
    }

    void checkTables(ResetOp op, const QMap<QString, int>& mineBefore, const QMap<QString, int>& otherBefore)
    {
        for (const TableCase& c : kResetTables) {
            const QString table = QLatin1String(c.table);
            // Guards the test itself: a table that was empty beforehand would pass as emptied
            // without proving anything.
            QVERIFY2(mineBefore.value(table) > 0, c.table);
            // A table that is kept must hold exactly as many rows as before, so a partial deletion
            // fails as well.
            const int expected = c.emptiedBy(op) ? 0 : mineBefore.value(table);
            QVERIFY2(rows(c.table, kResetTenant) == expected, c.table);
            // The other tenant's count must not move in any table, whichever operation ran.
            QVERIFY2(rows(c.table, kOther) == otherBefore.value(table), c.table);
        }
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        useTenant(kResetTenant);
    }
    void cleanup() { t.reset(); }

    // Only the exact text "full" selects the wide scope. Any other value, even one differing in
    // case, gets the narrower reset, so a mistyped scope deletes less and not more.
    void resetEmptiesItsScope_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<bool>("full");
        QTest::newRow("transactions only") << "transactions_only" << false;
        QTest::newRow("full") << "full" << true;
        QTest::newRow("Full is not full") << "Full" << false;
        QTest::newRow("unknown scope") << "everything" << false;
    }
    void resetEmptiesItsScope()
    {
        QFETCH(QString, scope);
        QFETCH(bool, full);
        fillAll();
        const auto mine = countsOf(kResetTenant);
        const auto other = countsOf(kOther);
        // Counted over the whole table, as rates belong to no tenant.
        const int fxBefore = RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM fx_rates").toInt();
        QVERIFY(fxBefore > 0);
        // Created after fillAll(), so that signals from the setup are not counted. The operation
        // must announce itself exactly once, however many tables it empties.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);

        QString error;
        QVERIFY2(db().resetShopData(kResetTenant, scope, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);

        checkTables(full ? FullReset : TransactionsReset, mine, other);
        QCOMPARE(RawSqlite(t->dbPath(), true).scalar("SELECT COUNT(*) FROM fx_rates").toInt(), fxBefore);
        for (const KeyCase& k : kKeys) {
            const QString key = keyFor(k, kResetTenant);
            // The flag says "removed", so the key must be present exactly when the flag is false:
            // customer_price_tiers_t1 stays after a transactions reset and goes after a full one.
            QVERIFY2(hasKey(key) == !(full ? k.full : k.transactions), qPrintable(key));
        }
        // The reset empties the shop but does not sign it out of its tenant.
        QCOMPARE(db().currentTenantId(), kResetTenant);
    }

    // What the owner sees after a reset: held carts, tabs and drafts gone, a new pairing key.
    void resetClearsWorkInProgress()
    {
        ParkedCartSummary cart;
        cart.id = "c1";
        cart.label = "Table 4";
        cart.cart_json = "[]";
        cart.item_count = 1;
        QVERIFY(db().parkPosCart(kResetTenant, cart));
        PosCartItem line;
        line.item.id = "i1";
        line.item.name = "Coffee";
        line.qty = 1;
        QVERIFY(db().savePosCartDraft({line}, "Walk-in", "", "Cash"));
        QVERIFY(db().saveDocumentDraft(QJsonObject{{"doc_type", "invoice"}}));
        // Read before the reset, which creates and stores the key.
        const QString key = db().monitorPairingToken();

        QVERIFY(db().resetShopData(QString(), "transactions_only")); // empty: the current tenant
        QVERIFY(db().getParkedPosCarts(kResetTenant).isEmpty());
        QVERIFY(db().loadPosCartDraft(nullptr, nullptr, nullptr).isEmpty());
        QVERIFY(db().loadDocumentDraft().isEmpty());
        // The reset deletes the stored key, so this call finds none and makes a new one. Devices
        // paired with the old key have to be paired again.
        QVERIFY(db().monitorPairingToken() != key);
    }

    void flushEmptiesTheSyncedRecords()
    {
        fillAll();
        const auto mine = countsOf(kResetTenant);
        const auto other = countsOf(kOther);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);

        QString error;
        QVERIFY2(db().flushTenantData(kResetTenant, &error), qPrintable(error));
        QCOMPARE(changed.count(), 1);
        checkTables(Flush, mine, other);
        // Even the parked carts and the pairing key, which both resets remove, are still there
        // after a flush.
        for (const KeyCase& k : kKeys)
            QVERIFY2(hasKey(keyFor(k, kResetTenant)), k.key);

        // The snapshot taken just before holds what was deleted.
        RawSqlite snapshot(t->snapshotPath(1), true);
        // Compared with the count from before the flush, because the live table is empty by now.
        QCOMPARE(snapshot.scalar("SELECT COUNT(*) FROM documents WHERE tenant_id = 't1'").toInt(), mine.value("documents"));
    }

    void flushRefusedWhileChangesWaitToBeSent_data()
    {
        QTest::addColumn<QString>("status");
        QTest::newRow("waiting") << "pending";
        QTest::newRow("set aside after the server kept refusing it") << "failed";
    }
    void flushRefusedWhileChangesWaitToBeSent()
    {
        QFETCH(QString, status);
        fillAll();
        // The outbox row from fillAll() is 'synced' and blocks nothing; this second row is the one
        // that must stop the flush.
        raw(QStringLiteral("INSERT INTO sync_outbox(tenant_id, entity_type, operation, payload_enc, status, created_at) "
                           "VALUES('t1', 'document', 'upsert', '', '%1', 'x');")
                .arg(status));
        const auto mine = countsOf(kResetTenant);
        const QList<bool> snapshots = snapshotsPresent();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);

        QString error;
        QVERIFY(!db().flushTenantData(kResetTenant, &error));
        QVERIFY(error.contains(QLatin1String("not been sent")));
        // The refusal has to come before the first deletion: counts are unchanged, no signal is
        // sent and no snapshot is added.
        QCOMPARE(countsOf(kResetTenant), mine);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(snapshotsPresent(), snapshots); // no generation pushed out for nothing

        // Another tenant's unsent changes do not hold this one back.
        raw("UPDATE sync_outbox SET status = 'synced' WHERE tenant_id = 't1';");
        raw("INSERT INTO sync_outbox(tenant_id, entity_type, operation, payload_enc, status, created_at) "
            "VALUES('t2', 'document', 'upsert', '', 'pending', 'x');");
        QVERIFY2(db().flushTenantData(kResetTenant, &error), qPrintable(error));
        QCOMPARE(rows("documents", kResetTenant), 0);
        // The synced row from fillAll() plus the pending one just added: the flush of t1 touched
        // neither.
        QCOMPARE(rows("sync_outbox", kOther), 2);
    }

    // A LIKE pattern or a loose suffix would reach other tenants; the ids match only themselves.
    void tenantIdsMatchOnlyThemselves_data()
    {
        QTest::addColumn<QString>("tenant");
        QTest::addColumn<QString>("other");
        // In a LIKE pattern "_" stands for any one character, so "t_1" would also match "tx1". In
        // the next two rows "%" would match any run of characters.
        QTest::newRow("underscore") << "t_1" << "tx1";
        QTest::newRow("percent") << "%" << "t2";
        QTest::newRow("trailing percent") << "t%" << "tx";
        // Keys end in the tenant id, so "pos_parked_carts_shop_1" also ends in "_1"; a search by
        // suffix for tenant "1" would take it along.
        QTest::newRow("suffix of a longer id") << "1" << "shop_1";
    }
    void tenantIdsMatchOnlyThemselves()
    {
        QFETCH(QString, tenant);
        QFETCH(QString, other);
        useTenant(tenant);
        for (const QString& id : {tenant, other}) {
            // Adds default roles besides the single row from fillTenant(), so the role counts
            // compared below cover real entries too.
            QVERIFY(db().ensureDefaultRolesAndDepartments(id));
            fillTenant(id);
            for (const char* prefix : {"pos_parked_carts_", "hospitality_tabs_", "customer_price_tiers_"})
                QVERIFY(db().setSecret(QLatin1String(prefix) + id, QStringLiteral("value")));
        }
        const auto otherBefore = countsOf(other);

        QString error;
        QVERIFY2(db().resetShopData(tenant, "full", &error), qPrintable(error));
        QCOMPARE(rows("documents", tenant), 0);
        QVERIFY(!hasKey("pos_parked_carts_" + tenant));
        QCOMPARE(countsOf(other), otherBefore);
        for (const char* prefix : {"pos_parked_carts_", "hospitality_tabs_", "customer_price_tiers_"})
            QVERIFY2(hasKey(QLatin1String(prefix) + other), prefix);

        QVERIFY2(db().flushTenantData(tenant, &error), qPrintable(error));
        // The full reset above keeps roles, so it is the flush that has to remove them, again
        // without reaching the other tenant.
        QCOMPARE(rows("roles", tenant), 0);
        QCOMPARE(countsOf(other), otherBefore);
    }

    // A statement that fails part-way undoes everything before it; nothing is reported as done.
    void failedStatementUndoesEverything_data()
    {
        // The operation travels as an int, which QtTest can hold in a column without the enum
        // being registered as a metatype.
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("trigger");
        // RAISE(ABORT) makes the DELETE fail as a real database error would. The trigger fires per
        // row, so it needs the row that fillAll() put into the table.
        QTest::newRow("reset, a table") << int(FullReset)
                                        << "BEFORE DELETE ON positions BEGIN SELECT RAISE(ABORT, 'held'); END";
        // Fires for this one key only, so other keys and the tables can already have been cleared
        // when the failure comes.
        QTest::newRow("reset, a key") << int(TransactionsReset)
                                      << "BEFORE DELETE ON secure_kv WHEN old.k = 'hospitality_tabs_t1' "
                                         "BEGIN SELECT RAISE(ABORT, 'held'); END";
        QTest::newRow("flush") << int(Flush)
                               << "BEFORE DELETE ON journal_entries BEGIN SELECT RAISE(ABORT, 'held'); END";
    }
    void failedStatementUndoesEverything()
    {
        QFETCH(int, op);
        QFETCH(QString, trigger);
        fillAll();
        // A trigger is part of the database schema, so it also acts on the store's own connection
        // although it is created over another one.
        raw("CREATE TRIGGER hold " + trigger + ";");
        const auto mine = countsOf(kResetTenant);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);

        QString error;
        const bool ok = op == Flush ? db().flushTenantData(kResetTenant, &error)
                                    : db().resetShopData(kResetTenant, op == FullReset ? "full" : "transactions_only", &error);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(changed.count(), 0);
        // Equal counts in every table show that deletions made before the failing statement were
        // rolled back with it.
        QCOMPARE(countsOf(kResetTenant), mine);
        for (const KeyCase& k : kKeys)
            QVERIFY2(hasKey(keyFor(k, kResetTenant)), k.key);
    }

    void refusedWithoutATenantOrAStore()
    {
        fillAll();
        QString error;
        // An id of blanks is refused and does not fall back to the current tenant.
        QVERIFY(!db().resetShopData("  ", "full", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!db().flushTenantData("", &error));
        // The one row from fillAll() is still there, so neither refused call deleted it.
        QCOMPARE(rows("documents", kResetTenant), 1);

        t->store().close();
        // With the store closed, a valid tenant does not help: both operations must return false.
        QVERIFY(!db().resetShopData(kResetTenant, "full", &error));
        QVERIFY(!db().flushTenantData(kResetTenant, &error));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
ZUVENIKA_TEST_GUILESS_MAIN(TstShopReset)
#include "tst_shopreset.moc"
