// The sale screen's desk "Aircraft AMO/MRO C-Check Hangar & KCAA LAE CRS Release Gate (AIR-MRO)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../ReadingGateDeskCases.h.
#include "TestRegistry.h"
#include "../ReadingGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::reading_gate_cases {

class TstAircraftMroCcheck : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensWithItsEvidenceUnset_data()
    {
        reading_gate_cases::eachDeskOpensWithItsEvidenceUnset_columns();
        QTest::newRow("hangar") << "AIR-MRO" << "Airline / Regional Charter Operator" << "420 hrs"
                                << QList<double>{10, 10000}
                                << QStringList{"Dual Inspection & KCAA LAE CRS Signed",
                                               "Open Snag / Unsigned CRS (Blocked)"}
                                << QList<double>{} << "  Release CRS && Settle";
    }
    void eachDeskOpensWithItsEvidenceUnset() { reading_gate_cases::eachDeskOpensWithItsEvidenceUnset(); }

    void eachDeskBillsItsWorkedAmount_data()
    {
        reading_gate_cases::eachDeskBillsItsWorkedAmount_columns();
        QTest::newRow("hangar, 420 hours")
            << "AIR-MRO" << -1.0 << 0.0
            << "5Y-XXX Dash-8 Q400 \u00B7 4,000-Hour C-Check + Avionics RVSM + Landing-Gear NDT"
            << "KCAA-LAE-CRS-2026-884 \u2713" << "KES 4,500,000" << "Bank Transfer" << "true";
    }
    void eachDeskBillsItsWorkedAmount() { reading_gate_cases::eachDeskBillsItsWorkedAmount(); }

    void aRefusalChangesNothing_data()
    {
        reading_gate_cases::aRefusalChangesNothing_columns();
        reading_gate_cases::aRefusalChangesNothing_rowsOf1(5);
    }
    void aRefusalChangesNothing() { reading_gate_cases::aRefusalChangesNothing(); }

    void theRegisterMarksTheStoredRecord_data()
    {
        reading_gate_cases::theRegisterMarksTheStoredRecord_columns();
        QTest::newRow("hangar, signed without a reference or receipt")
            << "AIR-MRO"
            << R"({"id":"a1","mro_work_order_number":"AIR-MRO-0007","airline_or_charter_operator":"Jambojet",
                  "licensed_man_hours":0,"kcaa_lae_crs_release_signed":true,"currency":"KES"})"
            << QStringList{"(not verified)", "KES 519,500", "\u2014"};
    }
    void theRegisterMarksTheStoredRecord() { reading_gate_cases::theRegisterMarksTheStoredRecord(); }
};

} // namespace zuvenika::test::reading_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::reading_gate_cases::TstAircraftMroCcheck)
#include "tst_aircraftmroccheck.moc"
