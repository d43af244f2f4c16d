// The sale screen's desk "Fertility & IVF Embryology Lab Cycle & Double-Witness Gate (IVF-CLN)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../MeasuredGateDeskCases.h.
#include "TestRegistry.h"
#include "../MeasuredGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::measured_gate_cases {

// Feeds the IVF-CLN desk's values to four data-driven cases whose columns and steps are shared.
// The desk's code is the first value of the rows written here and the argument for the refusal
// rows, so the shared steps learn from it which desk to drive. Qt Test builds each table through
// the _data slot before running its partner, and cleanup() drops the desk answers after each run.
class TstIvfFertilityLab : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsEvidenceUnset_data()
    {
        measured_gate_cases::theRowOpensWithItsEvidenceUnset_columns();
        QTest::newRow("IVF-CLN") << "IVF-CLN" << "Patient Couple / Fertility Panel Cohort"
                                 << QStringList{"Double-Witness & Consent OK \u2713", "Missing Witness (Block)"}
                                 << QStringList{"1", "10", "0", "1 cycle"};
    }
    void theRowOpensWithItsEvidenceUnset() { measured_gate_cases::theRowOpensWithItsEvidenceUnset(); }

    void theWorkedExamplesBill_data()
    {
        measured_gate_cases::theWorkedExamplesBill_columns();
        QTest::newRow("IVF-CLN") << "IVF-CLN" << -1.0 << "KMPDC-IVF-WIT-2026-208 \u2713" << "505,000" << 1.0 << "";
    }
    void theWorkedExamplesBill() { measured_gate_cases::theWorkedExamplesBill(); }

    void aRefusalChangesNothing_data()
    {
        measured_gate_cases::aRefusalChangesNothing_columns();
        measured_gate_cases::aRefusalChangesNothing_rowsOf1("IVF-CLN");
    }
    void aRefusalChangesNothing() { measured_gate_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        measured_gate_cases::theRegisterShowsTheStoredRecord_columns();
        // The stored record has no verified flag and no amount, and its cycle count is zero. A
        // missing flag must read as "(not verified)", never as passed, and the amount must still
        // show KES 505,000, the figure the worked example above expects. The line break inside the
        // raw string is plain white space between two JSON members.
        QTest::newRow("IVF-CLN no cycles, no flag stored")
            << "IVF-CLN"
            << R"({"id":"i1","ivf_cycle_number":"IVF-CLN-0007","patient_couple_or_panel":"Couple A","cycles_billed":0,
                  "kmpdc_witness_log_ref":"KMPDC-1","receipt_doc_number":"RCP-10","currency":"KES"})"
            << QStringList{"KMPDC-1 (not verified)", "KES 505,000", "\u2713 RCP-10"};
    }
    void theRegisterShowsTheStoredRecord() { measured_gate_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::measured_gate_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::measured_gate_cases::TstIvfFertilityLab)
#include "tst_ivffertilitylab.moc"
