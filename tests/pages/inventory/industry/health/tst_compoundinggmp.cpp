// The compounding register on the real inventory page: a batch attesting its pharmacist's sign-off
// and what it reckons, the sign-off starting empty, and the refusals that change nothing.
#include "../AttestedIntakeChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::dtwc;

class TstCompoundingGmp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void anIntakeAttestsItsCheckAndReckons_data()
    {
        dtwc::anIntakeAttestsItsCheckAndReckonsColumns();
        const QString serum = QStringLiteral("Vitamin C + Niacinamide Serum \u00B7 30ml");
        QTest::newRow("PHR-GMP 6,000 ml less 300 at 30 ml")
            << "PHR-GMP" << QStringList{QString(), "Pharm. A. Otieno (PPB 5521)"} << QList<int>() << QList<double>()
            << QStringList{"GMP Batch Released \u2014 PHR-GMP-0001", "190 units stocked"}
            << QStringList{serum, "5700 ml", "Pharm. A. Otieno (PPB 5521) \u2713", "190 bottles"}
            << QStringList{serum, "Pharm. A. Otieno (PPB 5521)", "Bulk Volume: 6000.00 ml bulk",
                           "Fill per Unit: 30.00 ml/unit"};
        QTest::newRow("PHR-GMP a part bottle is not stocked")
            << "PHR-GMP" << QStringList{QString(), "  QA J. Kamau  "} << QList<int>() << QList<double>{359, 29.5}
            << QStringList{"GMP Batch Released \u2014 PHR-GMP-0001", "2 units stocked"}
            << QStringList{serum, "59 ml", "QA J. Kamau \u2713", "2 bottles"}
            << QStringList{serum, "  QA J. Kamau  ", "Bulk Volume: 359.00 ml bulk", "Fill per Unit: 29.50 ml/unit"};
    }
    void anIntakeAttestsItsCheckAndReckons() { dtwc::anIntakeAttestsItsCheckAndReckonsCheck(); }

    // The pharmacist's sign-off is typed for each batch: it opens empty, a sample name only as its hint.
    void theSignOffStartsEmpty()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inDtwcRegister(f, QStringLiteral("PHR-GMP"), [&](QDialog* d) {
            const QList<QLineEdit*> edits = inputs<QLineEdit>(d);
            QCOMPARE(edits.size(), 2);
            QCOMPARE(edits[0]->text(), QStringLiteral("Vitamin C + Niacinamide Serum \u00B7 30ml"));
            QCOMPARE(edits[1]->text(), QString());
            QVERIFY(!edits[1]->placeholderText().isEmpty());
        });
    }

    void aRefusalChangesNothing_data()
    {
        dtwc::aRefusalChangesNothingColumns();
        const QString gmpGate = QStringLiteral("GMP Stability Gate Blocked: Passed stability test and licensed "
                                               "Pharmacist/QA sign-off are mandatory before releasing compounded units.");
        QTest::newRow("PHR-GMP pharmacist left empty")
            << "PHR-GMP" << QStringList() << QList<int>() << QList<double>() << QStringList{"GMP QA Blocked", gmpGate};
        QTest::newRow("PHR-GMP pharmacist of blanks")
            << "PHR-GMP" << QStringList{QString(), "   "} << QList<int>() << QList<double>()
            << QStringList{"GMP QA Blocked", gmpGate};
        QTest::newRow("PHR-GMP loss takes the whole bulk")
            << "PHR-GMP" << QStringList{QString(), "Pharm. A. Otieno"} << QList<int>() << QList<double>{300, kDtwcKeep}
            << QStringList{"GMP QA Blocked", "Enter formula name/strength and valid compounded bulk ml yielding >= 1 unit."};
    }
    void aRefusalChangesNothing() { dtwc::aRefusalChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstCompoundingGmp)
#include "tst_compoundinggmp.moc"
