// The sale screen's desk "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35
// dB/km) (FBR-OSP)" on the real page and store; the steps its cases share with the desks tested
// beside it are in ../MeasuredGateDeskCases.h.
#include "TestRegistry.h"
#include "../MeasuredGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::measured_gate_cases {

class TstFiberOpticOsp : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsEvidenceUnset_data()
    {
        measured_gate_cases::theRowOpensWithItsEvidenceUnset_columns();
        QTest::newRow("FBR-OSP") << "FBR-OSP" << "Telco / ISP Carrier Client" << QStringList()
                                 << QStringList{"10", "100000", "0", "2400 m"};
    }
    void theRowOpensWithItsEvidenceUnset() { measured_gate_cases::theRowOpensWithItsEvidenceUnset(); }

    void eachReadingIsEnteredByTheClerk_data()
    {
        measured_gate_cases::eachReadingIsEnteredByTheClerk_columns();
        QTest::newRow("FBR-OSP OTDR loss") << "FBR-OSP" << QStringList{"0.05", "3", "0.05", "0.22 dB/km"};
    }
    void eachReadingIsEnteredByTheClerk() { measured_gate_cases::eachReadingIsEnteredByTheClerk(); }

    void theWorkedExamplesBill_data()
    {
        measured_gate_cases::theWorkedExamplesBill_columns();
        QTest::newRow("FBR-OSP") << "FBR-OSP" << -1.0 << "0.22 dB/km \u2713" << "1,700,000" << 2400.0 << "";
        QTest::newRow("FBR-OSP a longer trench") << "FBR-OSP" << 3150.0 << "0.22 dB/km \u2713" << "2,187,500"
                                                 << 3150.0 << "";
        QTest::newRow("FBR-OSP another handover") << "FBR-OSP" << -1.0 << "0.22 dB/km \u2713" << "1,700,000"
                                                  << 2400.0 << "CAK-OSP-ROW-2026-901";
    }
    void theWorkedExamplesBill() { measured_gate_cases::theWorkedExamplesBill(); }

    void readingsAtTheirBounds_data()
    {
        measured_gate_cases::readingsAtTheirBounds_columns();
        QTest::newRow("FBR-OSP 0.35 dB/km") << "FBR-OSP" << 0.35 << "0.35 dB/km \u2713";
        QTest::newRow("FBR-OSP 0.36 dB/km") << "FBR-OSP" << 0.36 << "";
        QTest::newRow("FBR-OSP the lowest reading") << "FBR-OSP" << 0.05 << "0.05 dB/km \u2713";
    }
    void readingsAtTheirBounds() { measured_gate_cases::readingsAtTheirBounds(); }

    void aRefusalChangesNothing_data()
    {
        measured_gate_cases::aRefusalChangesNothing_columns();
        measured_gate_cases::aRefusalChangesNothing_rowsOf1("FBR-OSP");
    }
    void aRefusalChangesNothing() { measured_gate_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        measured_gate_cases::theRegisterShowsTheStoredRecord_columns();
        QTest::newRow("FBR-OSP four metres, a loss over its bound")
            << "FBR-OSP"
            << R"({"id":"f1","fiber_job_number":"FBR-OSP-0007","telco_or_isp_client":"Safari Fibre","trenched_meters":4,
                  "otdr_attenuation_db_per_km":0.4,"cak_row_handover_ref":"CAK-1","receipt_doc_number":"RCP-7",
                  "currency":"KES"})"
            << QStringList{"0.40 dB/km (not verified)", "KES 146,500", "\u2713 RCP-7"};
        QTest::newRow("FBR-OSP a passing loss without its handover")
            << "FBR-OSP"
            << R"({"id":"f2","fiber_job_number":"FBR-OSP-0007","telco_or_isp_client":"Safari Fibre",
                  "otdr_attenuation_db_per_km":0.22,"cak_row_handover_ref":"  ","receipt_doc_number":"RCP-8",
                  "currency":"KES"})"
            << QStringList{"0.22 dB/km (not verified)", "KES 1,700,000", "\u2713 RCP-8"};
    }
    void theRegisterShowsTheStoredRecord() { measured_gate_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::measured_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::measured_gate_cases::TstFiberOpticOsp)
#include "tst_fiberopticosp.moc"
