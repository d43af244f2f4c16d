// Held carts: a new park goes first, a re-park keeps its place, blank carts are refused, stored
// text of the wrong shape reads as nothing, tenants are apart, and a park or remove that cannot be
// stored says so.
#include "RawSqlite.h"
#include "TempStore.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/counter/ParkedCartSummary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kCartTenant = QStringLiteral("t1");
// The t1 cart list is stored under this key as one JSON array. Tests read and overwrite the text
// through getSecret and setSecret, and the SQL trigger in the last test spells the same key as a
// literal, so the two must agree.
const QString kCartKey = QStringLiteral("pos_parked_carts_t1");

// Builds a cart that parkPosCart accepts because cart_json is not blank. created_at is left unset,
// and so is id unless one is passed, so the store has to fill them in.
ParkedCartSummary held(const QString& label, const QString& id = QString())
{
    ParkedCartSummary c;
    c.id = id;
    c.label = label;
    c.customer_name = QStringLiteral("Wanjiru");
    c.customer_phone = QStringLiteral("0712345678");
    c.item_count = 3;
    c.grand_total = 1499.5;
    c.cart_json = QStringLiteral(R"({"items":[{"item_id":"a","qty":3}]})");
    return c;
}

// Keeps the listed order, so one comparison checks the order, the members and the size of a list
// together.
QStringList labels(const QList<ParkedCartSummary>& carts)
{
    QStringList out;
    for (const ParkedCartSummary& c : carts)
        out << c.label;
    return out;
}

} // namespace

// Every test starts on its own TempStore with the clock fixed at 07:00 UTC, so the times the store
// fills in can be compared as exact text.
class TstParkedCarts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // Dereferences t, so it may be used just between init and cleanup.
    VaultCore& db() { return t->store(); }
    // Moves the minute alone: setNow(30) gives 07:30 UTC on the same day.
    void setNow(int minute) { Clock::setFixedNow(QDateTime(QDate(2026, 12, 14), QTime(7, minute), Qt::UTC)); }

