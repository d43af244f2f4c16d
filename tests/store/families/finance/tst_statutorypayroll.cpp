// Statutory payroll: the deductions of one pay under each regime (pension cap, health floor, tax
// bands and relief, flat withholding, none), inputs held at 0, and the breakdown kept per payroll
// record.
#include "FinanceChecks.h"
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/finance/StatutoryPayrollBreakdown.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <utility>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The key under which the breakdown of pay-1 is kept for tenant t1: family prefix, record id, then
// tenant. Tests use it to look at the stored entry directly.
const QString kEntryOfPay1 = QStringLiteral("payroll_statutory_meta_#rec:pay-1_t1");

// QJsonObject keeps its keys sorted, so equal breakdowns give equal text and can be compared as
// strings in one step, every field included.
QString compact(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

} // namespace

class TstStatutoryPayroll : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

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
        // Pension 6%, health 2.75% and housing 1.5% come off before tax, leaving 44,875. The tax
        // works out as 2,400 on the first 24,000, 2,083.25 on the next 8,333 and 30% of the other
        // 12,542, together 8,245.85, less 2,400 relief. The employer's share equals pension plus
        // housing levy.
        QTest::newRow("50,000, blank regime") << 50000.0 << 0.0 << 0.0 << "" << "KE_STATUTORY"
            << QList<double>{3000, 1375, 750, 44875, 5845.85, 10970.85, 39029.15, 3750};
        // 6% of the 120,000 gross would be 7,200, but the pension stops at 4,320. The 1,500 of
        // manual deductions raises the total and lowers net pay, yet leaves the taxable pay alone.
        QTest::newRow("pension capped") << 100000.0 << 20000.0 << 1500.0 << "KE_STATUTORY" << "KE_STATUTORY"
            << QList<double>{4320, 3300, 1800, 110580, 25557.35, 36477.35, 83522.65, 6120};
        // 2.75% would be 275, so the health floor of 300 applies. Tax of 895 is less than the
        // relief and ends at 0, not below. The spaces around the regime are trimmed.
        QTest::newRow("health floor, tax under relief") << 10000.0 << 0.0 << 0.0 << " KE_STATUTORY " << "KE_STATUTORY"
            << QList<double>{600, 300, 150, 8950, 0, 1050, 8950, 750};
        // Just above the health floor: 2.75% gives 412.50, which is used as it is. The tax of
        // 1,346.25 is still covered by the relief.
        QTest::newRow("15,000") << 15000.0 << 0.0 << 0.0 << "" << "KE_STATUTORY"
            << QList<double>{900, 412.5, 225, 13462.5, 0, 1537.5, 13462.5, 1125};
        // The flat rate is taken on the whole gross pay, with no pension, health or housing
        // deduction and no relief.
        QTest::newRow("flat 10") << 50000.0 << 0.0 << 0.0 << "FLAT_10" << "FLAT_10"
            << QList<double>{0, 0, 0, 50000, 5000, 5000, 45000, 0};
        QTest::newRow("none") << 50000.0 << 0.0 << 1000.0 << "NONE" << "NONE"
            << QList<double>{0, 0, 0, 50000, 0, 1000, 49000, 0};
        // The total still records the 100 of manual deductions, but net pay stops at 0 and does
        // not become -100.
        QTest::newRow("gross 0") << 0.0 << 0.0 << 100.0 << "FLAT_10" << "FLAT_10"
            << QList<double>{0, 0, 0, 0, 0, 100, 0, 0};
        // The regime is matched by exact case. Unrecognised text is worked out by the statutory
        // rules, while the breakdown keeps the text it was given.
        QTest::newRow("lower-case flat_10 is statutory") << 50000.0 << 0.0 << 0.0 << "flat_10" << "flat_10"
            << QList<double>{3000, 1375, 750, 44875, 5845.85, 10970.85, 39029.15, 3750};
        // The negative salary counts as 0 and does not eat into the allowances, so gross pay is
        // 8,000. Health is raised from 220 to 300, and the negative manual deduction also counts
        // as 0, so it cannot add to net pay.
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
        const StatutoryPayrollBreakdown b = VaultCore::computeStatutoryPayroll(basic, allowances, manual, regime);
        QCOMPARE(b.regime, storedRegime);
        QCOMPARE(b.basic_salary, std::max(basic, 0.0));
        QCOMPARE(b.manual_deductions, std::max(manual, 0.0));
        QCOMPARE(b.gross_pay, std::max(basic, 0.0) + allowances);
        // The order must match that of the figures column in the data rows, since the two lists
        // are compared by position.
        const QList<double> got = {b.nssf_employee, b.shif_employee, b.housing_levy_employee, b.taxable_pay,
                                   b.paye_net,      b.total_deductions, b.net_pay,            b.employer_contribution};
        // Compared with a tolerance, because the percentages do not come out exact in binary. The
        // message gives the position of the figure that differs.
        for (int i = 0; i < figures.size(); ++i)
            QVERIFY2(qAbs(got.at(i) - figures.at(i)) < 0.0005,
                     qPrintable(QStringLiteral("figure %1: %2, expected %3").arg(i).arg(got.at(i), 0, 'f', 4).arg(figures.at(i))));
    }

    void keptPerPayrollRecord()
    {
        const StatutoryPayrollBreakdown first = VaultCore::computeStatutoryPayroll(50000, 0, 0, "");
        const StatutoryPayrollBreakdown second = VaultCore::computeStatutoryPayroll(60000, 0, 0, "FLAT_10");
        db().savePayrollStatutoryMeta("", "pay-1", first);
        // Saving again under the same id replaces the earlier breakdown, so the reads below must
        // find the flat regime and its 6,000 tax on 60,000.
        db().savePayrollStatutoryMeta("", "pay-1", second);
        db().savePayrollStatutoryMeta("", "", first);
        StatutoryPayrollBreakdown read;
        QVERIFY(db().getPayrollStatutoryMeta("t1", "pay-1", &read));
        QCOMPARE(read.regime, QStringLiteral("FLAT_10"));
        QCOMPARE(read.gross_pay, 60000.0);
        QCOMPARE(read.paye_net, 6000.0);
        // With a null target the call only answers whether a breakdown can be read.
        QVERIFY(db().getPayrollStatutoryMeta("t1", "pay-1", nullptr));
        // Carries a marker text, to show that a lookup which finds nothing leaves the caller's
        // object alone. An empty id is treated as not found.
        StatutoryPayrollBreakdown untouched;
        untouched.regime = "as it was";
        QVERIFY(!db().getPayrollStatutoryMeta("t1", "pay-2", &untouched));
        QVERIFY(!db().getPayrollStatutoryMeta("t1", "", &untouched));
        QCOMPARE(untouched.regime, QStringLiteral("as it was"));
        // Each pay's breakdown under a key of its own, stored encrypted.
        QVERIFY(rawValue(t->dbPath(), kEntryOfPay1).size() > 0);
        // The raw entry does not parse as JSON, while the same key read through the store does, so
        // the breakdown is not lying in the file as plain text.
        QCOMPARE(json::parseObject(rawValue(t->dbPath(), kEntryOfPay1)).size(), 0);
        QCOMPARE(json::parseObject(db().getSecret(kEntryOfPay1)).value("regime").toString(), QStringLiteral("FLAT_10"));
        QVERIFY(db().getSecret("payroll_statutory_meta_t1").isEmpty());

        // A stored value that is no map is left as it is.
        QVERIFY(db().setSecret("payroll_statutory_meta_t1", "[1,2]"));
        QVERIFY(!db().savePayrollStatutoryMeta("t1", "pay-3", first));
        QCOMPARE(db().getSecret("payroll_statutory_meta_t1"), QStringLiteral("[1,2]"));
        QVERIFY(!db().getPayrollStatutoryMeta("t1", "pay-1", nullptr));
    }

    // A store of an earlier version holds the tenant's breakdowns as one map. It reads the same;
    // the first save moves every breakdown to its own key and drops the map, in one transaction,
    // with one notice; a save that fails leaves the map and everything else as they were.
    void aStoreOfOneMapMovesOnItsFirstSave_data()
    {
        // Each row stops a different write of the move. pay-2 is the second entry of the map, so a
        // move in key order has already written pay-1 when the fault strikes, and that write has
        // to be undone too.
        QTest::addColumn<QString>("failing"); // the key whose write fails, or none
        QTest::newRow("moved") << QString();
        QTest::newRow("a moved breakdown fails") << QStringLiteral("payroll_statutory_meta_#rec:pay-2_t1");
        QTest::newRow("the new breakdown fails") << QStringLiteral("payroll_statutory_meta_#rec:pay-3_t1");
        QTest::newRow("dropping the map fails") << QStringLiteral("payroll_statutory_meta_t1");
    }
    void aStoreOfOneMapMovesOnItsFirstSave()
    {
        QFETCH(QString, failing);
        const StatutoryPayrollBreakdown a = VaultCore::computeStatutoryPayroll(50000, 0, 0, "KE_STATUTORY");
        const StatutoryPayrollBreakdown b = VaultCore::computeStatutoryPayroll(60000, 0, 500, "FLAT_10");
        // As the earlier version wrote it: one compact map, ids in key order.
        const QString oldMap = QStringLiteral("{\"pay-1\":%1,\"pay-2\":%2}")
                                   .arg(compact(statutoryBreakdownToJson(a)), compact(statutoryBreakdownToJson(b)));
        QVERIFY(db().setSecret("payroll_statutory_meta_t1", oldMap));
        // Closes and opens the store so that it meets the map as stored in the file, not as
        // something it has just written.
        QVERIFY(t->reopen());
        StatutoryPayrollBreakdown read;
        QVERIFY(db().getPayrollStatutoryMeta("t1", "pay-2", &read));
        QCOMPARE(compact(statutoryBreakdownToJson(read)), compact(statutoryBreakdownToJson(b)));

        if (!failing.isEmpty()) {
            RawSqlite raw(t->dbPath());
            // One trigger for each kind of write, so the fault strikes however the store changes
            // or removes the key. A delete trigger has only the OLD row to look at, the other two
            // use NEW.
            for (const char* when : {"INSERT", "UPDATE", "DELETE"})
                QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER fault_%1 BEFORE %1 ON secure_kv WHEN %2.k = '%3' "
                                                "BEGIN SELECT RAISE(ABORT, 'fault'); END;")
                                     .arg(QLatin1String(when), QLatin1String(qstrcmp(when, "DELETE") ? "NEW" : "OLD"),
                                          failing)));
        }
        // Taken after the map and the triggers are in place, so that the keys and the notices
        // counted below reflect the save alone.
        const QStringList keysBefore = db().keyValueKeys();
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        const StatutoryPayrollBreakdown c = VaultCore::computeStatutoryPayroll(70000, 0, 0, "NONE");
        QCOMPARE(db().savePayrollStatutoryMeta("t1", "pay-3", c), failing.isEmpty());
        // Three breakdowns are written and the map is dropped, yet listeners hear of it once. A
        // failed save sends no notice, as nothing has changed for them to reload.
        QCOMPARE(changed.count(), failing.isEmpty() ? 1 : 0);
        if (!failing.isEmpty()) {
            // An entry left over from a half-finished move would appear as an extra key, and the
            // map must still hold the same text.
            QCOMPARE(db().keyValueKeys(), keysBefore);
            QCOMPARE(db().getSecret("payroll_statutory_meta_t1"), oldMap);
            QVERIFY(!db().getPayrollStatutoryMeta("t1", "pay-3", nullptr));
        } else {
            QVERIFY(db().getSecret("payroll_statutory_meta_t1").isEmpty());
            for (const char* id : {"pay-1", "pay-2", "pay-3"})
                QVERIFY2(!db().getSecret(QStringLiteral("payroll_statutory_meta_#rec:%1_t1").arg(id)).isEmpty(), id);
        }
        QVERIFY(t->reopen()); // read from the file, not from what the store kept
        // The two older breakdowns must read the same in every row, from their own entries after a
        // move and from the map after a failure. Only the new pay-3 depends on the outcome.
        for (const auto& [id, expected] : {std::pair{"pay-1", a}, std::pair{"pay-2", b}}) {
            QVERIFY2(db().getPayrollStatutoryMeta("t1", id, &read), id);
            QCOMPARE(compact(statutoryBreakdownToJson(read)), compact(statutoryBreakdownToJson(expected)));
        }
        QCOMPARE(db().getPayrollStatutoryMeta("t1", "pay-3", &read), failing.isEmpty());
    }

    // A map put back by a restore stands over the breakdowns kept one a key, and the next save
    // moves it over them.
    void aRestoredMapStandsOverKeptBreakdowns()
    {
        const StatutoryPayrollBreakdown kept = VaultCore::computeStatutoryPayroll(50000, 0, 0, "KE_STATUTORY");
        const StatutoryPayrollBreakdown restored = VaultCore::computeStatutoryPayroll(40000, 0, 0, "FLAT_10");
        // Both ids first get entries of their own. The restored map then names pay-1 with
        // different figures and leaves pay-2 out, so one entry must be overridden and the other
        // must vanish.
        QVERIFY(db().savePayrollStatutoryMeta("t1", "pay-1", kept));
        QVERIFY(db().savePayrollStatutoryMeta("t1", "pay-2", kept));
        QVERIFY(db().restoreFamilyStoreText("payroll_statutory_meta_", "t1",
                                            QStringLiteral("{\"pay-1\":%1}").arg(compact(statutoryBreakdownToJson(restored)))));
        StatutoryPayrollBreakdown read;
        QVERIFY(db().getPayrollStatutoryMeta("t1", "pay-1", &read));
        QCOMPARE(read.regime, QStringLiteral("FLAT_10"));
        QVERIFY(!db().getPayrollStatutoryMeta("t1", "pay-2", nullptr)); // the restore replaced them whole
        // This save moves the restored map into single entries. pay-1 must still read as FLAT_10
        // afterwards, since the older statutory entry under the same key has to be overwritten,
        // not kept.
        QVERIFY(db().savePayrollStatutoryMeta("t1", "pay-3", kept));
        QVERIFY(db().getPayrollStatutoryMeta("t1", "pay-1", &read));
        QCOMPARE(read.regime, QStringLiteral("FLAT_10"));
        // pay-2 does not come back once the map is gone, so its old entry was removed and not just
        // hidden. keys() returns the ids sorted, which makes the comparison independent of the
        // order of saving.
        QCOMPARE(json::parseObject(db().familyStoreText("payroll_statutory_meta_", "t1")).keys(),
                 (QStringList{"pay-1", "pay-3"}));
    }

    // One breakdown that cannot be read is refused and kept byte for byte; the others still read.
    void anUnreadableBreakdownIsKept_data()
    {
        QTest::addColumn<QString>("damage");
        // The first text breaks off after the colon and does not parse. The second is valid JSON
        // but a list, so a check for parse errors alone would let it through.
        QTest::newRow("no JSON") << R"({"regime":)";
        QTest::newRow("not an object") << R"([1,2])";
    }
    void anUnreadableBreakdownIsKept()
    {
        QFETCH(QString, damage);
        const StatutoryPayrollBreakdown b = VaultCore::computeStatutoryPayroll(50000, 0, 0, "KE_STATUTORY");
        QVERIFY(db().savePayrollStatutoryMeta("t1", "pay-1", b));
        QVERIFY(db().savePayrollStatutoryMeta("t1", "pay-2", b));
        // Written through the store, so the entry can still be decrypted and only its content is
        // damaged.
        QVERIFY(db().setSecret(kEntryOfPay1, damage));
        const QString rawBefore = rawValue(t->dbPath(), kEntryOfPay1);
        QVERIFY(!db().getPayrollStatutoryMeta("t1", "pay-1", nullptr));
        // Even a good breakdown for the same id is refused, because saving it would destroy the
        // unreadable one. The raw entry is compared as well, so rewriting the same damaged text
        // would not go unnoticed if its stored form changed.
        QVERIFY(!db().savePayrollStatutoryMeta("t1", "pay-1", b));
        QCOMPARE(rawValue(t->dbPath(), kEntryOfPay1), rawBefore);
        QCOMPARE(db().getSecret(kEntryOfPay1), damage);
        // The damage stays with pay-1: pay-2 can still be read, and a new id can still be saved
        // beside it.
        QVERIFY(db().getPayrollStatutoryMeta("t1", "pay-2", nullptr));
        QVERIFY(db().savePayrollStatutoryMeta("t1", "pay-3", b));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstStatutoryPayroll)
#include "tst_statutorypayroll.moc"
