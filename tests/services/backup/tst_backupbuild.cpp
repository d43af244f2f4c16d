// Building a backup: a missing buffer, a vault without a key, a tenant without records, family
// texts carried as they are, the moment of exported_at, texts that a careless writer would break,
// a list read short, and the secrets and this computer's settings that never leave it.
#include "TestRegistry.h"
#include "StoreFixture.h"
#include "BackupSeed.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/backup/BackupFamilyStores.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::backuptest;

namespace {

const QDateTime kBuildNow(QDate(2026, 3, 6), QTime(8, 0), Qt::UTC);
const QString kBuildTenant = QStringLiteral("tenant-build");

// The statements the store runs, each with the moment the test's clock showed when it began; the
// clock moves one second a statement, so what the build stamps tells where it was taken.
struct StatementLog
{
    // The place in this list is also the time: the first statement sets the clock to kBuildNow
    // plus 1 second, the fifth to plus 5.
    QStringList sql;
    int interruptAfterMatching = -1; // interrupt the statement whose text has this in it
    // Empty means that nothing is interrupted. Set it before attach, so that it applies from the
    // first statement on.
    QByteArray interruptWhen;
    bool armed = false;

    // SQLite calls this as each statement begins. The expanded text has the bound values filled
    // in, so a search can find a key such as pos_parked_carts_ with its tenant. The text belongs
    // to SQLite's allocator and must go back through sqlite3_free; it may be null, which is logged
    // as an empty string.
    static int onTrace(unsigned, void* self, void* stmt, void*)
    {
        auto* log = static_cast<StatementLog*>(self);
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(stmt));
        const QByteArray text(expanded ? expanded : "");
        sqlite3_free(expanded);
        log->sql << QString::fromUtf8(text);
        Clock::setFixedNow(kBuildNow.addSecs(log->sql.size()));
        // Decided anew for each statement, so the next one that does not match runs freely. A
        // COUNT( query over the same table is let through, so that it is the reading of the list
        // itself that breaks off.
        log->armed = !log->interruptWhen.isEmpty() && text.contains(log->interruptWhen) && !text.contains("COUNT(");
        return 0;
    }
    // A result other than zero makes SQLite abandon the running statement with an interrupt error.
    static int onProgress(void* self) { return static_cast<StatementLog*>(self)->armed ? 1 : 0; }

    // The connection keeps a bare pointer to this log, so the log must live until detach. The
    // progress handler is asked after every single step of SQLite's virtual machine; with a larger
    // interval a short query could finish before it is asked.
    void attach(VaultDatabase& db)
    {
        sqlite3* c = VaultDatabaseTestAccess::connection(db);
        sqlite3_trace_v2(c, SQLITE_TRACE_STMT, &StatementLog::onTrace, this);
        sqlite3_progress_handler(c, 1, &StatementLog::onProgress, this);
    }
    static void detach(VaultDatabase& db)
    {
        sqlite3* c = VaultDatabaseTestAccess::connection(db);
        sqlite3_trace_v2(c, 0, nullptr, nullptr);
        sqlite3_progress_handler(c, 0, nullptr, nullptr);
    }
    // Gives the one-based place of the statement, equal to the seconds the clock had moved when it
    // began, or -1 if none matches. A match at index 4 returns 5.
    int first(const char* part) const
    {
        for (int i = 0; i < sql.size(); ++i)
            if (sql.at(i).contains(QLatin1String(part)))
                return i + 1;
        return -1;
    }
    int last(const char* part) const
    {
        for (int i = int(sql.size()) - 1; i >= 0; --i)
            if (sql.at(i).contains(QLatin1String(part)))
                return i + 1;
        return -1;
    }
};

QJsonObject builtDocument(VaultDatabase& db)
{
    // A failed build is only logged here; the calling test then fails on the members it looks for,
    // with the reason in its output.
    QByteArray json;
    QString error;
    if (!BackupService::buildBackupJson(db, &json, &error))
        qWarning("%s", qPrintable(error));
    return parseObject(json);
}

} // namespace

