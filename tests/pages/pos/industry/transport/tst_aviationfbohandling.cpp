// The sale screen's desk "Private Aviation FBO Jet-A1 Fuel Uplift, Hangar Parking & CAA Handling
// (AVI-FBO)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../MeteredTripDeskCases.h.
#include "../MeteredTripDeskCases.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::metered_trip_cases {

class TstAviationFboHandling : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRegisterReckonsFromTheStoredRecord_data()
    {
        metered_trip_cases::theRegisterReckonsFromTheStoredRecord_columns();
        QTest::newRow("fbo, the defaults")
            << "AVI-FBO" << EabSeed{[](VaultDatabase& db, const QString& t) { eabHandle(db, t, 1200, 2); }}
            << QStringList{"1200L + 2n", "KES 308,000", "\u2713 <doc>"};
        QTest::newRow("fbo, litres rounded, no hangar")
            << "AVI-FBO" << EabSeed{[](VaultDatabase& db, const QString& t) { eabHandle(db, t, 850.6, 0); }}
            << QStringList{"851L + 0n", "KES 195,867", "\u2713 <doc>"};
        QTest::newRow("fbo, negative litres")
            << "AVI-FBO" << EabSeed{[](VaultDatabase& db, const QString& t) { eabHandle(db, t, -100, 2); }}
            << QStringList{"-100L + 2n", "KES 74,000", "\u2713 <doc>"};
    }
    void theRegisterReckonsFromTheStoredRecord() { metered_trip_cases::theRegisterReckonsFromTheStoredRecord(); }

    void theFormsWorkedValuesAreStored_data()
    {
        metered_trip_cases::theFormsWorkedValuesAreStored_columns();
        QTest::newRow("fbo, the defaults with a flight plan typed")
            << "AVI-FBO" << QStringList{"5Y-SAF \u00B7 Safarilink ", " KCAA-FP-2026-0093 "} << "" << QList<double>{} << ""
            << QStringList{"Aircraft Cleared \u2014 AVI-FBO-0001", "Receipt <doc>"}
            << "5Y-SAF \u00B7 Safarilink \u00B7 KCAA-FP-2026-0093"
            << QStringList{"1200L + 2n", "KES 308,000", "\u2713 <doc>"} << "Bank Transfer" << 308000.0
            << QStringList{"fuel_water_test_passed=true", "caa_flight_plan_clearance_ref=KCAA-FP-2026-0093",
                           "jet_a1_liters_uplifted=1200", "hangar_parking_nights=2"};
        QTest::newRow("fbo, no fuel, one night")
            << "AVI-FBO" << QStringList{"5H-TZA", "TCAA-FP-7"} << "" << QList<double>{0, 1} << ""
            << QStringList{"Aircraft Cleared \u2014 AVI-FBO-0001", "Receipt <doc>"} << "5H-TZA \u00B7 TCAA-FP-7"
            << QStringList{"0L + 1n", "KES 52,000", "\u2713 <doc>"} << "Bank Transfer" << 52000.0
            << QStringList{"fuel_water_test_passed=true", "jet_a1_liters_uplifted=0"};
    }
    void theFormsWorkedValuesAreStored() { metered_trip_cases::theFormsWorkedValuesAreStored(); }

    void aRefusalChangesNothing_data()
    {
        metered_trip_cases::aRefusalChangesNothing_columns();
        QTest::newRow("fbo, the flight plan left empty")
            << "AVI-FBO" << QStringList{"5Y-SAF"} << QList<double>{}
            << QStringList{"FBO Safety Blocked",
                           "Aviation FBO Safety Gate Blocked: Jet-A1 water-detection test pass and valid KCAA/CAA "
                           "flight-plan clearance reference are mandatory."};
        QTest::newRow("fbo, only blanks for a flight plan")
            << "AVI-FBO" << QStringList{"5Y-SAF", "   "} << QList<double>{}
            << QStringList{"FBO Safety Blocked",
                           "Aviation FBO Safety Gate Blocked: Jet-A1 water-detection test pass and valid KCAA/CAA "
                           "flight-plan clearance reference are mandatory."};
        QTest::newRow("fbo, no aircraft")
            << "AVI-FBO" << QStringList{" ", "KCAA-FP-1"} << QList<double>{0, 0}
            << QStringList{"FBO Safety Blocked", "Enter aircraft tail/operator and valid Jet-A1/hangar/handling tariff."};
    }
    void aRefusalChangesNothing() { metered_trip_cases::aRefusalChangesNothing(); }

    void aSecondPressIsRefused_data()
    {
        metered_trip_cases::aSecondPressIsRefused_columns();
        QTest::newRow("fbo") << "AVI-FBO" << QStringList{"5Y-SAF", "KCAA-FP-9"}
                             << QStringList{"FBO Safety Blocked",
                                            "Enter aircraft tail/operator and valid Jet-A1/hangar/handling tariff."};
    }
    void aSecondPressIsRefused() { metered_trip_cases::aSecondPressIsRefused(); }
};

} // namespace zuvenika::test::metered_trip_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::metered_trip_cases::TstAviationFboHandling)
#include "tst_aviationfbohandling.moc"
