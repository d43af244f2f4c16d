// YachtSlipwayDryDockJob (MRN-YCT): the checks of FitAndMeasuredJobCases.h on its own rows.
#include "../FitAndMeasuredJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the dry-dock rows for the checks inherited from FitAndMeasuredJobCases: what a job
// bills, what refuses it, how stored values are read back, and which messages a failed save gives.
// The days in the slip run through most of it. Billing counts at least one day, but the texts and
// the reader keep the number as it was entered.
class TstYachtSlipwayDryDockJob : public FitAndMeasuredJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 7 days at 42000 make 294000, and the antifouling fee of 186000 brings the bill to
        // 480000. The u8( ) around the texts is a call and not the u8 literal prefix, which takes
        // no parentheses.
        QTest::newRow("dry dock: 7 days and the antifouling")
            << "MRN-YCT" << JobValues{} << ""
            << "Bank Transfer" << 480000.0
            << u8("Boatyard Dry-Dock MRN-YCT-0001 (18m Catamaran · Slipway Haul-Out + Copper Antifouling · 7d · KMA "
                  "REF-77)")
            << u8("MRN-YCT-0001 — Slipway Haul-Out & Hull Antifouling (7 days)")
            << u8("Relaunched MRN-YCT-0001 (Savannah Holdings · REF-77 · KES 480000)") << true << false;
        // One day is billed, 42000 + 186000 = 228000, but the notes and the line still say 0 days.
        QTest::newRow("dry dock: 0 days bill one and show 0")
            << "MRN-YCT" << JobValues{{"slipway_days_occupied", 0}} << ""
            << "Bank Transfer" << 228000.0 << u8(" · 0d · KMA REF-77)") << "(0 days)"
            << "KES 228000)" << true << false;
        // Negative days follow the same rule, so they do not lower the bill: it is 228000 again,
        // with -3 shown.
        QTest::newRow("dry dock: -3 days bill one and show -3")
            << "MRN-YCT" << JobValues{{"slipway_days_occupied", -3}} << "M-Pesa"
            << "M-Pesa" << 228000.0 << u8(" · -3d · ") << "(-3 days)"
            << "KES 228000)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        QTest::newRow("dry dock: the survey not signed")
            << "MRN-YCT" << JobValues{{"kma_hull_survey_signed", false}} << true;
        // The reference must hold more than blanks, even though the survey itself keeps its
        // default here.
        QTest::newRow("dry dock: a seaworthiness of blanks")
            << "MRN-YCT" << JobValues{{"kma_seaworthiness_ref", " "}} << true;
        // Both amounts are negative, which leaves nothing to bill; a row with only one of them
        // negative would test something else.
        QTest::newRow("dry dock: negative rate and fee")
            << "MRN-YCT" << JobValues{{"daily_haul_out_rate", -42000}, {"antifoul_paint_and_anodes_fee", -1}} << false;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // The reader does not raise 0 to 1; the minimum of one day belongs to billing alone.
        QTest::newRow("dry dock: 0 days read 0") << "MRN-YCT"
                                                 << "slipway_days_occupied" << QVariant(0) << QVariant(0);
        QTest::newRow("dry dock: no days read 7") << "MRN-YCT"
                                                  << "slipway_days_occupied" << QVariant() << QVariant(7);
        // A number stored as text is not converted: "3" gives the default of 7, not 3.
        QTest::newRow("dry dock: days as text read 7") << "MRN-YCT"
                                                       << "slipway_days_occupied" << QVariant("3") << QVariant(7);
        // 4294967296 is 2 to the power 32, too large for an int. A reader that cut it to 32 bits
        // would return 0, so the expected 7 shows that the default is used instead.
        QTest::newRow("dry dock: past 32 bits reads 7")
            << "MRN-YCT"
            << "slipway_days_occupied" << QVariant(4294967296.0) << QVariant(7);
        // Only a real boolean counts as signed. Text or a missing key reads as false, and an
        // unsigned survey is one of the refusals above, so a damaged record cannot pass as
        // surveyed.
        QTest::newRow("dry dock: a survey flag as text reads unsigned")
            << "MRN-YCT"
            << "kma_hull_survey_signed" << QVariant("true") << QVariant(false);
        QTest::newRow("dry dock: no survey flag reads unsigned")
            << "MRN-YCT"
            << "kma_hull_survey_signed" << QVariant() << QVariant(false);
        return true;
    }
    bool aFailedSaveKeepsNothingRows() override
    {
        // The second value names the table that fails, the third the message expected for it.
        QTest::newRow("dry dock") << "MRN-YCT"
                                  << "documents"
                                  << "Failed to issue boatyard dry-dock receipt.";
        // Here the audit table fails instead of the documents, and the message differs: an event
        // that cannot be written has to undo the job as well.
        QTest::newRow("MRN-YCT: the audit event") << "MRN-YCT"
                                                  << "security_audit_log"
                                                  << "Could not save the audit event; nothing was changed.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstYachtSlipwayDryDockJob)
#include "tst_yachtslipwaydrydockjob.moc"
