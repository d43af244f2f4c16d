// The encrypted key-value table, the session helpers, the tenant configuration and the user profile.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "VaultDatabaseTestAccess.h"

#include <sqlite3.h>

#include <QJsonDocument>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Values go in through the store's public calls and are read back the same way, with a second
// SQLite connection looking at or changing the rows underneath where the public calls cannot tell
// enough. The tenant configuration and the user profile are JSON texts kept under keys of the same
// table, so their tests plant raw text of different shapes and check which source wins for a
// member. Every test gets its own store from init, so no key carries over from one test or data
// row to the next.
class TstSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void secrets()
    {
        VaultCore& db = t->store();
        // The second argument comes back only when the key is absent. A stored empty value is a
        // value: "empty" reads as empty text, not as "fallback".
        QCOMPARE(db.getSecret("missing", "fallback"), QStringLiteral("fallback"));
        QVERIFY(db.setSecret("empty", ""));
        QCOMPARE(db.getSecret("empty", "fallback"), QString());
        // Keys that differ only in case are two rows.
        QVERIFY(db.setSecret("Key", "upper"));
        QVERIFY(db.setSecret("key", "lower"));
        QCOMPARE(db.getSecret("Key"), QStringLiteral("upper"));
        QCOMPARE(db.getSecret("key"), QStringLiteral("lower"));

        QVERIFY(db.setSecret("twice", "first"));
        RawSqlite raw(t->dbPath(), true);
        const QString firstStamp = raw.scalar("SELECT updated_at FROM secure_kv WHERE k='twice'").toString();
        // The stamps are compared with a strict greater-than, so the two writes need some time
        // between them; with the same stamp on both the check would fail.
        QTest::qWait(5);
        QVERIFY(db.setSecret("twice", "second"));
        // A second write replaces the row's value and moves its stamp; it does not add a row.
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM secure_kv WHERE k='twice'").toInt(), 1);
        QVERIFY(raw.scalar("SELECT updated_at FROM secure_kv WHERE k='twice'").toString() > firstStamp);
        QCOMPARE(db.getSecret("twice"), QStringLiteral("second"));

        QVERIFY(db.removeSecret("twice"));
        // Removing a key that was never there counts as success, so callers need not check for it
        // first.
        QVERIFY(db.removeSecret("never-there"));
        QCOMPARE(db.getSecret("twice", "gone"), QStringLiteral("gone"));
    }

    void valuesAreEncryptedAndBoundToTheirKey()
    {
        VaultCore& db = t->store();
        QVERIFY(db.setSecret("a", "Sensitive Till Value"));
        QVERIFY(db.setSecret("b", "Sensitive Till Value"));
        // Searches the files of the data directory for the plain text, which covers whatever the
        // store has written there and not just the main database file.
        QVERIFY(!StoreFiles::anyFileContains(t->dataDir(), "Sensitive Till Value"));
        {
            // The block ends the raw connection's life before the store reads the changed rows.
            RawSqlite raw(t->dbPath());
            const QString va = raw.scalar("SELECT v_enc FROM secure_kv WHERE k='a'").toString();
            const QString vb = raw.scalar("SELECT v_enc FROM secure_kv WHERE k='b'").toString();
            QVERIFY(va.startsWith("ENC1:"));
            // The same plain text under two keys gives different stored text, so equal values
            // cannot be told from the table.
            QVERIFY(va != vb);
            // Puts a's stored text into b's row. It was made for key "a", so reading "b" fails and
            // gives the default, while "a" itself still reads correctly.
            QVERIFY(raw.exec(QStringLiteral("UPDATE secure_kv SET v_enc='%1' WHERE k='b'").arg(va)));
            // A legacy plain value reads back as it is.
            QVERIFY(raw.exec("INSERT INTO secure_kv(k, v_enc, updated_at) VALUES('legacy', 'plain text', 'x')"));
        }
        QCOMPARE(db.getSecret("b", "default"), QStringLiteral("default"));
        QCOMPARE(db.getSecret("a"), QStringLiteral("Sensitive Till Value"));
        QCOMPARE(db.getSecret("legacy"), QStringLiteral("plain text"));
    }

    void sessionHelpers()
    {
        VaultCore& db = t->store();
        QCOMPARE(db.authToken(), QString());
        QVERIFY(db.setAuthToken("bearer-123"));
        QCOMPARE(db.authToken(), QStringLiteral("bearer-123"));
        // An empty token means signed out: the row is deleted, as the count of 0 below shows, not
        // kept with an empty value.
        QVERIFY(db.setAuthToken(""));
        QCOMPARE(db.authToken(), QString());
        RawSqlite raw(t->dbPath(), true);
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM secure_kv WHERE k='auth_token'").toInt(), 0);

        const QString id = db.deviceId();
        QVERIFY(id.startsWith("desktop-"));
        // The prefix "desktop-" takes 8 of the 44 characters, which leaves 36 for the part that
        // tells devices apart.
        QCOMPARE(id.size(), 44);
        QCOMPARE(db.deviceId(), id);
        // The id has to come from the file now, since closing the store drops whatever it held in
        // memory.
        QVERIFY(t->reopen());
        QCOMPARE(t->store().deviceId(), id);
    }

    void clearSessionKeepsTheDeviceAndData()
    {
        VaultCore& db = t->store();
        const QString id = db.deviceId();
        TenantConfig c;
        c.id = "tenant-9";
        QVERIFY(db.saveTenantConfig(c));
        QVERIFY(db.setAuthToken("tok"));
        QVERIFY(db.setSecret("active_role_override", "r"));
        QVERIFY(db.setSecret("active_operator_staff_id", "s"));
        QVERIFY(db.setSecret("last_sync_at", "x"));
        // The stamp with a tenant suffix outlives the logout, while the plain last_sync_at is
        // cleared with the session.
        QVERIFY(db.setSecret("last_sync_at:tenant-9", "2026-01-01"));
        QVERIFY(db.setSecret("dark_mode", "true"));
        QCOMPARE(db.currentTenantId(), QStringLiteral("tenant-9"));
        db.clearSession();
        // With the configuration gone and no profile stored, the tenant falls back to the built-in
        // local one.
        QCOMPARE(db.currentTenantId(), QStringLiteral("local-default-tenant"));
        QCOMPARE(db.authToken(), QString());
        for (const char* k : {"active_role_override", "active_operator_staff_id", "last_sync_at", "user_profile"})
            QCOMPARE(db.getSecret(k, "none"), QStringLiteral("none"));
        QCOMPARE(db.getSecret("last_sync_at:tenant-9"), QStringLiteral("2026-01-01"));
        QCOMPARE(db.getSecret("dark_mode"), QStringLiteral("true"));
        QCOMPARE(db.deviceId(), id);
    }

    // Adds one source at a time to show the order: the configuration's id wins over the profile's
    // tenant_id, and that wins over the built-in default.
    void currentTenant()
    {
        VaultCore& db = t->store();
        QCOMPARE(db.currentTenantId(), QStringLiteral("local-default-tenant"));
        UserProfile p;
        p.tenant_id = "from-profile";
        QVERIFY(db.saveUserProfile(p));
        QCOMPARE(db.currentTenantId(), QStringLiteral("from-profile"));
        TenantConfig c;
        c.id = "from-config";
        QVERIFY(db.saveTenantConfig(c));
        QCOMPARE(db.currentTenantId(), QStringLiteral("from-config"));
    }

    // The settings read on every refresh of the window are kept between writes; every way a row
    // can change must show at once, inside the writer that changed it as well as after it.
    void readSettingsFollowEveryWrite_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("setSecret") << "set" << "sw";
        // Nothing is left to read after a removal, so the expected text is the empty default
        // passed in the last read.
        QTest::newRow("removeSecret") << "remove" << "";
        QTest::newRow("statement in a writer") << "raw" << "raw-sw";
        QTest::newRow("writer rolled back") << "rollback" << "en";
        QTest::newRow("store reopened") << "reopen" << "en";
    }
    // The first read puts "en" among the kept values. The chosen kind of change follows, and the
    // read after it must show the row and not the kept copy.
    void readSettingsFollowEveryWrite()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        VaultCore& db = t->store();
        QVERIFY(db.setSecret("app_language", "en"));
        QCOMPARE(db.getSecret("app_language"), QStringLiteral("en")); // now kept
        if (how == "set") {
            QVERIFY(db.setSecret("app_language", "sw"));
        } else if (how == "remove") {
            QVERIFY(db.removeSecret("app_language"));
        } else if (how == "raw") {
            // A writer's own statement (as the shop reset deletes keys): the value seen inside the
            // writer and after it is the row's.
            QVERIFY(VaultDatabaseTestAccess::writeTransaction(db, [&] {
                if (!db.setSecret("app_language", "raw-sw"))
                    return false;
                // Reads inside the open transaction. A false result would roll the writer back and
                // fail the check around it.
                return db.getSecret("app_language") == QLatin1String("raw-sw");
            }));
        } else if (how == "rollback") {
            // The callback reads "lost" inside the writer, returns false and so undoes the write;
            // the negated check expects that. If the read still gave the old "en", the callback
            // would return true, the writer would commit and the check would fail.
            QVERIFY(!VaultDatabaseTestAccess::writeTransaction(db, [&] {
                db.setSecret("app_language", "lost");
                return db.getSecret("app_language") != QLatin1String("lost"); // false: rolls back
            }));
        } else if (how == "reopen") {
            db.close();
            QVERIFY(t->open());
        }
        // After the rollback this must be "en" again: the value seen inside the writer may not
        // stay behind among the kept ones.
        QCOMPARE(db.getSecret("app_language", ""), expected);
        // A key absent when first read and written later.
        QCOMPARE(db.getSecret("active_business_modules", "none"), QStringLiteral("none"));
        // The read before this found nothing. If that absence were kept past the write, the next
        // read would still give "none".
        QVERIFY(db.setSecret("active_business_modules", "[\"retail\"]"));
        QCOMPARE(db.getSecret("active_business_modules", "none"), QStringLiteral("[\"retail\"]"));
    }

    void tenantConfigDefaultsAndRoundTrip()
    {
        VaultCore& db = t->store();
        // Stored before any configuration exists, so the defaults below are read with a logo
        // present in the table.
        QVERIFY(db.setSecret("business_logo_base64", "bG9nbw=="));
        TenantConfig d = db.tenantConfig();
        QCOMPARE(d.name, QStringLiteral("My Business"));
        QCOMPARE(d.business_type, QStringLiteral("retail"));
        QCOMPARE(d.country_code, QStringLiteral("KE"));
        QCOMPARE(d.base_currency, QStringLiteral("KES"));
        QCOMPARE(d.timezone, QStringLiteral("Africa/Nairobi"));
        QCOMPARE(d.language, QStringLiteral("en"));
        QCOMPARE(d.primary_color, QStringLiteral("#1E1B4B"));
        QCOMPARE(d.secondary_color, QStringLiteral("#4F46E5"));
        QCOMPARE(d.accent_color, QStringLiteral("#10B981"));
        QVERIFY(!d.is_demo);
        QVERIFY(d.business_logo_base64.isEmpty()); // nothing stored: the logo key is not read

        TenantConfig c;
        c.id = "t-1";
        c.name = "Duka la Mama";
        c.business_type = "pharmacy";
        c.country_code = "UG";
        c.base_currency = "UGX";
        c.timezone = "Africa/Kampala";
        c.language = "sw";
        c.phone = "+256 700 000000";
        c.email = "mama@example.com";
        c.primary_color = "#000000";
        c.secondary_color = "#111111";
        c.accent_color = "#222222";
        c.is_demo = true;
        c.demo_epoch_timestamp = "2026-01-01T00:00:00.000Z";
        // The logo lives under its own key. This value is not saved with the configuration, and
        // reading it back gives the "bG9nbw==" stored at the start of the test.
        c.business_logo_base64 = "ignored";
        QVERIFY(db.saveTenantConfig(c));
        const TenantConfig r = db.tenantConfig();
        QCOMPARE(r.id, c.id);
        QCOMPARE(r.name, c.name);
        QCOMPARE(r.business_type, c.business_type);
        QCOMPARE(r.country_code, c.country_code);
        QCOMPARE(r.base_currency, c.base_currency);
        QCOMPARE(r.timezone, c.timezone);
        QCOMPARE(r.language, c.language);
        QCOMPARE(r.phone, c.phone);
        QCOMPARE(r.email, c.email);
        QCOMPARE(r.primary_color, c.primary_color);
        QCOMPARE(r.secondary_color, c.secondary_color);
        QCOMPARE(r.accent_color, c.accent_color);
        QCOMPARE(r.is_demo, true);
        QCOMPARE(r.demo_epoch_timestamp, c.demo_epoch_timestamp);
        QCOMPARE(r.business_logo_base64, QStringLiteral("bG9nbw=="));
        QVERIFY(!db.getSecret("tenant_config").contains("business_logo_base64"));
    }

    void tenantConfigShapes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
        // The server's shape has no "tenant" object: id and name sit at the root under other names
        // and the currency inside "locale". What it leaves out, such as the country, takes the
        // default.
        const QString server = R"({"tenant_id":"srv-7","company_name":"Server Co","locale":{"currency":"TZS"}})";
        QTest::newRow("server id") << server << "id" << "srv-7";
        QTest::newRow("server name") << server << "name" << "Server Co";
        QTest::newRow("server currency") << server << "base_currency" << "TZS";
        QTest::newRow("server country default") << server << "country_code" << "KE";
        // A "tenant" that is not an object counts as absent, so the name is taken from the root.
        QTest::newRow("tenant is a string") << R"({"tenant":"x","name":"Root Name"})" << "name" << "Root Name";
        QTest::newRow("numeric id") << R"({"tenant":{"id":42}})" << "id" << "42";
        // 4294967296 is 2 to the power 32, which a conversion through a 32-bit integer would cut
        // off or spoil.
        QTest::newRow("whole id beyond 32 bits") << R"({"tenant":{"id":4294967296}})" << "id" << "4294967296";
        // This is 2 to the power 64, one more than an unsigned 64-bit integer holds. The number is
        // therefore read as a double, and its text has the digits that identify the double, filled
        // up with zeros.
        QTest::newRow("id beyond 64 bits") << R"({"tenant":{"id":18446744073709551616}})" << "id"
                                           << "18446744073709552000";
        QTest::newRow("id far below 64 bits") << R"({"tenant":{"id":-1e300}})" << "id" << "-1e+300";
        QTest::newRow("empty id falls to root") << R"({"tenant":{"id":""},"tenant_id":"root-id"})" << "id" << "root-id";
        // Unlike an empty id, which gives way to the root's tenant_id, an empty name is taken as
        // given and does not turn into "My Business".
        QTest::newRow("empty name kept") << R"({"tenant":{"name":""}})" << "name" << "";
        // A name of the wrong type is passed over and the next source is tried; the default comes
        // in only when no source has a text.
        QTest::newRow("numeric name falls back")
            << R"({"tenant":{"name":5},"company_name":"Co"})" << "name" << "Co";
        QTest::newRow("numeric name, no fallback") << R"({"tenant":{"name":5}})" << "name" << "My Business";
        // Precedence differs by member: for colours "theme" beats "tenant", for the language
        // "tenant" beats "locale".
        QTest::newRow("theme wins") << R"({"tenant":{"primary_color":"#AAAAAA"},"theme":{"primary_color":"#BBBBBB"}})"
                                    << "primary_color" << "#BBBBBB";
        QTest::newRow("tenant locale wins") << R"({"tenant":{"language":"fr"},"locale":{"language":"sw"}})"
                                            << "language" << "fr";
        QTest::newRow("root is_demo string ignored") << R"({"is_demo":"true","tenant":{"is_demo":true}})"
                                                     << "is_demo" << "true";
        // A real boolean at the root decides even when it is false, so false must not be mistaken
        // for a missing value.
        QTest::newRow("root is_demo wins") << R"({"is_demo":false,"tenant":{"is_demo":true}})" << "is_demo" << "false";
        QTest::newRow("not json") << "not json at all" << "name" << "My Business";
    }
    void tenantConfigShapes()
    {
        QFETCH(QString, stored);
        QFETCH(QString, member);
        QFETCH(QString, expected);
        QVERIFY(t->store().setSecret("tenant_config", stored));
        const TenantConfig c = t->store().tenantConfig();
        // Holds the members the rows name, as text, so one comparison serves them all. A row for
        // another member needs an entry here too, because value() gives an empty string for a name
        // it does not know.
        const QMap<QString, QString> values{
            {"id", c.id}, {"name", c.name}, {"base_currency", c.base_currency}, {"country_code", c.country_code},
            {"primary_color", c.primary_color}, {"language", c.language},
            {"is_demo", c.is_demo ? "true" : "false"}};
        QCOMPARE(values.value(member), expected);
    }

    void userProfile_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QStringList>("permissions");
        // With no profile stored the name stays empty; "Business Owner" is filled in only for a
        // stored profile without a name. The role is "owner" in both cases.
        QTest::newRow("nothing") << "" << "" << "owner" << "" << "" << QStringList();
        QTest::newRow("no name, no role") << R"({"id":"u"})" << "Business Owner" << "owner" << "u" << ""
                                          << QStringList();
        QTest::newRow("numeric id") << R"({"id":7,"role":"cashier"})" << "Business Owner" << "cashier" << "7" << ""
                                    << QStringList();
        QTest::newRow("nested branch wins") << R"({"branch":{"name":"CBD"},"branch_name":"Flat"})" << "Business Owner"
                                            << "owner" << "" << "CBD" << QStringList();
        // Once "branch" is an object it is the only source: a name in it that is not text gives an
        // empty branch name, and the flat "Flat" is not used.
        QTest::newRow("nested branch, name not text") << R"({"branch":{"name":3},"branch_name":"Flat"})"
                                                      << "Business Owner" << "owner" << "" << "" << QStringList();
        QTest::newRow("flat branch") << R"({"branch_name":"Flat"})" << "Business Owner" << "owner" << "" << "Flat"
                                     << QStringList();
        // The number becomes an empty string and is not dropped, so the list keeps its three
        // places.
        QTest::newRow("permissions with a number") << R"({"permissions":["a","b",3]})" << "Business Owner" << "owner"
                                                   << "" << "" << QStringList{"a", "b", ""};
    }
    void userProfile()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QString, role);
        QFETCH(QString, id);
        QFETCH(QString, branch);
        QFETCH(QStringList, permissions);
        // An empty column stands for no row at all. Storing the empty text would create a row with
        // an empty value, which is a different case.
        if (!stored.isEmpty())
            QVERIFY(t->store().setSecret("user_profile", stored));
        const UserProfile p = t->store().userProfile();
        QCOMPARE(p.name, name);
        QCOMPARE(p.role, role);
        QCOMPARE(p.id, id);
        QCOMPARE(p.branch_name, branch);
        QCOMPARE(p.permissions, permissions);
    }

    void userProfileRoundTrip()
    {
        UserProfile p;
        p.id = "u-1";
        p.tenant_id = "t-1";
        p.name = "Wanjiru";
        p.email = "w@example.com";
        p.role = "manager";
        p.custom_role_id = "r-9";
        p.custom_role_name = "Night Manager";
        p.branch_id = "b-1";
        p.branch_name = "Westlands";
        QVERIFY(t->store().saveUserProfile(p));
        UserProfile r = t->store().userProfile();
        // Comparing the stored form covers every field that form contains in one check.
        QCOMPARE(r.toStoredJson(), p.toStoredJson());
        // The test sets no permissions, and they are still written as an array and not left out of
        // the JSON.
        QVERIFY(QJsonDocument::fromJson(t->store().getSecret("user_profile").toUtf8())
                    .object().value("permissions").isArray());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
