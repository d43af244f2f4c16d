// EnvironmentalWaterLabOrder (ENV-LAB): the checks of VerifiedBillCases.h on its own rows.
#include "../VerifiedBillCases.h"
#include "TestRegistry.h"

#include "store/families/industry/health/EnvironmentalWaterLabOrder.h"
#include "store/families/industry/health/HealthVault.h"

using namespace zuvenika;
using namespace zuvenika::test;

using EnvironmentalWaterLabOrderJob =
    VerifiedJob<EnvironmentalWaterLabOrder, industry::kWaterLabPolicy, &HealthVault::verifyNemaLimitsAndInvoiceLab,
                &HealthVault::getEnvironmentalWaterLabOrders>;

// Feeds the shared verified-bill checks with rows for water lab orders: what is billed, what is
// refused, how stored fields read back and which message a failed issue gives. The job alias above
// ties the order type to its policy, the vault's verify call and the list getter, so the class
// itself holds only data. No override adds a column, so the columns must already exist when one is
// called, and the cells have to follow their order and types or QTest stops the run.
class TstEnvironmentalWaterLabOrder : public VerifiedBillCasesOf<EnvironmentalWaterLabOrderJob>
{
    Q_OBJECT

protected:
    void workedRows() override
    {
        QTest::newRow("lab: 6 samples at 8,500")
            << "ENV-LAB" << SharedValues{} << ""
            << "Cash" << 51000.0 << 6.0 << 8500.0
            << u8("Environmental Water Lab Cert ENV-LAB-0001 (Effluent Discharge & Borehole Potability · 6 Params · pH "
                  "7.2 · Signed REF-77)")
            << u8("ENV-LAB-0001 — Water & Effluent Lab Compliance Analysis (6 samples)")
            << u8("Certified ENV-LAB-0001 (Savannah Holdings · pH 7.2 · KES 51000)");
        // The pH range is inclusive: 6.5 and 8.5 pass here, while refusalRows turns away 6.4 and
        // 8.6.
        QTest::newRow("lab: pH 6.5 passes")
            << "ENV-LAB" << SharedValues{{"measured_ph_level", 6.5}} << ""
            << "Cash" << 51000.0 << 6.0 << 8500.0 << u8("pH 6.5 · Signed") << "(6 samples)"
            << "pH 6.5";
        QTest::newRow("lab: pH 8.5 passes")
            << "ENV-LAB" << SharedValues{{"measured_ph_level", 8.5}} << ""
            << "Cash" << 51000.0 << 6.0 << 8500.0 << u8("pH 8.5 · Signed") << "(6 samples)"
            << "pH 8.5";
        // Zero samples are billed as one, 1 x 8,500 = 8,500, yet the line text still shows the 0
        // that was entered.
        QTest::newRow("lab: no samples bill one") << "ENV-LAB" << SharedValues{{"samples_analyzed_count", 0}} << ""
                                                  << "Cash" << 8500.0 << 1.0 << 8500.0 << "pH 7.2"
                                                  << "(0 samples)"
                                                  << "KES 8500)";
    }
    void refusalRows() override
    {
        QTest::newRow("lab: pH 6.4") << "ENV-LAB" << SharedValues{{"measured_ph_level", 6.4}} << true;
        QTest::newRow("lab: pH 8.6") << "ENV-LAB" << SharedValues{{"measured_ph_level", 8.6}} << true;
        QTest::newRow("lab: over the discharge limit")
            << "ENV-LAB" << SharedValues{{"nema_effluent_limit_passed", false}} << true;
        QTest::newRow("lab: no chemist") << "ENV-LAB" << SharedValues{{"lead_chemist_sign_off_ref", " "}} << true;
        QTest::newRow("lab: a negative fee") << "ENV-LAB" << SharedValues{{"fee_per_sample_suite", -1}} << false;
        // Two faults at once: pH 9 alone would belong with the true rows, but false is expected,
        // as for the negative fee, so the missing client decides the refusal.
        QTest::newRow("lab: no client and pH 9")
            << "ENV-LAB" << SharedValues{{"client_factory_or_estate", " "}, {"measured_ph_level", 9}} << false;
    }
    bool readerRows() override
    {
        QTest::newRow("lab: 0 reads 1") << "ENV-LAB"
                                        << "samples_analyzed_count" << QVariant(0) << 1.0;
        // An invalid QVariant gives the field no value, unlike the stored 0 above.
        QTest::newRow("lab: no pH reads 7.2") << "ENV-LAB"
                                              << "measured_ph_level" << QVariant() << 7.2;
        return true;
    }
    void failureRows() override
    {
        QTest::newRow("lab") << "ENV-LAB"
                             << "Failed to issue environmental water lab invoice.";
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstEnvironmentalWaterLabOrder)
#include "tst_environmentalwaterlaborder.moc"