private slots:
    void init()
    {
        // Fixed before the store is made, so a time taken while opening is the fixed one too.
        setNow(0);
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup()
    {
        // The store goes first, while the clock is still fixed; the real clock returns once
        // nothing of the test is left.
        t.reset();
        Clock::clearFixedNow();
    }

    void newParksGoFirstAndAReparkKeepsItsPlace()
    {
        QVERIFY(db().getParkedPosCarts(kCartTenant).isEmpty());
        QVERIFY(db().parkPosCart(kCartTenant, held("Table A")));
        QVERIFY(db().parkPosCart(kCartTenant, held("Table B")));
        QList<ParkedCartSummary> carts = db().getParkedPosCarts(kCartTenant);
        // Table B was parked second and is listed at index 0, which puts Table A at index 1 for
        // the checks below.
        QCOMPARE(labels(carts), QStringList({"Table B", "Table A"}));
        const ParkedCartSummary a = carts.at(1);
        // held() gave no id, so the store made one; 36 characters is the length of a UUID written
        // with hyphens and without braces.
        QCOMPARE(a.id.size(), 36);
        QCOMPARE(a.created_at, QStringLiteral("2026-12-14T07:00:00.000Z"));
        QCOMPARE(a.item_count, 3);
        QCOMPARE(a.grand_total, 1499.5);
        QCOMPARE(a.customer_phone, QStringLiteral("0712345678"));

        setNow(30);
        // Passing the id of the stored cart is what makes this a re-park. The new record has no
        // created_at of its own, so the time moves from 07:00 to 07:30 while the place in the list
        // stays.
        ParkedCartSummary again = held("Table A, more drinks", a.id);
        again.item_count = 5;
        again.grand_total = 2100;
        // Emptied to show that a re-park replaces the whole entry: the earlier name must not
        // survive.
        again.customer_name.clear();
        again.cart_json = QStringLiteral("  {\"items\":[]}  "); // kept as given
        QVERIFY(db().parkPosCart(kCartTenant, again));
        carts = db().getParkedPosCarts(kCartTenant);
        QCOMPARE(labels(carts), QStringList({"Table B", "Table A, more drinks"}));
        const ParkedCartSummary updated = carts.at(1);
        QCOMPARE(updated.id, a.id);
        QCOMPARE(updated.created_at, QStringLiteral("2026-12-14T07:30:00.000Z")); // a blank time is now
        QCOMPARE(updated.item_count, 5);
        QCOMPARE(updated.grand_total, 2100.0);
        QVERIFY(updated.customer_name.isEmpty());
        QCOMPARE(updated.cart_json, again.cart_json);
    }

    void aBlankCartIsRefused_data()
    {
        QTest::addColumn<QString>("cartJson");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("line breaks and tabs") << "\n\t ";
    }
    void aBlankCartIsRefused()
    {
        QFETCH(QString, cartJson);
        // A good cart is parked first, so the last check can tell a refusal that leaves the list
        // alone from one that empties it.
        QVERIFY(db().parkPosCart(kCartTenant, held("kept")));
        ParkedCartSummary c = held("blank");
        // The one difference from a cart that would be accepted, so the refusal comes from the
        // blank text.
        c.cart_json = cartJson;
        QVERIFY(!db().parkPosCart(kCartTenant, c));
        QCOMPARE(labels(db().getParkedPosCarts(kCartTenant)), QStringList({"kept"}));
    }

    void removingTakesOnlyThatEntry()
    {
        // Each label doubles as the id. New parks go first, so the list reads three, two, one
        // before anything is removed.
        for (const char* label : {"one", "two", "three"})
            QVERIFY(db().parkPosCart(kCartTenant, held(label, QString::fromLatin1(label))));
        QVERIFY(db().removeParkedPosCart(kCartTenant, "two"));
        QCOMPARE(labels(db().getParkedPosCarts(kCartTenant)), QStringList({"three", "one"}));
        QVERIFY(db().removeParkedPosCart(kCartTenant, "TWO")); // ids are exact: nothing matches
        // Removing an id that is not in the list still returns true and leaves the list as it was;
        // a false result is for a list that could not be read or stored.
        QVERIFY(db().removeParkedPosCart(kCartTenant, "nobody"));
        QCOMPARE(labels(db().getParkedPosCarts(kCartTenant)), QStringList({"three", "one"}));
        QVERIFY(db().removeParkedPosCart(kCartTenant, "three"));
        QVERIFY(db().removeParkedPosCart(kCartTenant, "one"));
        QVERIFY(db().getParkedPosCarts(kCartTenant).isEmpty());
        // Taking out the last cart leaves an empty array under the key instead of deleting the
        // entry.
        QCOMPARE(db().getSecret(kCartKey), QStringLiteral("[]"));
    }

    void storedTextOfTheWrongShape_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("listed");
        // The value -1 marks rows whose text is not a readable list; the test body takes its
        // refusal branch on it. In the other rows it is the count expected of the first listed
        // cart.
        QTest::addColumn<int>("itemCount");
        // Stored text that is no list cannot be read: nothing is listed and no write goes over it.
        QTest::newRow("an object") << R"({"id":"x","cart_json":"{}"})" << QStringList() << -1;
        QTest::newRow("not JSON") << "[{" << QStringList() << -1;
        // Five elements go in and one comes out: "a" has no cart, the cart of "b" is blank, the
        // third has no id and the fourth is plain text, which leaves "c" with its count of 4.
        QTest::newRow("entries without a cart or an id")
            << R"([{"id":"a","label":"no cart"},{"id":"b","label":"blank","cart_json":""},)"
               R"({"label":"no id","cart_json":"{}"},"text",{"id":"c","label":"good","cart_json":"{}","item_count":4}])"
            << QStringList({"good"}) << 4;
        // A bad count does not cost the cart its place: the entry is listed and its count reads as
        // 0, so 2.5 is neither cut to 2 nor rounded to 3.
        QTest::newRow("fractional count") << R"([{"id":"c","label":"good","cart_json":"{}","item_count":2.5}])"
                                          << QStringList({"good"}) << 0;
        QTest::newRow("count as text") << R"([{"id":"c","label":"good","cart_json":"{}","item_count":"3"}])"
                                       << QStringList({"good"}) << 0;
        // 4294967296 is 2 to the power 32, one more than the largest unsigned 32-bit number, so it
        // does not fit an int count.
        QTest::newRow("count out of range")
            << R"([{"id":"c","label":"good","cart_json":"{}","item_count":4294967296}])" << QStringList({"good"}) << 0;
    }
    void storedTextOfTheWrongShape()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, listed);
        QFETCH(int, itemCount);
        // Writes the text under the key directly, past the checks that parkPosCart makes.
        QVERIFY(db().setSecret(kCartKey, stored));
        const QList<ParkedCartSummary> carts = db().getParkedPosCarts(kCartTenant);
        QCOMPARE(labels(carts), listed);
        // first() must not be called on an empty list, which is what the unreadable rows give.
        if (!carts.isEmpty())
            QCOMPARE(carts.first().item_count, itemCount);
        // With unreadable text even a removal that would match nothing fails, because writing a
        // list back would replace text that might still be recovered. The stored text must be
        // exactly what was put in.
        if (itemCount < 0) {
            QVERIFY(!db().removeParkedPosCart(kCartTenant, "nobody"));
            QVERIFY(!db().parkPosCart(kCartTenant, held("new")));
            QCOMPARE(db().getSecret(kCartKey), stored);
            return;
        }

        // The next write keeps only what was listed, in the stored form.
        QVERIFY(db().removeParkedPosCart(kCartTenant, "nobody"));
        // The removal above matched no cart and still wrote the list back, so the entries that
        // were skipped on reading are now gone from the stored text too.
        const QJsonArray arr = QJsonDocument::fromJson(db().getSecret(kCartKey).toUtf8()).array();
        QCOMPARE(int(arr.size()), int(listed.size()));
        // QJsonObject::keys() is sorted, so the names are in alphabetical order here. All eight
        // are written, although the "good" entries were stored with just four of them.
        for (const QJsonValue& v : arr)
            QCOMPARE(v.toObject().keys(), QStringList({"cart_json", "created_at", "customer_name", "customer_phone",
                                                       "grand_total", "id", "item_count", "label"}));
    }

    void tenantsAreApart()
    {
        QVERIFY(db().parkPosCart(kCartTenant, held("t1 cart")));
        QVERIFY(db().parkPosCart("t2", held("t2 cart")));
        QCOMPARE(labels(db().getParkedPosCarts(kCartTenant)), QStringList({"t1 cart"}));
        QCOMPARE(labels(db().getParkedPosCarts("t2")), QStringList({"t2 cart"}));
        // A blank tenant is the current one.
        QVERIFY(db().parkPosCart(QString(), held("mine")));
        // The list holds "mine" alone, so the current tenant is neither t1 nor t2 in this test.
        QCOMPARE(labels(db().getParkedPosCarts(db().currentTenantId())), QStringList({"mine"}));
    }

    void aParkThatCannotBeStoredReportsFalse()
    {
        // This park creates the row, so the later writes update it. The trigger below watches
        // updates and would let a first insert through.
        QVERIFY(db().parkPosCart(kCartTenant, held("kept", "k")));
        {
            // The block ends the life of the raw connection before the store writes again.
            RawSqlite raw(t->dbPath());
            QVERIFY(raw.exec("CREATE TRIGGER no_park BEFORE UPDATE ON secure_kv WHEN NEW.k = 'pos_parked_carts_t1' "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        // RAISE(ABORT) makes SQLite fail the statement, which stands for any write that fails.
        // Both calls must pass that on as false, and the list must still read as it did before.
        QVERIFY(!db().parkPosCart(kCartTenant, held("lost")));
        QVERIFY(!db().removeParkedPosCart(kCartTenant, "k"));
        QCOMPARE(labels(db().getParkedPosCarts(kCartTenant)), QStringList({"kept"}));

        // On a closed store the writes report false, and reading gives an empty list even though
        // "kept" is still in the file.
        t->store().close();
        QVERIFY(!db().parkPosCart(kCartTenant, held("closed")));
        QVERIFY(!db().removeParkedPosCart(kCartTenant, "k"));
        QVERIFY(db().getParkedPosCarts(kCartTenant).isEmpty());
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, so the
// include below has to stay last.
ZUVENIKA_TEST_GUILESS_MAIN(TstParkedCarts)
#include "tst_parkedcarts.moc"
