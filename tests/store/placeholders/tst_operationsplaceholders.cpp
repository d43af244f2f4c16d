// The stand-ins of the business-operations families: a tenant without deliveries, containers or
// bookings, and the hooks through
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
        QVERIFY(db.getDeliveryDispatches("t1").empty());
        QVERIFY(db.getReturnableContainers("").empty());
        QVERIFY(db.getServiceAppointments("").empty());
    }

    // A test can give a family records; every hook gets the current tenant for an empty
    // one.
    void hooksAcceptAndRefuse()
    {
        VaultDatabase& db = t->store();
        OperationsPlaceholderHooks& hooks = VaultDatabaseTestAccess::placeholderHooks(db);
        QStringList tenants;
        hooks.deliveryDispatches = [&](const QString& tenant) {
            tenants << tenant;
            DeliveryDispatchOrder open, done;
            done.status = "delivered";
            return std::vector<DeliveryDispatchOrder>{open, done};
        };

        QCOMPARE(db.getDeliveryDispatches("").size(), size_t(2));

        QCOMPARE(tenants.size(), 1);
        QCOMPARE(tenants.removeAll("t1"), 1);
        // Families without a hook keep their empty answer.
        QVERIFY(db.getServiceAppointments("").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstOperationsPlaceholders)
#include "tst_operationsplaceholders.moc"
