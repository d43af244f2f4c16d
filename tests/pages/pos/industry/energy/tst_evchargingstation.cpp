// The sale screen's desk "EV Charging Station Fast-DC kWh Metering & Idle Overstay Penalty Desk
// (EVS-CHG)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../MeteredTripDeskCases.h.
#include "../MeteredTripDeskCases.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::metered_trip_cases {

class TstEvChargingStation : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRegisterReckonsFromTheStoredRecord_data()
    {
        metered_trip_cases::theRegisterReckonsFromTheStoredRecord_columns();
        QTest::newRow("ev, the defaults")
            << "EVS-CHG" << EabSeed{[](VaultDatabase& db, const QString& t) { eabCharge(db, t, 48, 20); }}
            << QStringList{"48.0 kWh + 10m idle", "KES 2,410", "\u2713 <doc>"};
        QTest::newRow("ev, inside the grace period")
            << "EVS-CHG" << EabSeed{[](VaultDatabase& db, const QString& t) { eabCharge(db, t, 48, 5); }}
            << QStringList{"48.0 kWh + 0m idle", "KES 2,160", "\u2713 <doc>"};
        QTest::newRow("ev, no grace at all")
            << "EVS-CHG" << EabSeed{[](VaultDatabase& db, const QString& t) { eabCharge(db, t, 12.4, 20, 0); }}
            << QStringList{"12.4 kWh + 20m idle", "KES 1,058", "\u2713 <doc>"};
        QTest::newRow("ev, a negative energy")
            << "EVS-CHG" << EabSeed{[](VaultDatabase& db, const QString& t) { eabCharge(db, t, -5, 40); }}
            << QStringList{"-5.0 kWh + 30m idle", "KES 750", "\u2713 <doc>"};
    }
    void theRegisterReckonsFromTheStoredRecord() { metered_trip_cases::theRegisterReckonsFromTheStoredRecord(); }

    void theFormsWorkedValuesAreStored_data()
    {
        metered_trip_cases::theFormsWorkedValuesAreStored_columns();
        QTest::newRow("ev, the defaults")
            << "EVS-CHG" << QStringList{" RFID-77A1 \u00B7 KDA 404E  "} << "" << QList<double>{} << ""
            << QStringList{"EV Session Settled \u2014 EVS-CHG-0001", "Receipt <doc>"}
            << "RFID-77A1 \u00B7 KDA 404E \u00B7 Bay 02 \u00B7 CCS2 120kW Fast-DC"
            << QStringList{"48.0 kWh + 10m idle", "KES 2,410", "\u2713 <doc>"} << "M-Pesa" << 2410.0
            << QStringList{"kwh_energy_delivered=48", "idle_overstay_minutes=20", "tariff_per_kwh=45",
                           "idle_grace_minutes=10", "idle_penalty_per_minute=25"};
        QTest::newRow("ev, 5 idle minutes, bay typed")
            << "EVS-CHG" << QStringList{"Fleet 12", " Bay 05 \u00B7 CHAdeMO "} << "" << QList<double>{30.4, 5} << ""
            << QStringList{"EV Session Settled \u2014 EVS-CHG-0001", "Receipt <doc>"}
            << "Fleet 12 \u00B7 Bay 05 \u00B7 CHAdeMO" << QStringList{"30.4 kWh + 0m idle", "KES 1,368", "\u2713 <doc>"}
            << "M-Pesa" << 1368.0 << QStringList{"kwh_energy_delivered=30.4", "idle_overstay_minutes=5"};
    }
    void theFormsWorkedValuesAreStored() { metered_trip_cases::theFormsWorkedValuesAreStored(); }

    void aRefusalChangesNothing_data()
    {
        metered_trip_cases::aRefusalChangesNothing_columns();
        QTest::newRow("ev, no tag")
            << "EVS-CHG" << QStringList{"  "} << QList<double>{}
            << QStringList{"EV Session Blocked", "Enter driver/fleet RFID tag and valid EV kWh session energy."};
    }
    void aRefusalChangesNothing() { metered_trip_cases::aRefusalChangesNothing(); }

    void aSecondPressIsRefused_data()
    {
        metered_trip_cases::aSecondPressIsRefused_columns();
        QTest::newRow("ev") << "EVS-CHG" << QStringList{"RFID-1"}
                            << QStringList{"EV Session Blocked",
                                           "Enter driver/fleet RFID tag and valid EV kWh session energy."};
    }
    void aSecondPressIsRefused() { metered_trip_cases::aSecondPressIsRefused(); }
};

} // namespace zuvenika::test::metered_trip_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::metered_trip_cases::TstEvChargingStation)
#include "tst_evchargingstation.moc"
