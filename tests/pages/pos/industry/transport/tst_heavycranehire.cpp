// The sale screen's desk "Industrial Heavy Crane Hire & DOSH Lifting-Gear Gate (CRN-LFT)" on the
// real page and store; the steps its cases share with the desks tested beside it are in
// ../MeasuredGateDeskCases.h.
#include "TestRegistry.h"
#include "../MeasuredGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::measured_gate_cases {

class TstHeavyCraneHire : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsEvidenceUnset_data()
    {
        measured_gate_cases::theRowOpensWithItsEvidenceUnset_columns();
        QTest::newRow("CRN-LFT") << "CRN-LFT" << "EPC Contractor / Port Terminal Client"
                                 << QStringList{"DOSH Load Cert & Lift Plan Signed", "Unsigned Lift Plan (Blocked)"}
                                 << QStringList{"1", "500", "2", "12.00 hrs"};
    }
    void theRowOpensWithItsEvidenceUnset() { measured_gate_cases::theRowOpensWithItsEvidenceUnset(); }

    void theWorkedExamplesBill_data()
    {
        measured_gate_cases::theWorkedExamplesBill_columns();
        QTest::newRow("CRN-LFT") << "CRN-LFT" << -1.0 << "DOSH-LFT-100T-2026-502 \u2713" << "600,000" << 12.0 << "";
        QTest::newRow("CRN-LFT 12.5 hours") << "CRN-LFT" << 12.5 << "DOSH-LFT-100T-2026-502 \u2713" << "619,000"
                                            << 12.5 << "";
    }
    void theWorkedExamplesBill() { measured_gate_cases::theWorkedExamplesBill(); }

    void aRefusalChangesNothing_data()
    {
        measured_gate_cases::aRefusalChangesNothing_columns();
        measured_gate_cases::aRefusalChangesNothing_rowsOf1("CRN-LFT");
    }
    void aRefusalChangesNothing() { measured_gate_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        measured_gate_cases::theRegisterShowsTheStoredRecord_columns();
        QTest::newRow("CRN-LFT half an hour, a flag that is no boolean")
            << "CRN-LFT"
            << R"({"id":"c1","crane_job_number":"CRN-LFT-0007","contractor_or_port_client":"Mombasa Port",
                  "boom_hours_hired":0.5,"dosh_load_cert_and_lift_plan_signed":"yes","dosh_lifting_gear_cert_ref":"DOSH-1",
                  "receipt_doc_number":"RCP-9","currency":"KES"})"
            << QStringList{"DOSH-1 (not verified)", "KES 182,000", "\u2713 RCP-9"};
    }
    void theRegisterShowsTheStoredRecord() { measured_gate_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::measured_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::measured_gate_cases::TstHeavyCraneHire)
#include "tst_heavycranehire.moc"
