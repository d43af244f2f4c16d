// ConcertStageRiggingOrder (EVN-AVP): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/hospitality/ConcertStageRiggingOrder.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the data rows for checks inherited from the base class; nothing is asserted here. Each
// override fills one table, and the values streamed into a row must match, in order and type, the
// columns that the check reads. An empty JobValues leaves the base's sample order as it is, and an
// entry replaces one field by its stored name, so a row shows just what sets it apart.
class TstConcertStageRiggingOrder : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 3 x 185,000 + 65,000 for the crew = 620,000. The method is passed in empty and comes out
        // as Bank Transfer.
        QTest::newRow("rigging: 3 days at 185,000 and the crew")
            << "EVN-AVP" << JobValues{} << ""
            << "Bank Transfer" << 620000.0
            << "Concert Stage Rig EVN-AVP-0001 (12m Truss + Line-Array Audio + 24sqm P3 LED Wall · 3d · Safety "
               "REF-77)"
            << "EVN-AVP-0001 — Stage Rigging, Audio & LED Wall Rental (3 days)"
            << "Certified EVN-AVP-0001 (Savannah Holdings · REF-77 · KES 620000)" << true << false;
        // Billing counts at least one day, 1 x 185,000 + 65,000 = 250,000, while the texts still
        // show the 0 days that were entered.
        QTest::newRow("rigging: no days bill one") << "EVN-AVP" << JobValues{{"show_days_booked", 0}} << ""
                                                   << "Bank Transfer" << 250000.0 << " · 0d · "
                                                   << "(0 days)"
                                                   << "KES 250000)" << true << false;
        // A negative fee must not lower the bill: 3 x 185,000 + 0 = 555,000, not 490,000.
        QTest::newRow("rigging: a negative crew fee counts 0, paid by M-Pesa")
            << "EVN-AVP" << JobValues{{"generator_and_crew_fee", -65000}} << "M-Pesa"
            << "M-Pesa" << 555000.0 << " · 3d · "
            << "(3 days)"
            << "KES 555000)" << true << false;
        // The fallback to Bank Transfer is for an empty method; a blank is neither trimmed nor
        // replaced.
        QTest::newRow("rigging: a method of one blank is kept") << "EVN-AVP" << JobValues{} << " "
                                                                << " " << 620000.0 << "Safety REF-77)"
                                                                << "(3 days)"
                                                                << "KES 620000)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("rigging: load test not signed")
            << "EVN-AVP" << JobValues{{"rigger_load_and_power_safe_signed", false}} << true;
        // Unlike the payment method, a certificate reference made of blanks counts as missing.
        QTest::newRow("rigging: a certificate of blanks") << "EVN-AVP" << JobValues{{"safety_cert_ref", " "}} << true;
        // Both amounts are set to 0 because the rate alone still bills, as the row with the
        // negative crew fee shows.
        QTest::newRow("rigging: no rate and no crew")
            << "EVN-AVP" << JobValues{{"rate_per_show_day", 0}, {"generator_and_crew_fee", 0}} << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The minimum of one day belongs to billing; the reader hands back the stored 0.
        QTest::newRow("rigging: 0 days as stored") << "EVN-AVP"
                                                   << "show_days_booked" << QVariant(0) << QVariant(0);
        // A sign-off needs a real boolean: neither the text "true" nor the number 1 may pass for a
        // signature.
        QTest::newRow("rigging: a flag stored as text reads false")
            << "EVN-AVP"
            << "rigger_load_and_power_safe_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("rigging: a flag stored as 1 reads false")
            << "EVN-AVP"
            << "rigger_load_and_power_safe_signed" << QVariant(1) << QVariant(false);
        QTest::newRow("rigging: a true flag")
            << "EVN-AVP"
            << "rigger_load_and_power_safe_signed" << QVariant(true) << QVariant(true);
        return true;
    }
    bool anEmptyCurrencyIsTheTenantsRows() override
    {
        QTest::newRow("rigging, in UGX") << "EVN-AVP"
                                         << "UGX"
                                         << "UGX";
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        // The caller gets the same message whichever of the two writes fails.
        QTest::newRow("EVN-AVP: the document")
            << "EVN-AVP" << false << "Failed to issue concert stage rigging receipt.";
        QTest::newRow("EVN-AVP: the list") << "EVN-AVP" << true << "Failed to issue concert stage rigging receipt.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstConcertStageRiggingOrder)
#include "tst_concertstageriggingorder.moc"
