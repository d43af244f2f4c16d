// The customer directory: encryption, price tiers, matching by phone and name through the
// keyed-hash columns, older rows without them, tenant isolation and deleting.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "store/customers/Customer.h"
#include "store/customers/CustomerRows.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// A fresh id per call makes two customers with the same phone or name separate rows, which the
// shared phone row of matching needs.
Customer customer(const QString& name, const QString& phone, const QString& tenant = "t1")
{
    Customer c;
    c.id = VaultCore::newUuid();
    c.tenant_id = tenant;
    c.name = name;
    c.phone = phone;
    return c;
}

} // namespace

// Tests the customer directory against a real store in a temporary directory, reading some results
// back through a raw SQLite connection. init gives each test a new store except for the rows of
// matching, which build on one seeded directory. sharesStore stands among the slots but returns
// bool, and Qt Test runs only slots that return void, so it is not taken for a test.
class TstCustomers : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

private slots:
    // The rows of these tables share one store (the directory of matching is built once).
    static bool sharesStore() { return QByteArray(QTest::currentTestFunction()) == "matching"; }

    void init()
    {
        // The check on t matters for the first matching row, when no store exists yet. Later rows
        // return here and keep the seeded one.
        if (t && sharesStore())
            return;
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup()
    {
        // After the last matching row the store stays alive, and the next test's init replaces it.
        if (!sharesStore())
            t.reset();
    }

    // The key is the digits of the number, cut to the last nine. Country code and leading zero
    // fall away, so 254712345678 and 0712345678 both give 712345678.
    void phoneMatchKey_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("key");
        QTest::newRow("country code") << "+254 712 345 678" << "712345678";
        QTest::newRow("leading zero") << "0712-345-678" << "712345678";
        // With fewer than nine digits all of them are kept. The key exists, but findCustomerMatch
        // still refuses a short one, as the matching rows show.
        QTest::newRow("short") << "12 34" << "1234";
        QTest::newRow("arabic-indic digits kept") << QString::fromUtf8("٠٧١٢") << QString::fromUtf8("٠٧١٢");
        // Without digits the key is empty.
        QTest::newRow("no digits") << "n/a" << "";
    }
    void phoneMatchKey()
    {
        QFETCH(QString, phone);
        QTEST(customerPhoneMatchKey(phone), "key");
    }

    void savesEncryptedWithTiersAndSyncEntry()
    {
        VaultCore& db = t->store();
        Customer c = customer("Achieng Confidential", "0722111222");
        c.email = "achieng@example.test";
        c.tax_id = "P051234567Z";
        c.bank_account = "Equity 0100299";
        c.vehicle_no = "KDA 123A";
        c.credit_limit = 5000;
        c.loyalty_points = 40;
        c.opening_debt = 1200;
        c.price_tier = "trade";
        c.tier_discount_percent = 3;
        // The spies are created before the save, since they record only signals sent after that.
        QSignalSpy changed(&db, &VaultCore::dataChanged);
        QSignalSpy committed(&db, &VaultCore::vaultCommitted);
        QVERIFY(db.upsertCustomer(c, true));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(committed.value(0).value(0).toString(), QStringLiteral("Customer saved"));

        const QList<Customer> all = db.getCustomers("t1");
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].name, c.name);
        QCOMPARE(all[0].bank_account, c.bank_account);
        QCOMPARE(all[0].loyalty_points, 40);
        QCOMPARE(all[0].price_tier, QStringLiteral("trade"));
        QCOMPARE(all[0].tier_discount_percent, 3.0);
        const auto outbox = db.getOutboxEntries("t1", true);
        QCOMPARE(outbox.size(), 1);
        const QJsonObject p = QJsonDocument::fromJson(outbox[0].payload.toUtf8()).object();
        // The exact count makes a member added to or dropped from the sync payload fail here, so
        // the payload can't change unnoticed.
        QCOMPARE(p.size(), 12);
        QCOMPARE(p.value("price_tier").toString(), QStringLiteral("trade"));

        // The list holds the entered values and also the lower-case name and the nine-digit phone
        // key. Those two are the forms used for matching, and they must not reach the disk in
        // plain text either.
        for (const QByteArray& needle : {QByteArray("Achieng Confidential"), QByteArray("0722111222"),
                                        QByteArray("P051234567Z"), QByteArray("Equity 0100299"),
                                        QByteArray("achieng confidential"), QByteArray("722111222")})
            QVERIFY2(!StoreFiles::anyFileContains(t->dataDir(), needle), needle.constData());
    }

    void tierMember_data()
    {
        QTest::addColumn<QString>("tier");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("stored"); // empty: no member
        // Plain retail without a discount is the default, so it is stored as no member at all.
        QTest::newRow("retail without discount") << "retail" << 0.0 << "";
        // The comparison with "retail" is case-sensitive, so "Retail" counts as a tier of its own
        // and is stored as typed.
        QTest::newRow("capital Retail") << "Retail" << 0.0 << R"({"discount_pct":0,"price_tier":"Retail"})";
        // An empty tier is filled in as "retail" once there is a discount to keep.
        QTest::newRow("empty tier with discount") << "" << 5.0 << R"({"discount_pct":5,"price_tier":"retail"})";
        // A discount has to be above 0.005 to count, so this one is treated as none.
        QTest::newRow("discount at the threshold") << "retail" << 0.005 << "";
    }
    void tierMember()
    {
        QFETCH(QString, tier);
        QFETCH(double, discount);
        QFETCH(QString, stored);
        VaultCore& db = t->store();
        Customer c = customer("Tier", "");
        c.price_tier = "vip";
        QVERIFY(db.upsertCustomer(c, false)); // an earlier member that the save replaces or removes
        c.price_tier = tier;
        c.tier_discount_percent = discount;
        QVERIFY(db.upsertCustomer(c, false));
        // The tiers of a tenant are held in one secret, a JSON object keyed by customer id.
        const QJsonObject map = QJsonDocument::fromJson(db.getSecret("customer_price_tiers_t1").toUtf8()).object();
        if (stored.isEmpty())
            QVERIFY(!map.contains(c.id));
        else
            QCOMPARE(QString::fromUtf8(QJsonDocument(map.value(c.id).toObject()).toJson(QJsonDocument::Compact)), stored);
        QCOMPARE(db.pendingOutboxCount("t1"), 0);
    }

    // The phone is tried before the name, and the name is used when the phone is too short or
    // unknown.
    void matching_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // the matched customer's name, empty for none
        QTest::newRow("country code and spaces") << "+254 712 345 678" << "" << "Baraka";
        QTest::newRow("bare nine digits") << "712345678" << "" << "Baraka";
        // Zawadi is stored with exactly these digits, so the refusal comes from the length and not
        // from a missing row.
        QTest::newRow("six digits never match by phone") << "345678" << "" << "";
        QTest::newRow("short phone falls back to the name") << "345678" << "  ZAWADI " << "Zawadi";
        QTest::newRow("phone beats name") << "0712345678" << "Zawadi" << "Baraka";
        // First and Second share the key 733000111, and the one saved earlier is returned.
        QTest::newRow("first of a shared phone wins") << "0733000111" << "" << "First";
        QTest::newRow("unknown phone, known name") << "0799999999" << "baraka" << "Baraka";
        // Case and outer spaces are ignored in names, but the double space inside makes this a
        // different name from "Zawadi Mwangi".
        QTest::newRow("inner spaces differ") << "" << "Zawadi  Mwangi" << "";
        QTest::newRow("other tenant only") << "0744555666" << "Other" << "";
    }
    void matching()
    {
        QFETCH(QString, phone);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        VaultCore& db = t->store();
        // Only the first row finds the directory empty and fills it. The order of this list
        // matters, as First has to be saved before Second.
        if (db.getCustomers("t1").isEmpty())
            for (const Customer& c : {customer("Baraka", "0712 345 678"), customer("Zawadi", "345678"),
                                      customer("Zawadi Mwangi", ""), customer("First", "+254733000111"),
                                      customer("Second", "0733000111"), customer("Other", "0744555666", "t2")})
                QVERIFY(db.upsertCustomer(c, false));
        Customer out;
        // A marker value, to show that a failed search leaves the caller's customer unchanged.
        out.name = "untouched";
        const bool found = db.findCustomerMatch("t1", phone, name, &out);
        QCOMPARE(found, !expected.isEmpty());
        QCOMPARE(out.name, expected.isEmpty() ? QStringLiteral("untouched") : expected);
    }

    void rowsWithoutLookupsAreFilledAndStillMatch()
    {
        VaultCore& db = t->store();
        const Customer c = customer("Kamau Old Row", "0711222333");
        QVERIFY(db.upsertCustomer(c, false));
        // A row from before the lookup columns (or written by other means).
        QVERIFY(RawSqlite(t->dbPath()).exec("UPDATE customers SET phone_lookup = NULL, name_lookup = NULL"));
        Customer out;
        QVERIFY(db.findCustomerMatch("t1", "+254711222333", "", &out));
        QCOMPARE(out.id, c.id);
        QVERIFY(db.findCustomerMatch("t1", "", "kamau old row", &out));
        RawSqlite raw(t->dbPath(), true);
        // Checked after the searches, which have to find the row although its columns were NULL;
        // by then the missing lookups have been written back.
        QCOMPARE(raw.scalar("SELECT COUNT(*) FROM customers WHERE phone_lookup IS NULL").toInt(), 0);
        // The stored lookup is a keyed hash, never the match form itself.
        QVERIFY(!raw.scalar("SELECT phone_lookup FROM customers").toString().contains("711222333"));
    }

    void changingThePhoneMovesTheMatch()
    {
        VaultCore& db = t->store();
        Customer c = customer("Njeri", "0700100200");
        QVERIFY(db.upsertCustomer(c, false));
        c.phone = "0700999888";
        c.name = "Njeri W";
        QVERIFY(db.upsertCustomer(c, false));
        // Both the old phone and the old name are given, so a stale lookup in either column would
        // make this succeed. A null output is allowed when only the answer matters.
        QVERIFY(!db.findCustomerMatch("t1", "0700100200", "Njeri", nullptr));
        QVERIFY(db.findCustomerMatch("t1", "0700999888", "", nullptr));
        QVERIFY(db.findCustomerById("t1", c.id, nullptr));
        QVERIFY(!db.findCustomerById("t2", c.id, nullptr));
    }

    void anotherTenantsRowIsNotTouched()
    {
        VaultCore& db = t->store();
        Customer c = customer("Owner's customer", "0700000001");
        QVERIFY(db.upsertCustomer(c, false));
        // Same id but another tenant: the save must neither move nor rename the row that t1 owns.
        Customer intruder = c;
        intruder.tenant_id = "t2";
        intruder.name = "Renamed";
        QString error;
        // Refused with a message, unlike deleting under the wrong tenant, which reports success
        // and does nothing.
        QVERIFY(!db.upsertCustomer(intruder, true, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(db.getCustomers("t1").value(0).name, c.name);
        QVERIFY(db.getCustomers("t2").isEmpty());
    }

    void deleting()
    {
        VaultCore& db = t->store();
        const Customer c = customer("Gone", "0700000002");
        QVERIFY(db.upsertCustomer(c, false));
        QVERIFY(db.deleteCustomer("t2", c.id)); // another tenant's id: nothing happens
        QCOMPARE(db.getCustomers("t1").size(), 1);
        // Created after the wrong-tenant delete, so the count of 2 covers the real delete and the
        // one of an unknown id, which also succeeds and signals a change.
        QSignalSpy changed(&db, &VaultCore::dataChanged);
        QVERIFY(db.deleteCustomer("t1", c.id));
        QVERIFY(db.deleteCustomer("t1", "never-there"));
        QCOMPARE(changed.count(), 2);
        QVERIFY(db.getCustomers("t1").isEmpty());
        // The lookups go with the row, so neither phone nor name finds the deleted customer.
        QVERIFY(!db.findCustomerMatch("t1", "0700000002", "Gone", nullptr));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCustomers)
#include "tst_customers.moc"