// These tests look at a build from two sides: the document it returns, and, through StatementLog,
// the statements it runs to get there. Where a log is attached, it is detached before the results
// are examined, so that queries made by the checks are not counted.
class TstBackupBuild : public QObject
{
    Q_OBJECT

private slots:
    void nullBufferReadsNothing()
    {
        StoreFixture f(kBuildNow);
        QVERIFY(f.openAs(kBuildTenant));
        StatementLog log;
        log.attach(f.whole());
        QString error = QStringLiteral("old");
        QVERIFY(!BackupService::buildEncryptedBackupBytes(f.whole(), QString(), nullptr, &error));
        // The error pointer may be null too; the call must still just return false.
        QVERIFY(!BackupService::buildEncryptedBackupBytes(f.whole(), QString(), nullptr, nullptr));
        StatementLog::detach(f.whole());
        QCOMPARE(error, QStringLiteral("Invalid output buffer."));
        // The refusal comes before any query, not after a build whose result has nowhere to go.
        QVERIFY(log.sql.isEmpty());
    }

    void vaultWithoutKeyKeepsTheBuffer()
    {
        VaultDatabase closed; // never opened: its vault holds no master key
        QByteArray out("earlier bytes");
        QString error;
        QVERIFY(!BackupService::buildEncryptedBackupBytes(closed, QString(), &out, &error));
        QCOMPARE(error, QStringLiteral("AES-256-GCM backup encryption failed."));
        // The caller's buffer is replaced only by a finished backup, so a failed call leaves the
        // earlier bytes usable.
        QCOMPARE(out, QByteArray("earlier bytes"));
    }

    void successReplacesTheBufferAndLeavesTheError()
    {
        StoreFixture f(kBuildNow);
        QVERIFY(f.openAs(kBuildTenant));
        QSignalSpy changed(&f.whole(), &VaultCore::dataChanged);
        QSignalSpy committed(&f.whole(), &VaultCore::vaultCommitted);
        const QByteArray before = storeDigest(f.whole());
        QByteArray out("earlier bytes");
        QString error = QStringLiteral("an older message");
        QVERIFY(BackupService::buildEncryptedBackupBytes(f.whole(), QString(), &out, &error));
        QVERIFY(out.startsWith("ZSBKP01V"));
        // The error text is written on failure only. Callers must go by the returned bool and not
        // by whether the text is empty.
        QCOMPARE(error, QStringLiteral("an older message"));
        QCOMPARE(storeDigest(f.whole()), before); // the build writes nothing
        QCOMPARE(changed.count() + committed.count(), 0);
    }

