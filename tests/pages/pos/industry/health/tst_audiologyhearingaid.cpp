// The sale screen's desk "Audiology, Hearing-Aid Fitting & Pure-Tone Audiogram Gate (AUD-HRG)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../MeasuredGateDeskCases.h.
#include "TestRegistry.h"
#include "../MeasuredGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::measured_gate_cases {

class TstAudiologyHearingAid : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsEvidenceUnset_data()
    {
        measured_gate_cases::theRowOpensWithItsEvidenceUnset_columns();
        QTest::newRow("AUD-HRG") << "AUD-HRG" << "Patient / ENT Audiology Client"
                                 << QStringList{"Pure-Tone Audiogram OK \u2713", "Uncalibrated (Block)"}
                                 << QStringList{"1", "20", "0", "2 aids"};
    }
    void theRowOpensWithItsEvidenceUnset() { measured_gate_cases::theRowOpensWithItsEvidenceUnset(); }

    void theWorkedExamplesBill_data()
    {
        measured_gate_cases::theWorkedExamplesBill_columns();
        QTest::newRow("AUD-HRG") << "AUD-HRG" << -1.0 << "KMPDC-AUD-CLIN-2026-418 \u2713" << "265,000" << 2.0 << "";
    }
    void theWorkedExamplesBill() { measured_gate_cases::theWorkedExamplesBill(); }

    void aRefusalChangesNothing_data()
    {
        measured_gate_cases::aRefusalChangesNothing_columns();
        measured_gate_cases::aRefusalChangesNothing_rowsOf1("AUD-HRG");
    }
    void aRefusalChangesNothing() { measured_gate_cases::aRefusalChangesNothing(); }
};

} // namespace zuvenika::test::measured_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::measured_gate_cases::TstAudiologyHearingAid)
#include "tst_audiologyhearingaid.moc"
