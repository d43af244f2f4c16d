// The sale screen's desk "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../MeasuredGateDeskCases.h.
#include "TestRegistry.h"
#include "../MeasuredGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::measured_gate_cases {

// The slots only forward to measured_gate_cases, so a change to the steps belongs in the shared
// header and a change to this desk's figures belongs here.
class TstVsatSatelliteLink : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsEvidenceUnset_data()
    {
        measured_gate_cases::theRowOpensWithItsEvidenceUnset_columns();
        QTest::newRow("SAT-LNK") << "SAT-LNK" << "Enterprise / Mine Site Satellite Client" << QStringList()
                                 << QStringList{"1", "100", "0", "2 terms"};
    }
    void theRowOpensWithItsEvidenceUnset() { measured_gate_cases::theRowOpensWithItsEvidenceUnset(); }

    void eachReadingIsEnteredByTheClerk_data()
    {
        measured_gate_cases::eachReadingIsEnteredByTheClerk_columns();
        // The reading is expected with two decimals here, while the billed and bound rows below
        // expect one decimal and a tick.
        QTest::newRow("SAT-LNK RF margin") << "SAT-LNK" << QStringList{"0.5", "25", "0.5", "8.40 dB"};
    }
    void eachReadingIsEnteredByTheClerk() { measured_gate_cases::eachReadingIsEnteredByTheClerk(); }

    void theWorkedExamplesBill_data()
    {
        measured_gate_cases::theWorkedExamplesBill_columns();
        QTest::newRow("SAT-LNK") << "SAT-LNK" << -1.0 << "8.4 dB \u2713" << "540,000" << 2.0 << "";
    }
    void theWorkedExamplesBill() { measured_gate_cases::theWorkedExamplesBill(); }

    void readingsAtTheirBounds_data()
    {
        measured_gate_cases::readingsAtTheirBounds_columns();
        // The bound itself passes, as the gate asks for at least 6 dB. The next row lies a
        // hundredth under it: 5.99 would also read 6.0 at one decimal, so the gate has to compare
        // the reading before it is rounded for display.
        QTest::newRow("SAT-LNK 6.00 dB") << "SAT-LNK" << 6.0 << "6.0 dB \u2713";
        QTest::newRow("SAT-LNK 5.99 dB") << "SAT-LNK" << 5.99 << "";
    }
    void readingsAtTheirBounds() { measured_gate_cases::readingsAtTheirBounds(); }

    void aRefusalChangesNothing_data()
    {
        measured_gate_cases::aRefusalChangesNothing_columns();
        measured_gate_cases::aRefusalChangesNothing_rowsOf1("SAT-LNK");
    }
    void aRefusalChangesNothing() { measured_gate_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::measured_gate_cases

// The .moc include below must stay after the class: a Q_OBJECT class defined in a .cpp gets its
// meta-object code there, and Qt Test finds the slots through it.
ZUVENIKA_TEST_MAIN(zuvenika::test::measured_gate_cases::TstVsatSatelliteLink)
#include "tst_vsatsatellitelink.moc"
