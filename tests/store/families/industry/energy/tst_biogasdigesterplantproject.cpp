// BiogasDigesterPlantProject (BIO-GAS): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/BiogasDigesterPlantProject.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the rows of input and expected result for one kind of job, which the inherited checks
// then run. A row changes only the values it names, so the rest keep the figures behind the first
// row: 120 m³ at 14,500 and a fee of 680,000. The overrides add no columns themselves, so their
// values must follow the order and types the base class has set up; an amount written as 2420000
// instead of 2420000.0 would no longer be a double.
class TstBiogasDigesterPlantProject : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 120 × 14,500 = 1,740,000, and the fee of 680,000 makes 2,420,000.
        QTest::newRow("biogas: 120 m³ and the genset")
            << "BIO-GAS" << JobValues{} << ""
            << "Cash" << 2420000.0
            << u8("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 120.0 m³ · NEMA "
                  "REF-77)")
            << u8("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (120.0 m³)")
            << u8("Commissioned BIO-GAS-0001 (Savannah Holdings · REF-77 · KES 2420000)") << true << true;
        // Volumes under five are billed as five: 5 × 14,500 + 680,000 = 752,500. The texts still
        // show the 3.0 that was entered.
        QTest::newRow("biogas: 3 m³ bill five and show 3.0")
            << "BIO-GAS" << JobValues{{"digester_volume_m3", 3}} << ""
            << "Cash" << 752500.0
            << u8("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 3.0 m³ · NEMA "
                  "REF-77)")
            << u8("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (3.0 m³)")
            << u8("Commissioned BIO-GAS-0001 (Savannah Holdings · REF-77 · KES 752500)") << true << true;
        // 12.34 × 14,500 = 178,930, plus 680,000. Billing the displayed 12.3 would give 858,350,
        // so this row catches rounding before the sum.
        QTest::newRow("biogas: 12.34 m³ bill as entered and show 12.3")
            << "BIO-GAS" << JobValues{{"digester_volume_m3", 12.34}} << ""
            << "Cash" << 858930.0
            << u8("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 12.3 m³ · NEMA "
                  "REF-77)")
            << u8("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (12.3 m³)")
            << u8("Commissioned BIO-GAS-0001 (Savannah Holdings · REF-77 · KES 858930)") << true << true;
        // The smallest step above the refused 0.01. The event text prints whole shillings, hence
        // KES 0 for a bill of 0.02.
        QTest::newRow("biogas: a fee of 0.02 alone is billed")
            << "BIO-GAS" << JobValues{{"cost_per_cubic_meter", 0}, {"chp_genset_and_scrubber_fee", 0.02}} << ""
            << "Cash" << 0.02
            << u8("Biogas Plant BIO-GAS-0001 (120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset · 120.0 m³ · NEMA "
                  "REF-77)")
            << u8("BIO-GAS-0001 — Biogas Digester & CHP Commissioning (120.0 m³)")
            << u8("Commissioned BIO-GAS-0001 (Savannah Holdings · REF-77 · KES 0)") << true << true;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // The total has to be above 0.01, so the limit itself is refused.
        QTest::newRow("biogas: a fee of exactly 0.01 alone")
            << "BIO-GAS" << JobValues{{"cost_per_cubic_meter", 0}, {"chp_genset_and_scrubber_fee", 0.01}} << false;
        QTest::newRow("biogas: a client of blanks")
            << "BIO-GAS" << JobValues{{"farm_or_agro_industrial_client", "   "}} << false;
        // The last column turns true for the two rows that withhold sign-off evidence; it is false
        // for the two with missing input.
        QTest::newRow("biogas: the leak test failed, the reference given")
            << "BIO-GAS" << JobValues{{"nema_gas_leak_pressure_passed", false}} << true;
        QTest::newRow("biogas: passed, a reference of blanks")
            << "BIO-GAS" << JobValues{{"nema_commissioning_ref", " "}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The minimum of five belongs to the bill alone: reading gives back even -3 unchanged.
        QTest::newRow("biogas: a negative volume") << "BIO-GAS"
                                                   << "digester_volume_m3" << QVariant(-3) << QVariant(-3.0);
        return true;
    }
    bool theWriterKeepsTheMembersOrderRows() override
    {
        // The list fixes the order of the six keys; the number, client and invoice keys are given
        // apart from it.
        QTest::newRow("biogas") << "BIO-GAS"
                                << QStringList{"digester_dome_and_chp_spec",    "digester_volume_m3",
                                               "cost_per_cubic_meter",          "chp_genset_and_scrubber_fee",
                                               "nema_gas_leak_pressure_passed", "nema_commissioning_ref"}
                                << "digester_project_number"
                                << "farm_or_agro_industrial_client"
                                << "invoice_doc_number";
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        // A failed document write has its own message, while a failed list write expects an empty
        // one.
        QTest::newRow("biogas") << "BIO-GAS" << false << "Failed to issue biogas digester commissioning invoice.";
        QTest::newRow("BIO-GAS: the list") << "BIO-GAS" << true << QString();
        return true;
    }
};

// The class has Q_OBJECT inside a .cpp, so its moc output must be included after the class is
// complete.
ZUVENIKA_TEST_GUILESS_MAIN(TstBiogasDigesterPlantProject)
#include "tst_biogasdigesterplantproject.moc"
