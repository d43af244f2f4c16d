// MetrologyCalibrationCertJob (MTR-CAL): the checks of InvoicedJobCases.h on its own rows.
#include "../InvoicedJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/MetrologyCalibrationCertJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the instrument calibration rows for the shared invoiced-job checks, from bills and
// refusals to an unchecked record, a count read back and a failed invoice. The overrides add data
// and nothing else, into columns that must exist before they are called.
class TstMetrologyCalibrationCertJob : public InvoicedJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("calibration: 5 at 6,500")
            << "MTR-CAL" << JobValues{} << 32500.0 << 5.0 << 6500.0
            << QString::fromUtf8("ISO-17025 Calibration MTR-CAL-0001 (Lab Analytical Balance · SN-44120 · 5 "
                                 "instruments · Ref REF-77)")
            << QString::fromUtf8("MTR-CAL-0001 — Traceable Instrument Calibration (5 units)")
            << QString::fromUtf8("Certified MTR-CAL-0001 (Savannah Holdings · Ref REF-77 · KES 32500)");
        // A count of 0 is billed as one instrument, 1 x 6,500, while the notes and the line go on
        // showing 0.
        QTest::newRow("calibration: none bills one")
            << "MTR-CAL" << JobValues{{"instruments_calibrated_count", 0}} << 6500.0 << 1.0 << 6500.0 << "0 instruments"
            << "(0 units)"
            << "KES 6500)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // Tolerance and reference are refused separately: each row spoils one and leaves the other
        // at its passing default. A reference made of a single blank counts as none.
        QTest::newRow("calibration: out of tolerance")
            << "MTR-CAL" << JobValues{{"calibration_tolerance_passed", false}} << true;
        QTest::newRow("calibration: a blank reference")
            << "MTR-CAL" << JobValues{{"kebs_nist_traceability_ref", " "}} << true;
        QTest::newRow("calibration: a negative fee") << "MTR-CAL" << JobValues{{"fee_per_instrument", -1}} << false;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        // The amount is that of the first worked row, 5 x 6,500 = 32,500, so it has to follow if
        // the default count or fee changes.
        QTest::newRow("calibration") << "MTR-CAL" << 32500.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // The reader raises a stored 0 to 1 too, in line with what billing charges for it.
        QTest::newRow("calibration: 0 reads 1") << "MTR-CAL"
                                                << "instruments_calibrated_count" << QVariant(0) << 1.0;
        return true;
    }
    bool aFailedInvoiceKeepsNothingRows() override
    {
        QTest::newRow("calibration") << "MTR-CAL"
                                     << "Failed to issue ISO-17025 calibration invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstMetrologyCalibrationCertJob)
#include "tst_metrologycalibrationcertjob.moc"
