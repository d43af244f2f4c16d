// The stand-ins of the business-operations families: a tenant without layaway plans, job cards,
// deliveries, containers, bookings or passes, and the hooks through
// which a test makes one accept or refuse.
#include "StoreFixture.h"
#include "TestRegistry.h"
#include "VaultDatabaseTestAccess.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstOperationsPlaceholders : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void answerAsATenantWithoutRecords()
    {
        VaultDatabase& db = t->store();
        QVERIFY(db.getLayawayRecords("").empty());
        QVERIFY(db.getServiceJobCards("t1").empty());
        QVERIFY(db.getDeliveryDispatches("").empty());
        QVERIFY(db.getReturnableContainers("").empty());
        QVERIFY(db.getServiceAppointments("").empty());

        CustomerMembershipPass pass;
        pass.plan_name = "untouched";
        QVERIFY(!db.findActiveCustomerMembership("", "c1", &pass));
        QCOMPARE(pass.plan_name, QStringLiteral("untouched"));
    }

    // A test can give a family records or a pass; every hook gets the current tenant for an empty
    // one.
    void hooksAcceptAndRefuse()
    {
        VaultDatabase& db = t->store();
        OperationsPlaceholderHooks& hooks = VaultDatabaseTestAccess::placeholderHooks(db);
        QStringList tenants;
        hooks.layawayRecords = [&](const QString& tenant) {
            tenants << tenant;
            LayawayRecord open, done;
            done.status = "completed";
            return std::vector<LayawayRecord>{open, done};
        };
        hooks.activeMembership = [&](const QString& tenant, const QString&, CustomerMembershipPass* out) {
            tenants << tenant;
            if (out)
                out->plan_name = "Gold Monthly Membership Pass";
            return true;
        };

        QCOMPARE(db.getLayawayRecords("").size(), size_t(2));
        CustomerMembershipPass pass;
        QVERIFY(db.findActiveCustomerMembership("", "c1", &pass));
        QCOMPARE(pass.plan_name, QStringLiteral("Gold Monthly Membership Pass"));

        QCOMPARE(tenants.size(), 2);
        QCOMPARE(tenants.removeAll("t1"), 2);
        // Families without a hook keep their empty answer.
        QVERIFY(db.getServiceJobCards("").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstOperationsPlaceholders)
#include "tst_operationsplaceholders.moc"
