// BottledWaterFillingBatch (BTL-WTR): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/BottledWaterFillingBatch.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstBottledWaterFillingBatch : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        QTest::newRow("water: 500 cases at 320 and the stamp")
            << "BTL-WTR" << JobValues{} << ""
            << "Cash" << 175000.0
            << "Bottled Water Batch BTL-WTR-0001 (500mL Still Spring Water · 24-Pack Shrink Cases · 500 cases · "
               "0 CFU · KEBS REF-77)"
            << "BTL-WTR-0001 — Bottled Water Filling & KEBS Pallet Dispatch (500 cases)"
            << "Released BTL-WTR-0001 (Savannah Holdings · 0 CFU · REF-77 · KES 175000)" << true << false;
        QTest::newRow("water: no cases bill one") << "BTL-WTR" << JobValues{{"cases_produced", 0}} << ""
                                                  << "Cash" << 15320.0 << " · 0 cases · 0 CFU · "
                                                  << "(0 cases)"
                                                  << "KES 15320)" << true << false;
        QTest::newRow("water: a negative coliform count passes")
            << "BTL-WTR" << JobValues{{"coliform_cfu_per_100ml", -2}} << ""
            << "Cash" << 175000.0 << "0 CFU"
            << "(500 cases)"
            << "KES 175000)" << true << false;
        QTest::newRow("water: a fraction rounds in the summary")
            << "BTL-WTR"
            << JobValues{{"cases_produced", 1}, {"price_per_case", 320.6}, {"palletizing_and_kebs_stamp_fee", 0}} << ""
            << "Cash" << 320.6 << " · 1 cases · "
            << "(1 cases)"
            << "KES 321)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("water: nothing to bill")
            << "BTL-WTR" << JobValues{{"price_per_case", 0}, {"palletizing_and_kebs_stamp_fee", 0}} << false;
        QTest::newRow("water: a chain of blanks")
            << "BTL-WTR" << JobValues{{"distributor_or_retail_chain", "  "}} << false;
        QTest::newRow("water: 0.001 coliform") << "BTL-WTR" << JobValues{{"coliform_cfu_per_100ml", 0.001}} << true;
        QTest::newRow("water: 3 coliform") << "BTL-WTR" << JobValues{{"coliform_cfu_per_100ml", 3}} << true;
        QTest::newRow("water: a certificate of blanks")
            << "BTL-WTR" << JobValues{{"kebs_batch_lab_cert_ref", "   "}} << true;
        QTest::newRow("water: no chain and 3 coliform")
            << "BTL-WTR" << JobValues{{"distributor_or_retail_chain", ""}, {"coliform_cfu_per_100ml", 3}} << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        QTest::newRow("water: 0 cases as stored") << "BTL-WTR"
                                                  << "cases_produced" << QVariant(0) << QVariant(0);
        QTest::newRow("water: -4 cases as stored") << "BTL-WTR"
                                                   << "cases_produced" << QVariant(-4) << QVariant(-4);
        QTest::newRow("water: 2.5 cases read 500") << "BTL-WTR"
                                                   << "cases_produced" << QVariant(2.5) << QVariant(500);
        QTest::newRow("water: 3e9 cases read 500") << "BTL-WTR"
                                                   << "cases_produced" << QVariant(3e9) << QVariant(500);
        QTest::newRow("water: a negative count as stored")
            << "BTL-WTR"
            << "coliform_cfu_per_100ml" << QVariant(-1.5) << QVariant(-1.5);
        QTest::newRow("water: no count reads 0") << "BTL-WTR"
                                                 << "coliform_cfu_per_100ml" << QVariant() << QVariant(0);
        return true;
    }
    bool anEmptyCurrencyIsTheTenantsRows() override
    {
        QTest::newRow("water, in UGX") << "BTL-WTR"
                                       << "UGX"
                                       << "UGX";
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        QTest::newRow("BTL-WTR: the document")
            << "BTL-WTR" << false << "Failed to issue bottled water filling batch invoice.";
        QTest::newRow("BTL-WTR: the list")
            << "BTL-WTR" << true << "Failed to issue bottled water filling batch invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBottledWaterFillingBatch)
#include "tst_bottledwaterfillingbatch.moc"
