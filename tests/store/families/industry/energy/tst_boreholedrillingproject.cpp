// BoreholeDrillingProject (WTR-DRL): the checks of SignedOffAndRateJobCases.h on its own rows.
#include "../SignedOffAndRateJobCases.h"
#include "TestRegistry.h"

#include "store/families/industry/energy/BoreholeDrillingProject.h"

using namespace zuvenika;
using namespace zuvenika::test;

// Supplies the rows for a job billed by the metre plus a fixed survey fee, and leaves their
// execution to the inherited checks. Unless a row says otherwise, 220 m at 7,500 and a survey of
// 250,000 apply. Hooks that are not overridden here keep the base class's behaviour. The first
// billing row spells out the full texts, and the later ones give only the part that their changed
// value affects.
class TstBoreholeDrillingProject : public SignedOffAndRateJobCases
{
    Q_OBJECT

protected:
    bool theWorkedExamplesBillRows() override
    {
        // 220 × 7,500 = 1,650,000, plus 250,000 for the survey.
        QTest::newRow("borehole: 220 m at 7,500 and the survey")
            << "WTR-DRL" << JobValues{} << ""
            << "Cash" << 1900000.0
            << "Borehole Drilling WTR-DRL-0001 (220m Drilled · Steel Casing · 12 m³/hr 24hr Yield · 220.0m · WRA "
               "REF-77)"
            << "WTR-DRL-0001 — Borehole Drilling, Casing & 24hr Pump-Test (220.0m)"
            << "Commissioned WTR-DRL-0001 (Savannah Holdings · REF-77 · KES 1900000)" << true << false;
        // Ten metres is the least billed: 10 × 7,500 + 250,000 = 325,000, with 4.0m still shown.
        QTest::newRow("borehole: 4 m bill 10") << "WTR-DRL" << JobValues{{"drilled_meters", 4}} << ""
                                               << "Cash" << 325000.0 << " · 4.0m · WRA"
                                               << "(4.0m)"
                                               << "KES 325000)" << true << false;
        // A negative rate counts as zero. Multiplied out it would take 1,650,000 off the survey
        // fee instead of leaving 250,000.
        QTest::newRow("borehole: a negative rate leaves the survey")
            << "WTR-DRL" << JobValues{{"rate_per_meter", -7500}} << ""
            << "Cash" << 250000.0 << "220.0m"
            << "(220.0m)"
            << "KES 250000)" << true << false;
        return true;
    }
    bool refusalsStoreNothingRows() override
    {
        // Both charges must be cleared here, since the survey fee alone is enough for a bill.
        QTest::newRow("borehole: no rate and no survey")
            << "WTR-DRL" << JobValues{{"rate_per_meter", 0}, {"hydro_survey_and_pump_test_fee", 0}} << false;
        QTest::newRow("borehole: a client of blanks")
            << "WTR-DRL" << JobValues{{"estate_or_farm_client", "   "}} << false;
        // The verified flag and the permit number are each required, so each row withholds one and
        // leaves the other in place.
        QTest::newRow("borehole: permit not verified")
            << "WTR-DRL" << JobValues{{"wra_permit_and_yield_log_verified", false}} << true;
        QTest::newRow("borehole: a permit of blanks") << "WTR-DRL" << JobValues{{"wra_permit_number", "  "}} << true;
        return true;
    }
    bool theReadersKeepWhatIsStoredRows() override
    {
        // Reading returns the 4 that was stored, not the ten metres that billing counts.
        QTest::newRow("borehole: 4 m as stored") << "WTR-DRL"
                                                 << "drilled_meters" << QVariant(4) << QVariant(4);
        return true;
    }
    bool aFailedWriteKeepsNothingRows() override
    {
        // Both failures carry the same message, whichever of the two writes breaks.
        QTest::newRow("WTR-DRL: the document")
            << "WTR-DRL" << false << "Failed to issue borehole drilling handover invoice.";
        QTest::newRow("WTR-DRL: the list")
            << "WTR-DRL" << true << "Failed to issue borehole drilling handover invoice.";
        return true;
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstBoreholeDrillingProject)
#include "tst_boreholedrillingproject.moc"
