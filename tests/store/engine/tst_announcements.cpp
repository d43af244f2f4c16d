// What the store tells the program about its writes: nothing before the commit, nothing of a write
// that is rolled back, one dataChanged for a writer and all it ran, and summaries that stand for
// the nested writers'. Also the JSON lists kept in the settings table, which skip entries they
// cannot read and do not write them back.
#include "RawSqlite.h"
#include "RecordBuilders.h"
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "VaultDatabaseTestAccess.h"

#include "store/customers/Customer.h"
#include "store/counter/ParkedCartSummary.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kNoticeTenant = QStringLiteral("t1");

Customer customer(const QString& name)
{
    Customer c;
    c.id = VaultCore::newUuid();
    c.tenant_id = kNoticeTenant;
    c.name = name;
    return c;
}

} // namespace

class TstAnnouncements : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs(kNoticeTenant));
    }
    void cleanup() { t.reset(); }

    // An adjustment saves the item through the item writer, then its audit event: the item
    // writer's announcement must wait for the audit event to be committed too.
    void signalsComeAfterTheWholeCommit()
    {
        const InventoryItem item = makeItem(kNoticeTenant, QStringLiteral("rice"), QStringLiteral("Rice"), 10);
        QVERIFY(db().upsertInventoryItem(item, false));
        QStringList seen;
        connect(&db(), &VaultCore::vaultCommitted, this, [&](const QString& summary) {
            RawSqlite raw(t->dbPath(), true);
            seen << summary + u'|'
                    + raw.scalar("SELECT COUNT(*) FROM security_audit_log WHERE event_type = 'stock_adjust';")
                          .toString();
        });
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY2(db().adjustStock(kNoticeTenant, item.id, -3, QString(), &error), qPrintable(error));
        QCOMPARE(seen, QStringList{"Inventory item saved|1"});
        QCOMPARE(changed.count(), 1);
    }

    void aRolledBackWriterAnnouncesNothing()
    {
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        const Customer c = customer(QStringLiteral("Wanjiku"));
        const bool done = VaultDatabaseTestAccess::writeTransaction(db(), [&] {
            return db().upsertCustomer(c, false) && false; // the outer writer gives up after it
        });
        QVERIFY(!done);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(committed.count(), 0);
        QVERIFY(!db().findCustomerById(kNoticeTenant, c.id, nullptr));
    }

    void nestedWritersAnnounceOnceTheOuterCommits()
    {
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        int changedInside = -1;
        const bool done = VaultDatabaseTestAccess::writeTransaction(db(), [&] {
            const bool ok = db().upsertCustomer(customer(QStringLiteral("Achieng")), false)
                && db().upsertCustomer(customer(QStringLiteral("Baraka")), false);
            changedInside = int(changed.count());
            return ok;
        });
        QVERIFY(done);
        QCOMPARE(changedInside, 0);
        QCOMPARE(changed.count(), 1);
        // The outer writer has no summary of its own, so the nested ones go out.
        QCOMPARE(committed.count(), 2);
        QCOMPARE(committed.at(0).at(0).toString(), QStringLiteral("Customer saved"));
    }

    void jsonListsSkipWhatTheyCannotRead()
    {
        // One good cart and two the reader refuses (no id; not an object).
        QVERIFY(db().setSecret(QStringLiteral("pos_parked_carts_") + kNoticeTenant,
                               QStringLiteral(R"([{"id":"a","cart_json":"[1]"},{"cart_json":"[2]"},7])")));
        QCOMPARE(db().getParkedPosCarts(kNoticeTenant).size(), 1);
        ParkedCartSummary cart;
        cart.id = QStringLiteral("b");
        cart.cart_json = QStringLiteral("[3]");
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QVERIFY(db().parkPosCart(kNoticeTenant, cart));
        const QList<ParkedCartSummary> carts = db().getParkedPosCarts(kNoticeTenant);
        QCOMPARE(carts.size(), 2);
        QCOMPARE(carts.first().id, QStringLiteral("b")); // newest first
        const QString stored = db().getSecret(QStringLiteral("pos_parked_carts_") + kNoticeTenant);
        QVERIFY2(!stored.contains(QLatin1String("[2]")) && !stored.contains(QLatin1String(",7")), qPrintable(stored));
        QCOMPARE(changed.count(), 0); // held carts announce nothing, as before
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstAnnouncements)
#include "tst_announcements.moc"
