// Monthly sales quotas: the bounds kept on saving, the trimmed key, a second setting replacing the
// first, reading without a quota, and a stored value of the wrong shape left byte for byte.
#include "StoreFixture.h"
#include "TestRegistry.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstSalesQuotas : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void bounds_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("bonus");
        QTest::addColumn<double>("keptTarget");
        QTest::addColumn<double>("keptBonus");
        QTest::newRow("as given") << 200000.0 << 5.0 << 200000.0 << 5.0;
        QTest::newRow("80 % is 50") << 1000.0 << 80.0 << 1000.0 << 50.0;
        QTest::newRow("-5 % is 0") << 1000.0 << -5.0 << 1000.0 << 0.0;
        QTest::newRow("target -100 is 0") << -100.0 << 5.0 << 0.0 << 5.0;
    }
    void bounds()
    {
        QFETCH(double, target);
        QFETCH(double, bonus);
        db().setStaffMonthlyQuota("", "s1", "2025-03", target, bonus);
        double pct = -1;
        QTEST(db().getStaffMonthlyQuota("", "s1", "2025-03", &pct), "keptTarget");
        QTEST(pct, "keptBonus");
    }

    void keys()
    {
        db().setStaffMonthlyQuota("", " s1 ", " 2025-03 ", 1000, 5);
        db().setStaffMonthlyQuota("", "s1", "2025-03", 2000, 7);
        QCOMPARE(db().getSecret("staff_sales_quotas_t1"),
                 QStringLiteral(R"({"2025-03:s1":{"accelerator_bonus_pct":7,"target_revenue":2000}})"));
        double pct = -1;
        QCOMPARE(db().getStaffMonthlyQuota("", "s1", "  2025-03", &pct), 2000.0);
        QCOMPARE(pct, 7.0);
        QCOMPARE(db().getStaffMonthlyQuota("", "s1", "2025-04", &pct), 0.0);
        QCOMPARE(pct, 0.0);
        db().setStaffMonthlyQuota("", "  ", "2025-03", 1, 1);
        db().setStaffMonthlyQuota("", "s2", " ", 1, 1);
        QCOMPARE(db().getSecret("staff_sales_quotas_t1"),
                 QStringLiteral(R"({"2025-03:s1":{"accelerator_bonus_pct":7,"target_revenue":2000}})"));
    }

    void wrongShapeIsKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("an array") << R"([{"2025-03:s1":{"target_revenue":5}}])";
        QTest::newRow("not JSON") << "{\"2025-03:s1\":";
    }
    void wrongShapeIsKept()
    {
        QFETCH(QString, stored);
        QVERIFY(db().setSecret("staff_sales_quotas_t1", stored));
        int signals_ = 0;
        connect(&db(), &VaultDatabase::dataChanged, this, [&] { ++signals_; });
        db().setStaffMonthlyQuota("", "s1", "2025-03", 1000, 5);
        QCOMPARE(db().getSecret("staff_sales_quotas_t1"), stored);
        QCOMPARE(db().getStaffMonthlyQuota("", "s1", "2025-03"), 0.0);
        QCOMPARE(signals_, 0);
        QVERIFY(db().familyValueUnreadable("staff_sales_quotas_", "t1"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSalesQuotas)
#include "tst_salesquotas.moc"
