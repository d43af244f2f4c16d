// Statutory payroll: the deductions of one pay under each regime (pension cap, health floor, tax
// bands and relief, flat withholding, none), inputs held at 0, and the breakdown kept per payroll
// record.
#include "FinanceChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/finance/StatutoryPayrollBreakdown.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

class TstStatutoryPayroll : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultDatabase& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void breakdown_data()
    {
        QTest::addColumn<double>("basic");
        QTest::addColumn<double>("allowances");
        QTest::addColumn<double>("manual");
        QTest::addColumn<QString>("regime");
        QTest::addColumn<QString>("storedRegime");
        // pension, health, housing levy, taxable pay, PAYE, total deductions, net pay, employer
        QTest::addColumn<QList<double>>("figures");
        QTest::newRow("50,000, blank regime") << 50000.0 << 0.0 << 0.0 << "" << "KE_STATUTORY"
            << QList<double>{3000, 1375, 750, 44875, 5845.85, 10970.85, 39029.15, 3750};
        QTest::newRow("pension capped") << 100000.0 << 20000.0 << 1500.0 << "KE_STATUTORY" << "KE_STATUTORY"
            << QList<double>{4320, 3300, 1800, 110580, 25557.35, 36477.35, 83522.65, 6120};
        QTest::newRow("health floor, tax under relief") << 10000.0 << 0.0 << 0.0 << " KE_STATUTORY " << "KE_STATUTORY"
            << QList<double>{600, 300, 150, 8950, 0, 1050, 8950, 750};
        QTest::newRow("15,000") << 15000.0 << 0.0 << 0.0 << "" << "KE_STATUTORY"
            << QList<double>{900, 412.5, 225, 13462.5, 0, 1537.5, 13462.5, 1125};
        QTest::newRow("flat 10") << 50000.0 << 0.0 << 0.0 << "FLAT_10" << "FLAT_10"
            << QList<double>{0, 0, 0, 50000, 5000, 5000, 45000, 0};
        QTest::newRow("none") << 50000.0 << 0.0 << 1000.0 << "NONE" << "NONE"
            << QList<double>{0, 0, 0, 50000, 0, 1000, 49000, 0};
        QTest::newRow("gross 0") << 0.0 << 0.0 << 100.0 << "FLAT_10" << "FLAT_10"
            << QList<double>{0, 0, 0, 0, 0, 100, 0, 0};
        QTest::newRow("lower-case flat_10 is statutory") << 50000.0 << 0.0 << 0.0 << "flat_10" << "flat_10"
            << QList<double>{3000, 1375, 750, 44875, 5845.85, 10970.85, 39029.15, 3750};
        QTest::newRow("negative basic salary") << -5000.0 << 8000.0 << -50.0 << "" << "KE_STATUTORY"
            << QList<double>{480, 300, 120, 7100, 0, 900, 7100, 600};
    }
    void breakdown()
    {
        QFETCH(double, basic);
        QFETCH(double, allowances);
        QFETCH(double, manual);
        QFETCH(QString, regime);
        QFETCH(QString, storedRegime);
        QFETCH(QList<double>, figures);
        const StatutoryPayrollBreakdown b = VaultDatabase::computeStatutoryPayroll(basic, allowances, manual, regime);
        QCOMPARE(b.regime, storedRegime);
        QCOMPARE(b.basic_salary, std::max(basic, 0.0));
        QCOMPARE(b.manual_deductions, std::max(manual, 0.0));
        QCOMPARE(b.gross_pay, std::max(basic, 0.0) + allowances);
        const QList<double> got = {b.nssf_employee, b.shif_employee, b.housing_levy_employee, b.taxable_pay,
                                   b.paye_net,      b.total_deductions, b.net_pay,            b.employer_contribution};
        for (int i = 0; i < figures.size(); ++i)
            QVERIFY2(qAbs(got.at(i) - figures.at(i)) < 0.0005,
                     qPrintable(QStringLiteral("figure %1: %2, expected %3").arg(i).arg(got.at(i), 0, 'f', 4).arg(figures.at(i))));
    }

    void keptPerPayrollRecord()
    {
        const StatutoryPayrollBreakdown first = VaultDatabase::computeStatutoryPayroll(50000, 0, 0, "");
        const StatutoryPayrollBreakdown second = VaultDatabase::computeStatutoryPayroll(60000, 0, 0, "FLAT_10");
        db().savePayrollStatutoryMeta("", "pay-1", first);
        db().savePayrollStatutoryMeta("", "pay-1", second);
        db().savePayrollStatutoryMeta("", "", first);
        StatutoryPayrollBreakdown read;
        QVERIFY(db().getPayrollStatutoryMeta("t1", "pay-1", &read));
        QCOMPARE(read.regime, QStringLiteral("FLAT_10"));
        QCOMPARE(read.gross_pay, 60000.0);
        QCOMPARE(read.paye_net, 6000.0);
        QVERIFY(db().getPayrollStatutoryMeta("t1", "pay-1", nullptr));
        StatutoryPayrollBreakdown untouched;
        untouched.regime = "as it was";
        QVERIFY(!db().getPayrollStatutoryMeta("t1", "pay-2", &untouched));
        QVERIFY(!db().getPayrollStatutoryMeta("t1", "", &untouched));
        QCOMPARE(untouched.regime, QStringLiteral("as it was"));
        QCOMPARE(json::parseObject(rawValue(t->dbPath(), "payroll_statutory_meta_t1")).size(), 0); // stored encrypted
        QVERIFY(db().getSecret("payroll_statutory_meta_t1").startsWith("{\"pay-1\":{"));

        // A stored value that is no map is left as it is.
        QVERIFY(db().setSecret("payroll_statutory_meta_t1", "[1,2]"));
        db().savePayrollStatutoryMeta("t1", "pay-3", first);
        QCOMPARE(db().getSecret("payroll_statutory_meta_t1"), QStringLiteral("[1,2]"));
        QVERIFY(!db().getPayrollStatutoryMeta("t1", "pay-1", nullptr));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStatutoryPayroll)
#include "tst_statutorypayroll.moc"
