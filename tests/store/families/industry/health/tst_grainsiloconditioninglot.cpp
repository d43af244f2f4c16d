// GrainSiloConditioningLot (GRN-SLO): the checks of InvoicedJobCases.h on its own rows.
#include "../InvoicedJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/GrainSiloConditioningLot.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the grain silo rows for the shared invoiced-job checks: amounts billed, refusals, a
// count read back and the message of a failed invoice. Each override only adds rows, into columns
// that must already be declared when it is called. JobValues names just the fields in which a row
// departs from the sample lot.
class TstGrainSiloConditioningLot : public InvoicedJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("grain: 80 t at 1,600")
            << "GRN-SLO" << JobValues{} << 128000.0 << 80.0 << 1600.0
            << QString::fromUtf8("Grain Silo Lot GRN-SLO-0001 (Grade-1 White Maize · Silo Tower S-03 · 80.0 MT · "
                                 "Moist 12.8% · Aflatoxin 4.2 ppb)")
            << QString::fromUtf8("GRN-SLO-0001 — Grain Silo Drying, Conditioning & Lab QC (80.0 MT)")
            << QString::fromUtf8("Cleared GRN-SLO-0001 (Savannah Holdings · 4.2 ppb · KES 128000)");
        // Both limits are inclusive and are tried together at their edges;
        // refusalsStoreNothingRows takes each one a tenth higher, 10.1 ppb and 13.6%, and expects
        // a refusal.
        QTest::newRow("grain: both limits pass")
            << "GRN-SLO" << JobValues{{"aflatoxin_ppb_level", 10.0}, {"final_moisture_percent", 13.5}} << 128000.0
            << 80.0 << 1600.0 << QString::fromUtf8("Moist 13.5% · Aflatoxin 10.0 ppb") << "(80.0 MT)"
            << "10.0 ppb";
        // The billed weight has a floor of half a ton: 0.2 t gives 0.5 x 1,600 = 800, while the
        // texts keep the real 0.2 MT.
        QTest::newRow("grain: 0.2 t bills half a ton")
            << "GRN-SLO" << JobValues{{"metric_tons_conditioned", 0.2}} << 800.0 << 0.5 << 1600.0
            << QString::fromUtf8(" · 0.2 MT · Moist 12.8% · ") << "(0.2 MT)"
            << "KES 800)";
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("grain: aflatoxin 10.1") << "GRN-SLO" << JobValues{{"aflatoxin_ppb_level", 10.1}} << true;
        QTest::newRow("grain: moisture 13.6") << "GRN-SLO" << JobValues{{"final_moisture_percent", 13.6}} << true;
        QTest::newRow("grain: 25 ppb") << "GRN-SLO" << JobValues{{"aflatoxin_ppb_level", 25}} << true;
        QTest::newRow("grain: a rate of 0") << "GRN-SLO" << JobValues{{"drying_and_handling_per_ton", 0}} << false;
        return true;
    }
    bool theReadersRaiseTheirCountsRows() override
    {
        // The half-ton floor belongs to billing and not to reading, so a stored 0.2 must come back
        // as 0.2.
        QTest::newRow("grain: tons as stored") << "GRN-SLO"
                                               << "metric_tons_conditioned" << QVariant(0.2) << 0.2;
        return true;
    }
    bool aFailedInvoiceKeepsNothingRows() override
    {
        QTest::newRow("grain") << "GRN-SLO"
                               << "Failed to issue grain silo conditioning invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGrainSiloConditioningLot)
#include "tst_grainsiloconditioninglot.moc"
