// The sale screen's desk "Private Charter Aviation, Safari Bush-Flight & KCAA Airworthiness Gate
// (AVN-CHT)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../SignOffDeskCases.h.
#include "TestRegistry.h"
#include "../SignOffDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::sign_off_cases {

class TstCharterAviationFlight : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsSignOffUnset_data()
    {
        sign_off_cases::theRowOpensWithItsSignOffUnset_columns();
        const QString bank = QStringLiteral("list|Bank Transfer;M-Pesa;Cash;Card|0");
        sign_off_cases::theRowOpensWithItsSignOffUnset_row(CteCharter, "Safari Operator / Charter Passenger Client", "hours|0.5|50|2|0.5|3.50 blk hrs",
            "KCAA CRS Signed \u2713", "AOG / Unsigned (Block)", bank, "  Clear && Bill Flight");
    }
    void theRowOpensWithItsSignOffUnset() { sign_off_cases::theRowOpensWithItsSignOffUnset(); }

    void aBillShowsItsWorkedValues_data()
    {
        sign_off_cases::aBillShowsItsWorkedValues_columns();
        sign_off_cases::aBillShowsItsWorkedValues_rowsOf1(0);
        QTest::newRow("AVN-CHT at its lowest half hour")
            << int(CteCharter) << 0.5 << "KCAA-CRS-5YHLD-2026-015" << 0.5 << "90,000";
    }
    void aBillShowsItsWorkedValues() { sign_off_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        sign_off_cases::aRefusalChangesNothing_columns();
        sign_off_cases::aRefusalChangesNothing_rowsOf1(0);
        QTest::newRow("AVN-CHT cleared with the hint alone")
            << int(CteCharter) << "Skyward Safaris" << QString() << 0 << true;
    }
    void aRefusalChangesNothing() { sign_off_cases::aRefusalChangesNothing(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        sign_off_cases::storedRecordsShowWhatTheyHold_columns();
        sign_off_cases::storedRecordsShowWhatTheyHold_rowsOf1(0);
        QTest::newRow("AVN-CHT signed without a reference")
            << int(CteCharter) << true << "" << 3.5 << "(not verified)" << "KES 375,000";
    }
    void storedRecordsShowWhatTheyHold() { sign_off_cases::storedRecordsShowWhatTheyHold(); }
};

} // namespace zuvenika::test::sign_off_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::sign_off_cases::TstCharterAviationFlight)
#include "tst_charteraviationflight.moc"
