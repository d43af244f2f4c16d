// The sale screen's desk "Private Blood Bank, Pathology & Molecular PCR ISO-15189 Gate (PCR-LAB)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../MeasuredGateDeskCases.h.
#include "TestRegistry.h"
#include "../MeasuredGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::measured_gate_cases {

class TstPathologyPcrLab : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsEvidenceUnset_data()
    {
        measured_gate_cases::theRowOpensWithItsEvidenceUnset_columns();
        QTest::newRow("PCR-LAB") << "PCR-LAB" << "Referring Hospital / Outpatient Clinic"
                                 << QStringList{"ISO-15189 QC & Pathologist Signed", "Pending QC / Unsigned (Blocked)"}
                                 << QStringList{"1", "2000", "0", "40 specs"};
    }
    void theRowOpensWithItsEvidenceUnset() { measured_gate_cases::theRowOpensWithItsEvidenceUnset(); }

    void theWorkedExamplesBill_data()
    {
        measured_gate_cases::theWorkedExamplesBill_columns();
        QTest::newRow("PCR-LAB") << "PCR-LAB" << -1.0 << "KMPDC-PATH-ISO15189-2026-311 \u2713" << "200,000" << 40.0 << "";
        QTest::newRow("PCR-LAB one specimen") << "PCR-LAB" << 1.0 << "KMPDC-PATH-ISO15189-2026-311 \u2713" << "24,500"
                                              << 1.0 << "";
    }
    void theWorkedExamplesBill() { measured_gate_cases::theWorkedExamplesBill(); }

    void aRefusalChangesNothing_data()
    {
        measured_gate_cases::aRefusalChangesNothing_columns();
        measured_gate_cases::aRefusalChangesNothing_rowsOf1("PCR-LAB");
    }
    void aRefusalChangesNothing() { measured_gate_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        measured_gate_cases::theRegisterShowsTheStoredRecord_columns();
        QTest::newRow("PCR-LAB signed, the reference blank")
            << "PCR-LAB"
            << R"({"id":"p1","pcr_batch_number":"PCR-LAB-0007","hospital_or_referral_clinic":"Aga Khan",
                  "iso15189_control_and_path_signed":true,"consultant_pathologist_ref":"","receipt_doc_number":"RCP-12",
                  "currency":"KES"})"
            << QStringList{"(not verified)", "KES 200,000", "\u2713 RCP-12"};
    }
    void theRegisterShowsTheStoredRecord() { measured_gate_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::measured_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::measured_gate_cases::TstPathologyPcrLab)
#include "tst_pathologypcrlab.moc"
