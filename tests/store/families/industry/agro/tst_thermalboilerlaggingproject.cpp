// ThermalBoilerLaggingProject (TRM-INS): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/agro/ThermalBoilerLaggingProject.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the boiler lagging rows for the checks inherited from SignedOffAndRateJobCases. The
// overrides cover worked bills, refusals, values read back and failed writes, and a row states
// only the fields that differ from the sample record. Values must be streamed in the order and
// types of the columns they fill.
class TstThermalBoilerLaggingProject : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // The area charge is 140 x 6500 = 910000, and the fixed fee of 190000 brings it to
        // 1100000.
        QTest::newRow("lagging: 140 sqm at 6,500 and the hydro test")
            << "TRM-INS" << JobValues{} << ""
            << "Cash" << 1100000.0
            << "Boiler Lagging TRM-INS-0001 (Rockwool 100mm + Aluminum Cladding + Firebrick Lining · 140.0 sqm · "
               "DOSH REF-77)"
            << "TRM-INS-0001 — Steam Boiler Lagging & Refractory Lining (140.0 sqm)"
            << "Certified TRM-INS-0001 (Savannah Holdings · REF-77 · KES 1100000)" << true << false;
        // Less than one square metre is billed as one: 6500 + 190000 = 196500, while the texts
        // keep the true 0.5.
        QTest::newRow("lagging: 0.5 sqm bill one") << "TRM-INS" << JobValues{{"insulated_area_sqm", 0.5}} << ""
                                                   << "Cash" << 196500.0 << " · 0.5 sqm · "
                                                   << "(0.5 sqm)"
                                                   << "KES 196500)" << true << false;
        // Rounding touches the text alone. The bill uses the full area: 12.34 x 6500 = 80210, plus
        // 190000 gives 270210; 12.3 would give 269950.
        QTest::newRow("lagging: 12.34 sqm shown as 12.3") << "TRM-INS" << JobValues{{"insulated_area_sqm", 12.34}} << ""
                                                          << "Cash" << 270210.0 << " · 12.3 sqm · "
                                                          << "(12.3 sqm)"
                                                          << "KES 270210)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("lagging: certificate not verified")
            << "TRM-INS" << JobValues{{"dosh_pressure_vessel_cert_verified", false}} << true;
        // A reference made up of spaces counts as missing, so testing for an empty string alone
        // would let this row through.
        QTest::newRow("lagging: a certificate of blanks")
            << "TRM-INS" << JobValues{{"dosh_boiler_cert_ref", "  "}} << true;
        // The fee is set to 0 as well, so no positive amount is left in the bill.
        QTest::newRow("lagging: a negative rate and no fee")
            << "TRM-INS" << JobValues{{"rate_per_sqm", -6500}, {"dosh_hydro_test_and_refractory_fee", 0}} << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The one-metre minimum must not leak into the stored area, so 0.5 reads back as 0.5.
        QTest::newRow("lagging: 0.5 sqm as stored") << "TRM-INS"
                                                    << "insulated_area_sqm" << QVariant(0.5) << QVariant(0.5);
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        // The two rows differ in the flag that selects which write fails, the document or the
        // list; the same message is expected for both.
        QTest::newRow("TRM-INS: the document")
            << "TRM-INS" << false << "Failed to issue thermal boiler lagging invoice.";
        QTest::newRow("TRM-INS: the list") << "TRM-INS" << true << "Failed to issue thermal boiler lagging invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstThermalBoilerLaggingProject)
#include "tst_thermalboilerlaggingproject.moc"
