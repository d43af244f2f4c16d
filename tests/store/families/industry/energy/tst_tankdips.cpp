// Bulk tank dips: the book closing never below 0, the tolerance as its size whatever its sign, a
// shortage beyond it audited as a warning (and never refused), the litres to one decimal.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/energy/BulkTankDipReconciliation.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/outbox/SecurityAuditEvent.h"
#include "store/settings/UserProfile.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Records tank dips in a real store and checks the litres worked out for them through the audit
// event each one leaves. The expected closing is opening plus deliveries less metered sales, held
// at 0 or more, and the variance is the physical dip less that figure. A variance below minus the
// tolerance turns the event's severity from info to warning, while the dip is stored either way.
// The remaining tests cover the fields filled in on recording and the one refusal, a blank tank
// name.
class TstTankDips : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    // Runs before each data row as well as each test, so the first dip recorded is TNK-DIP-0001
    // and the audit log starts without dip events.
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void aShortageBeyondTheToleranceIsAWarning_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("delivered");
        QTest::addColumn<double>("metered");
        QTest::addColumn<double>("closing");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QString>("litres"); // the summary after the tank's name
        // 10,000 + 5,000 - 12,000 = 3,000 expected; 2,985 - 3,000 = -15. A shortage equal to the
        // tolerance is still within it.
        QTest::newRow("short by the tolerance exactly") << 10000.0 << 5000.0 << 12000.0 << 2985.0 << 15.0 << "info"
                                                        << "Expected 3000.0 L vs Physical 2985.0 L (Var -15.0 L)";
        QTest::newRow("short by 15.1") << 10000.0 << 5000.0 << 12000.0 << 2984.9 << 15.0 << "warning"
                                       << "Expected 3000.0 L vs Physical 2984.9 L (Var -15.1 L)";
        // Only shortages warn: a gain of 50 is over three times the tolerance and stays info.
        QTest::newRow("a gain of 50") << 10000.0 << 5000.0 << 12000.0 << 3050.0 << 15.0 << "info"
                                      << "Expected 3000.0 L vs Physical 3050.0 L (Var 50.0 L)";
        // The size of the tolerance is what counts. With the sign kept, the limit would be a
        // variance of +15, and even a tank that matched its book would warn.
        QTest::newRow("a tolerance of -15 is 15") << 10000.0 << 5000.0 << 12000.0 << 2985.0 << -15.0 << "info"
                                                  << "Expected 3000.0 L vs Physical 2985.0 L (Var -15.0 L)";
        QTest::newRow("no tolerance: any shortage") << 10000.0 << 5000.0 << 12000.0 << 2999.9 << 0.0 << "warning"
                                                    << "Expected 3000.0 L vs Physical 2999.9 L (Var -0.1 L)";
        // 100 + 0 - 400 = -300 is raised to 0, so the variance is 20 - 0 = 20. Without that floor
        // it would read as a gain of 320.
        QTest::newRow("sold more than held: the book is 0") << 100.0 << 0.0 << 400.0 << 20.0 << 15.0 << "info"
                                                            << "Expected 0.0 L vs Physical 20.0 L (Var 20.0 L)";
        QTest::newRow("all litres 0") << 0.0 << 0.0 << 0.0 << 0.0 << 15.0 << "info"
                                      << "Expected 0.0 L vs Physical 0.0 L (Var 0.0 L)";
    }
    void aShortageBeyondTheToleranceIsAWarning()
    {
        QFETCH(double, opening);
        QFETCH(double, delivered);
        QFETCH(double, metered);
        QFETCH(double, closing);
        QFETCH(double, tolerance);
        QFETCH(QString, severity);
        QFETCH(QString, litres);
        BulkTankDipReconciliation d;
        d.tank_name = QStringLiteral("Diesel Tank 2");
        d.opening_dip_liters = opening;
        d.deliveries_added_liters = delivered;
        d.metered_dispensed_liters = metered;
        d.closing_physical_dip_liters = closing;
        d.allowed_tolerance_liters = tolerance;
        QString error;
        QVERIFY2(faceOf<EnergyVault>(t->whole()).recordBulkTankDipReconciliation("", d, &error), qPrintable(error));
        // The helper and the recorded severity must agree on the same dip, so a change to the
        // shortage rule has to reach both.
        QCOMPARE(tankDipShrinkage(d), severity == "warning");
        QCOMPARE(d.allowed_tolerance_liters, tolerance); // kept as given
        const QList<SecurityAuditEvent> events = db().getSecurityAuditLog("t1", 10);
        // The count is of all events for the tenant, so recording a dip must write one event and
        // nothing beside it.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.front().event_type, QStringLiteral("bulk_tank_dip_reconciliation"));
        QCOMPARE(events.front().severity, severity);
        QCOMPARE(events.front().summary, "Tank Dip TNK-DIP-0001 (Diesel Tank 2): " + litres);
        QCOMPARE(faceOf<EnergyVault>(t->whole()).getBulkTankDipLogs("t1").size(), size_t(1));
    }

    void theInspectorNumberAndCurrencyAreFilled()
    {
        UserProfile profile;
        profile.name = QStringLiteral("Neema Achieng");
        QVERIFY(db().saveUserProfile(profile));
        // The four dips are recorded in this order and listed newest first: index 0 is the fourth,
        // index 2 is " Otieno " and the last is the single space. Changing the list shifts the
        // indexes and the number expected below.
        for (const QString& inspector : {QStringLiteral(" "), QStringLiteral(" Otieno "), QString(), QString()}) {
            BulkTankDipReconciliation d;
            d.tank_name = QStringLiteral("LPG Sphere");
            d.inspector_name = inspector;
            QVERIFY(faceOf<EnergyVault>(t->whole()).recordBulkTankDipReconciliation("", d, nullptr));
        }
        const std::vector<BulkTankDipReconciliation> dips = faceOf<EnergyVault>(t->whole()).getBulkTankDipLogs("t1");
        QCOMPARE(dips.front().dip_number, QStringLiteral("TNK-DIP-0004"));
        // A name made of a space counts as blank and takes the profile's name, which is why the
        // profile is saved before the loop.
        QCOMPARE(dips.back().inspector_name, QStringLiteral("Neema Achieng"));
        QCOMPARE(dips.at(2).inspector_name, QStringLiteral(" Otieno ")); // kept as typed
        QCOMPARE(dips.front().currency, QStringLiteral("KES"));
        // The time comes from the fixture's clock, set in init, and is written in UTC with
        // milliseconds.
        QCOMPARE(dips.front().recorded_at, QStringLiteral("2026-03-02T08:00:00.000Z"));
    }

    void aBlankTankIsRefused()
    {
        BulkTankDipReconciliation d;
        d.tank_name = QStringLiteral("   ");
        d.closing_physical_dip_liters = -40; // litres are never checked
        QString error;
        QVERIFY(!faceOf<EnergyVault>(t->whole()).recordBulkTankDipReconciliation("", d, &error));
        QCOMPARE(error, QStringLiteral("Enter fuel, LPG, or borehole water tank identifier."));
        // Reads the stored entry behind the log directly, so even an empty list written by a
        // refused call would have to show up as nothing.
        QVERIFY(db().getSecret("bulk_tank_dip_logs_t1").isEmpty());
        QCOMPARE(eventsOf(db(), "bulk_tank_dip_reconciliation"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstTankDips)
#include "tst_tankdips.moc"
