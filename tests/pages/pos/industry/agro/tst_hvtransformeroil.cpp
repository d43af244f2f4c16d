// The sale screen's desk "High-Voltage Substation Transformer Oil & BDV Gate (>=60 kV) (TRF-HVT)"
// on the real page and store; the steps its cases share with the desks tested beside it are in
// ../MeasuredGateDeskCases.h.
#include "TestRegistry.h"
#include "../MeasuredGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::measured_gate_cases {

// Gives the shared measured-gate steps their TRF-HVT rows. The gate is a floor of 60 kV, the bill
// follows the litres of oil filtered, and the register prints the voltage to one decimal.
class TstHvTransformerOil : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, passed or failed, so prepared answers do not outlive the row they
    // were meant for.
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsEvidenceUnset_data()
    {
        measured_gate_cases::theRowOpensWithItsEvidenceUnset_columns();
        // The oil box runs from 50 to 50,000 litres in whole litres and starts at 1800.
        QTest::newRow("TRF-HVT") << "TRF-HVT" << "Utility / Industrial Substation Client" << QStringList()
                                 << QStringList{"50", "50000", "0", "1800 L"};
    }
    // The qualifier selects the shared function over this slot, which the bare name would call
    // again.
    void theRowOpensWithItsEvidenceUnset() { measured_gate_cases::theRowOpensWithItsEvidenceUnset(); }

    void eachReadingIsEnteredByTheClerk_data()
    {
        measured_gate_cases::eachReadingIsEnteredByTheClerk_columns();
        // The box keeps two decimals, so 68.5 reads "68.50 kV BDV" here and "68.5 kV" in the
        // register.
        QTest::newRow("TRF-HVT breakdown voltage") << "TRF-HVT" << QStringList{"15", "100", "2", "68.50 kV BDV"};
    }
    void eachReadingIsEnteredByTheClerk() { measured_gate_cases::eachReadingIsEnteredByTheClerk(); }

    void theWorkedExamplesBill_data()
    {
        measured_gate_cases::theWorkedExamplesBill_columns();
        // -1 keeps the starting 1800 litres. The two rows fit 160 a litre plus a fixed 132,000:
        // 1800 x 160 + 132,000 = 420,000, and 50 x 160 + 132,000 = 140,000.
        QTest::newRow("TRF-HVT") << "TRF-HVT" << -1.0 << "68.5 kV \u2713" << "420,000" << 1800.0 << "";
        QTest::newRow("TRF-HVT the least oil") << "TRF-HVT" << 50.0 << "68.5 kV \u2713" << "140,000" << 50.0 << "";
    }
    void theWorkedExamplesBill() { measured_gate_cases::theWorkedExamplesBill(); }

    void readingsAtTheirBounds_data()
    {
        measured_gate_cases::readingsAtTheirBounds_columns();
        // 60.00 passes because the floor is inclusive. 59.99 would print as 60.0 but is still
        // below it, so the comparison has to use the entered value. 60.27 prints rounded, as 60.3.
        QTest::newRow("TRF-HVT 60.00 kV") << "TRF-HVT" << 60.0 << "60.0 kV \u2713";
        QTest::newRow("TRF-HVT 59.99 kV") << "TRF-HVT" << 59.99 << "";
        QTest::newRow("TRF-HVT 60.27 kV") << "TRF-HVT" << 60.27 << "60.3 kV \u2713";
    }
    void readingsAtTheirBounds() { measured_gate_cases::readingsAtTheirBounds(); }

    void aRefusalChangesNothing_data()
    {
        measured_gate_cases::aRefusalChangesNothing_columns();
        // The desk is selected by its code here, which must match the one used in the shared rows.
        measured_gate_cases::aRefusalChangesNothing_rowsOf1("TRF-HVT");
    }
    void aRefusalChangesNothing() { measured_gate_cases::aRefusalChangesNothing(); }

    void theRegisterShowsTheStoredRecord_data()
    {
        measured_gate_cases::theRegisterShowsTheStoredRecord_columns();
        // 20 litres is billed as the least 50: 50 x 160 + 132,000 = 140,000. 55.04 prints as 55.0
        // and is under 60, so the stored sign-off reference does not verify it; with no receipt
        // number the last cell is a dash.
        QTest::newRow("TRF-HVT under fifty litres, a weak oil")
            << "TRF-HVT"
            << R"({"id":"t1","transformer_job_number":"TRF-HVT-0007","utility_or_industrial_substation":"KPLC Juja",
                  "oil_liters_filtered":20,"dielectric_breakdown_kv":55.04,"epra_substation_sign_off_ref":"EPRA-1",
                  "currency":"KES"})"
            << QStringList{"55.0 kV (not verified)", "KES 140,000", "\u2014"};
    }
    void theRegisterShowsTheStoredRecord() { measured_gate_cases::theRegisterShowsTheStoredRecord(); }
};

} // namespace zuvenika::test::measured_gate_cases

// Named in full because the namespace has closed, with the moc include after the class it depends
// on.
ZUVENIKA_TEST_MAIN(zuvenika::test::measured_gate_cases::TstHvTransformerOil)
#include "tst_hvtransformeroil.moc"
