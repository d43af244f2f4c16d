// The dairy chilling register on the real inventory page: an intake attesting its density and what
// it reckons, the density read to three decimals, and the refusals that change nothing.
#include "../AttestedIntakeChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::dtwc;

class TstDairyChilling : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void anIntakeAttestsItsCheckAndReckons_data()
    {
        dtwc::anIntakeAttestsItsCheckAndReckonsColumns();
        const QString tank = QStringLiteral(" \u00B7 Tank B \u00B7 Kinangop Morning Route");
        QTest::newRow("DYR-CLG 400 L at SG 1.030")
            << "DYR-CLG" << QStringList{"Kinangop Dairy Co-op"} << QList<int>() << QList<double>{kDtwcKeep, 1.03}
            << QStringList{"Chilled Milk Taken In \u2014 DYR-CLG-0001", "390.0 L \u00B7 Paid %1"}
            << QStringList{"Kinangop Dairy Co-op" + tank, "SG 1.030 \u2713", "KES 20,800", "390.0 L chilled"}
            << QStringList{"", "Raw Milk: 400.00 L raw", kDtwcNotMeasured, "Buy Price per Litre: 52.00"};
        QTest::newRow("DYR-CLG at the minimum density, 1,250.5 L at 60")
            << "DYR-CLG" << QStringList{"  Ol Kalou Farmers  "} << QList<int>() << QList<double>{1250.5, 1.028, 60}
            << QStringList{"Chilled Milk Taken In \u2014 DYR-CLG-0001", "1219.2 L \u00B7 Paid %1"}
            << QStringList{"Ol Kalou Farmers" + tank, "SG 1.028 \u2713", "KES 75,030", "1219.2 L chilled"}
            << QStringList{"", "Raw Milk: 1250.50 L raw", kDtwcNotMeasured, "Buy Price per Litre: 60.00"};
    }
    void anIntakeAttestsItsCheckAndReckons() { dtwc::anIntakeAttestsItsCheckAndReckonsCheck(); }

    // The density is read to the third decimal, as a lactometer is.
    void theDensityReadsToThreeDecimals()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        f.page();
        inDtwcRegister(f, QStringLiteral("DYR-CLG"), [&](QDialog* d) {
            QDoubleSpinBox* density = inputs<QDoubleSpinBox>(d).value(1);
            QVERIFY(density);
            QCOMPARE(density->text(), kDtwcNotMeasured);
            QCOMPARE(density->decimals(), 3);
            QCOMPARE(density->singleStep(), 0.001);
            QCOMPARE(density->maximum(), 1.06);
            density->setValue(1.0);
            density->stepBy(1);
            QCOMPARE(density->text(), QStringLiteral("1.001")); // its label names it: "Lactometer SG"
        });
    }

    void aRefusalChangesNothing_data()
    {
        dtwc::aRefusalChangesNothingColumns();
        QTest::newRow("DYR-CLG density not measured")
            << "DYR-CLG" << QStringList{"Kinangop Dairy Co-op"} << QList<int>() << QList<double>{kDtwcKeep, kDtwcUnset}
            << QStringList{"Not Measured", "Enter the measured Lactometer SG; nothing was saved."};
        QTest::newRow("DYR-CLG density 1.027")
            << "DYR-CLG" << QStringList{"Kinangop Dairy Co-op"} << QList<int>() << QList<double>{kDtwcKeep, 1.027}
            << QStringList{"Dairy QC Blocked", "Dairy Quality Gate Blocked: Failed alcohol acidity test or lactometer "
                                               "density 1.027 below minimum 1.028."};
        QTest::newRow("DYR-CLG no supplier")
            << "DYR-CLG" << QStringList{"   "} << QList<int>() << QList<double>{kDtwcKeep, 1.03}
            << QStringList{"Dairy QC Blocked", "Enter dairy farmer/co-op supplier, raw milk liters, and farm-gate buy rate."};
    }
    void aRefusalChangesNothing() { dtwc::aRefusalChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstDairyChilling)
#include "tst_dairychilling.moc"
