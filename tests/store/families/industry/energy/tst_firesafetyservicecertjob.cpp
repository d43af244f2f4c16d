// FireSafetyServiceCertJob (FIR-EXT): the checks of InvoicedJobCases.h on its own rows.
#include "../InvoicedJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/FireSafetyServiceCertJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstFireSafetyServiceCertJob : public InvoicedJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("fire safety: 24 units at 1,800")
            << "FIR-EXT" << JobValues{} << 43200.0 << 24.0 << 1800.0
            << QString::fromUtf8("Fire Suppression Cert FIR-EXT-0001 (24x 9kg CO2/DCP Extinguishers & Hose Reels · 24 "
                                 "units · Cert REF-77)")
            << QString::fromUtf8("FIR-EXT-0001 — Fire Extinguisher & Hydrant Servicing (24 units)")
            << QString::fromUtf8("Certified FIR-EXT-0001 (Savannah Holdings · REF-77 · KES 43200)");
        QTest::newRow("fire safety: none bills one")
            << "FIR-EXT" << JobValues{{"cylinders_serviced_count", 0}} << 1800.0 << 1.0 << 1800.0 << "0 units"
            << "(0 units)"
            << "KES 1800)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("fire safety: pressure test failed")
            << "FIR-EXT" << JobValues{{"hydrostatic_pressure_passed", false}} << true;
        QTest::newRow("fire safety: no certificate") << "FIR-EXT" << JobValues{{"county_fire_cert_ref", " "}} << true;
        QTest::newRow("fire safety: a fee of 0.01")
            << "FIR-EXT" << JobValues{{"cylinders_serviced_count", 1}, {"service_refill_fee_per_unit", 0.01}} << false;
        return true;
    }
    bool aRecordNobodyCheckedIsRefusedRows() override
    {
        QTest::newRow("fire safety") << "FIR-EXT" << 43200.0;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        QTest::newRow("fire safety: 0 reads 1") << "FIR-EXT"
                                                << "cylinders_serviced_count" << QVariant(0) << 1.0;
        return true;
    }
    bool aFailedInvoiceKeepsNothingRows() override
    {
        QTest::newRow("fire safety") << "FIR-EXT"
                                     << "Failed to issue fire safety compliance invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstFireSafetyServiceCertJob)
#include "tst_firesafetyservicecertjob.moc"
