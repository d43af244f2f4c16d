// The bottled water micro-plant register on the real inventory page: a batch attesting its TDS
// reading and what it reckons, and the refusals that change nothing.
#include "../AttestedIntakeChecks.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;
using namespace zuvenika::test::dtwc;

class TstBottledWater : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void anIntakeAttestsItsCheckAndReckons_data()
    {
        dtwc::anIntakeAttestsItsCheckAndReckonsColumns();
        const QString brand = QStringLiteral("House Brand Still \u00B7 500ml x 24 Case");
        QTest::newRow("BTL-WTR 2,500 preforms less 100 at 110 ppm")
            << "BTL-WTR" << QStringList() << QList<int>() << QList<double>{110}
            << QStringList{"Water Batch Stocked \u2014 BTL-WTR-0001", "100 cases added"}
            << QStringList{brand, "4.0% loss", "110 ppm \u2713", "100 cases"}
            << QStringList{brand, "Preforms: 2500 preforms", "Rejects: 100 rej", kDtwcNotMeasured};
        QTest::newRow("BTL-WTR at the limit, 2,423 good bottles")
            << "BTL-WTR" << QStringList{"Spring Fresh \u00B7 1L x 12"} << QList<int>{2500, 77} << QList<double>{250}
            << QStringList{"Water Batch Stocked \u2014 BTL-WTR-0001", "100 cases added"}
            << QStringList{"Spring Fresh \u00B7 1L x 12", "3.1% loss", "250 ppm \u2713", "100 cases"}
            << QStringList{"Spring Fresh \u00B7 1L x 12", "Preforms: 2500 preforms", "Rejects: 77 rej",
                           kDtwcNotMeasured};
    }
    void anIntakeAttestsItsCheckAndReckons() { dtwc::anIntakeAttestsItsCheckAndReckonsCheck(); }

    void aRefusalChangesNothing_data()
    {
        dtwc::aRefusalChangesNothingColumns();
        QTest::newRow("BTL-WTR TDS not measured")
            << "BTL-WTR" << QStringList() << QList<int>() << QList<double>{kDtwcUnset}
            << QStringList{"Not Measured", "Enter the measured TDS Reading; nothing was saved."};
        QTest::newRow("BTL-WTR TDS 251 ppm")
            << "BTL-WTR" << QStringList() << QList<int>() << QList<double>{251}
            << QStringList{"Water Lab QC Blocked", "Water Lab QC Blocked: Batch failed ozone microbiological check or "
                                                   "TDS reading 251 ppm exceeds safe KEBS limit 250 ppm."};
        QTest::newRow("BTL-WTR fewer good bottles than a case")
            << "BTL-WTR" << QStringList() << QList<int>{24, 1} << QList<double>{110}
            << QStringList{"Water Lab QC Blocked",
                           "Enter water brand/pack size and valid PET preform blow count yielding >= 1 case."};
    }
    void aRefusalChangesNothing() { dtwc::aRefusalChangesNothingCheck(); }
};

ZUVENIKA_TEST_MAIN(TstBottledWater)
#include "tst_bottledwater.moc"