    void tenantWithoutRecords()
    {
        StoreFixture f(kBuildNow);
        QVERIFY(f.openAs(kBuildTenant)); // the seeded defaults belong to the tenant of the first open
        const QJsonObject root = builtDocument(f.whole());
        // 27 tables and sections, and a member for each family store carried.
        QCOMPARE(root.size(), 27 + BackupFamilyStores::prefixes().size());
        int arrays = 0;
        for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
            // Lists must be present and empty rather than absent, and a family without a value is
            // an empty string. Other members, such as tenant_id or currency, pass through here and
            // are compared by name below.
            if (it.value().isArray()) {
                ++arrays;
                QVERIFY2(it.value().toArray().isEmpty(), qPrintable(it.key()));
            } else if (it.key().endsWith(QLatin1String("_raw"))) {
                QVERIFY2(it.value().isString() && it.value().toString().isEmpty(), qPrintable(it.key()));
            }
        }
        QCOMPARE(arrays, 21);
        QCOMPARE(root.value("tenant_id").toString(), kBuildTenant);
        QCOMPARE(root.value("currency").toString(), QStringLiteral("KES"));
        QCOMPARE(root.value("app_version").toString(), QStringLiteral("1.7.9"));
    }

    void familyTextsCarriedUnchanged_data()
    {
        // Each text would be refused or altered if it were parsed and written again: the first is
        // broken, the object and the array would lose their spaces, and 5000.00 would lose its
        // decimals.
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << "stock_wastage_" << "[{\"id\": broken";
        QTest::newRow("an object") << "item_bin_locations_" << "{ \"item-1\" : \"A-01\" }";
        QTest::newRow("a number") << "petty_cash_ceiling_" << "5000.00";
        QTest::newRow("an array with spaces") << "layaway_plans_" << "[ {\"id\":\"LPP-0001\"} ]";
    }

    void familyTextsCarriedUnchanged()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, text);
        StoreFixture f(kBuildNow);
        QVERIFY(f.openAs(kBuildTenant));
        QVERIFY(f->setSecret(prefix + kBuildTenant, text));
        // The tenant id in the stored key gives way to "raw" in the backup:
        // stock_wastage_tenant-build is found as stock_wastage_raw.
        QCOMPARE(builtDocument(f.whole()).value(prefix + QStringLiteral("raw")).toString(), text);
    }

    void exportedAtBetweenTheListsAndTheFamilies()
    {
        StoreFixture f(kBuildNow);
        QVERIFY(f.openAs(kBuildTenant));
        QVERIFY(seedWholeBusiness(f.whole(), kBuildTenant));
        StatementLog log;
        log.attach(f.whole());
        const QJsonObject root = builtDocument(f.whole());
        StatementLog::detach(f.whole());
        // If the last list is statement 40 and the first family is statement 43, the clock shows
        // 40, 41 or 42 seconds between them, so the stamp must lie in [40, 43). A stamp taken
        // before the lists or after the first family falls outside.
        const int lastList = log.last("FROM fx_rates");
        const int firstFamily = log.first("secure_kv WHERE k = 'pos_parked_carts_");
        // Either search gives -1 when nothing matches; without this check a missing statement
        // could pass for an order.
        QVERIFY(lastList > 0 && firstFamily > lastList);
        const QDateTime stamped = QDateTime::fromString(root.value("exported_at").toString(), Qt::ISODate);
        const qint64 at = kBuildNow.secsTo(stamped);
        QVERIFY2(at >= lastList && at < firstFamily, qPrintable(QStringLiteral("%1 not in [%2, %3)").arg(at).arg(lastList).arg(firstFamily)));
        QVERIFY(root.value("exported_at").toString().endsWith(QLatin1Char('Z')));
    }

    void textsComeBackUnchanged()
    {
        StoreFixture f(kBuildNow);
        QVERIFY(f.openAs(kBuildTenant));
        QVERIFY(seedWholeBusiness(f.whole(), kBuildTenant));
        QByteArray backup;
        QVERIFY(BackupService::buildEncryptedBackupBytes(f.whole(), QStringLiteral("pw"), &backup, nullptr));
        QVERIFY(BackupService::readEncryptedBackupBytes(f.whole(), backup, QStringLiteral("pw"), nullptr, nullptr));
        // The backup is opened a second time through the test's own helper, so the texts are
        // compared as they stand in the sealed file and not as the service reports them.
        const QJsonObject root = parseObject(openWithPassphrase(backup, "pw", CryptoVault::stretching()));
        // The seeded business holds several records in no promised order, so the lists are
        // searched for the one that carries the tricky text.
        bool item = false;
        for (const QJsonValue& v : root.value("inventory").toArray())
            item = item || v.toObject().value("name").toString() == trickyText();
        QVERIFY(item);
        bool document = false;
        for (const QJsonValue& v : root.value("documents").toArray())
            document = document || v.toObject().value("customer_name").toString() == trickyText();
        QVERIFY(document);
        QCOMPARE(root.value("tasks").toArray().at(0).toObject().value("description").toString(), trickyText());
    }

    void listReadShortMakesNoBackup()
    {
        StoreFixture f(kBuildNow);
        QVERIFY(f.openAs(kBuildTenant));
        QVERIFY(seedBusiness(f.whole(), kBuildTenant));
        StatementLog log;
        log.interruptWhen = "FROM documents";
        log.attach(f.whole());
        QByteArray out("earlier bytes");
        QString error;
        // The result is kept aside and checked after detach, because a failing QVERIFY returns at
        // once and would leave the connection pointing at a log that is gone.
        const bool built = BackupService::buildEncryptedBackupBytes(f.whole(), QString(), &out, &error);
        StatementLog::detach(f.whole());
        QVERIFY(!built);
        QCOMPARE(error, QStringLiteral("Backup not made: the documents could not be read."));
        QCOMPARE(out, QByteArray("earlier bytes"));
        // Customers would be found here if they had been read either before the documents or after
        // the interruption.
        QCOMPARE(log.first("FROM customers"), -1); // nothing more was read
    }

    // The backup reads documents in the order they were stored and gives them newest first, ties
    // in the order the ordinary reader gives them.
    void documentsNewestFirstAsTheReaderGivesThem()
    {
        StoreFixture f(kBuildNow);
        QVERIFY(f.openAs(kBuildTenant));
        // Two pairs share a moment: order-3 is newest, then order-0 and order-2 tie, then order-1
        // and order-4. The storing order matches neither direction of time, so a list left
        // unsorted would be noticed.
        const QStringList times{"2026-01-02T10:00:00.000Z", "2026-01-01T10:00:00.000Z", "2026-01-02T10:00:00.000Z",
                                "2026-01-03T10:00:00.000Z", "2026-01-01T10:00:00.000Z"};
        for (int i = 0; i < times.size(); ++i) {
            FinancialDocument d;
            d.id = QStringLiteral("order-%1").arg(i);
            d.tenant_id = kBuildTenant;
            d.doc_number = QStringLiteral("INV-%1").arg(i);
            d.created_at = times.at(i);
            QVERIFY(f->saveDocument(d, false));
        }
        // The expected order is taken from the reader itself, so the rule for ties is not written
        // down a second time here.
        QStringList expected;
        for (const FinancialDocument& d : f->getDocuments(kBuildTenant, QString()))
            expected << d.id;
        QStringList got;
        for (const QJsonValue& v : builtDocument(f.whole()).value("documents").toArray())
            got << v.toObject().value("id").toString();
        QCOMPARE(got, expected);
    }

    void secretsAndThisComputerStayHere()
    {
        StoreFixture f(kBuildNow);
        QVERIFY(f.openAs(kBuildTenant));
        QVERIFY(seedWholeBusiness(f.whole(), kBuildTenant));
        for (const auto& [key, value] : privateSettings(kBuildTenant))
            QVERIFY(f->setSecret(key, value));
        QByteArray json;
        QVERIFY(BackupService::buildBackupJson(f.whole(), &json, nullptr));
        // The whole text is searched, not just the settings, so a private value that leaked under
        // another name would be found as well.
        for (const auto& [key, value] : privateSettings(kBuildTenant))
            QVERIFY2(!json.contains(value.toUtf8()), qPrintable(key));
        // Settings travel under keys without the tenant id, which leaves its gap visible:
        // monthly_budgets__2026-03 has two underscores where the id stood between them. The id may
        // still appear inside a value, as in tenant_config; the loop below forbids it in keys
        // only.
        const QJsonObject settings = parseObject(json).value("settings").toObject();
        QCOMPARE(settings.value("industry_code_key_").toString(), QStringLiteral("k3y-of-the-tenant"));
        QCOMPARE(settings.value("register_opening_float_").toString(), QStringLiteral("750.00"));
        QCOMPARE(settings.value("monthly_budgets__2026-03").toString(), QStringLiteral("{\"6000\":1500}"));
        QCOMPARE(settings.value("layaway_plans_#counter_").toString(), QStringLiteral("7"));
        QCOMPARE(settings.value("business_logo_base64").toString(), QStringLiteral("TE9HTw=="));
        QVERIFY(settings.value("tenant_config").toString().contains(kBuildTenant));
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            QVERIFY2(!it.key().contains(kBuildTenant), qPrintable(it.key()));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBackupBuild)
#include "tst_backupbuild.moc"
