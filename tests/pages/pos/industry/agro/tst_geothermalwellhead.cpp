// The sale screen's desk "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-
// STM)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../ReadingGateDeskCases.h.
#include "TestRegistry.h"
#include "../ReadingGateDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::reading_gate_cases {

// Gives the shared reading-gate steps their GEO-STM rows. Here the gate is a floor, so higher
// readings pass, and the register prints one decimal while the box takes two, which makes rounding
// near 12 bar matter.
class TstGeothermalWellhead : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each data row, even a failed one, so no prepared answer is left for
    // the next desk.
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensWithItsEvidenceUnset_data()
    {
        reading_gate_cases::eachDeskOpensWithItsEvidenceUnset_columns();
        // The count starts at 3 wells. "&&" in the button text stands for one visible ampersand,
        // as a single one would set a shortcut key.
        QTest::newRow("wellheads") << "GEO-STM" << "Geothermal Utility / IPP Client" << "3 wells"
                                   << QList<double>{1, 100} << QStringList{"Steam Pressure", " bar"}
                                   << QList<double>{40, 2, 0.5} << "  Verify Steam && Settle";
    }
    // Without the qualifier this would be a call to the slot itself.
    void eachDeskOpensWithItsEvidenceUnset() { reading_gate_cases::eachDeskOpensWithItsEvidenceUnset(); }

    void eachDeskBillsItsWorkedAmount_data()
    {
        reading_gate_cases::eachDeskBillsItsWorkedAmount_columns();
        // -1 keeps the starting 3 wells. With the one-well amount in the register rows below, this
        // fits 520,000 a well plus a fixed 240,000: 3 x 520,000 + 240,000 = 1,800,000.
        QTest::newRow("wellheads, 16.4 bar")
            << "GEO-STM" << -1.0 << 16.4 << "Olkaria OW-914B Steam Separator Descaling + Enthalpy Discharge Test"
            << "16.4 bar \u2713" << "KES 1,800,000" << "Bank Transfer" << "16.4";
    }
    void eachDeskBillsItsWorkedAmount() { reading_gate_cases::eachDeskBillsItsWorkedAmount(); }

    void aReadingPassesAtItsBound_data()
    {
        reading_gate_cases::aReadingPassesAtItsBound_columns();
        // The gate must judge the value entered, not the text shown: 11.99 would print as 12.0 at
        // one decimal yet is below the floor. 12.26 shows the rounding, printing as 12.3. The box
        // has to keep two decimals for either to be entered as written.
        QTest::newRow("12.0 bar") << "GEO-STM" << 12.0 << "12.0 bar \u2713";
        QTest::newRow("11.99 bar") << "GEO-STM" << 11.99 << "";
        QTest::newRow("12.26 bar") << "GEO-STM" << 12.26 << "12.3 bar \u2713";
    }
    void aReadingPassesAtItsBound() { reading_gate_cases::aReadingPassesAtItsBound(); }

    void aReadingLeftUnsetIsRefused_data()
    {
        reading_gate_cases::aReadingLeftUnsetIsRefused_columns();
        // 16.4 is a reading that clears the floor, and the name matches the reading named in the
        // opening row.
        QTest::newRow("wellheads") << "GEO-STM" << 16.4 << "Steam Pressure";
    }
    void aReadingLeftUnsetIsRefused() { reading_gate_cases::aReadingLeftUnsetIsRefused(); }

    void aRefusalChangesNothing_data()
    {
        reading_gate_cases::aRefusalChangesNothing_columns();
        // Picks this desk's refusal rows out of the shared header, so the number must match the
        // numbering there.
        reading_gate_cases::aRefusalChangesNothing_rowsOf1(1);
    }
    void aRefusalChangesNothing() { reading_gate_cases::aRefusalChangesNothing(); }

    void theRegisterMarksTheStoredRecord_data()
    {
        reading_gate_cases::theRegisterMarksTheStoredRecord_columns();
        // 11.5 bar is under the floor, so the stored reference does not make it verified. A stored
        // count of 0 is billed as one well: 520,000 + 240,000 = 760,000.
        QTest::newRow("wellheads, below the pressure")
            << "GEO-STM"
            << R"({"id":"g1","wellhead_job_number":"GEO-STM-0007","geothermal_utility_client":"KenGen",
                  "wellheads_tested":0,"wellhead_steam_pressure_bar":11.5,"epra_geothermal_engineer_ref":"EPRA-1",
                  "receipt_doc_number":"RCP-7","currency":"KES"})"
            << QStringList{"11.5 bar (not verified)", "KES 760,000", "\u2713 RCP-7"};
        // The opposite case: 16.4 bar clears the floor, but with no engineer reference it is still
        // not verified. The missing well count falls back to 3, giving 1,800,000, and a record
        // without a receipt number shows a dash.
        QTest::newRow("wellheads, a pressure without its reference")
            << "GEO-STM"
            << R"({"id":"g2","wellhead_job_number":"GEO-STM-0008","geothermal_utility_client":"KenGen",
                  "wellhead_steam_pressure_bar":16.4,"currency":"KES"})"
            << QStringList{"16.4 bar (not verified)", "KES 1,800,000", "\u2014"};
    }
    void theRegisterMarksTheStoredRecord() { reading_gate_cases::theRegisterMarksTheStoredRecord(); }
};

} // namespace zuvenika::test::reading_gate_cases

// Full name because the namespace is closed; the moc include has to stay below the class.
ZUVENIKA_TEST_MAIN(zuvenika::test::reading_gate_cases::TstGeothermalWellhead)
#include "tst_geothermalwellhead.moc"
