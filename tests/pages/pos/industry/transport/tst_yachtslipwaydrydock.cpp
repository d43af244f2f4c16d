// The sale screen's desk "Commercial Yacht, Boatyard Slipway Dry-Dock & KMA Seaworthiness Gate
// (MRN-YCT)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../SignOffDeskCases.h.
#include "TestRegistry.h"
#include "../SignOffDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::sign_off_cases {

// Checks the CteDryDock desk through the shared cases and adds two rows of its own, one for a bill
// and one for a refusal. Each of these comes after the shared columns are declared, and its values
// must follow those columns in order and type, since QTest checks the types while the table is
// filled.
class TstYachtSlipwayDryDock : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsSignOffUnset_data()
    {
        sign_off_cases::theRowOpensWithItsSignOffUnset_columns();
        const QString bank = QStringLiteral("list|Bank Transfer;M-Pesa;Cash;Card|0");
        sign_off_cases::theRowOpensWithItsSignOffUnset_row(CteDryDock, "Vessel Owner / Charter Fleet Name", "count|1|180|0|1|7 days", "KMA Hull Survey Signed \u2713",
            "Survey Pending (Block)", bank, "  Certify && Relaunch");
    }
    void theRowOpensWithItsSignOffUnset() { sign_off_cases::theRowOpensWithItsSignOffUnset(); }

    void aBillShowsItsWorkedValues_data()
    {
        sign_off_cases::aBillShowsItsWorkedValues_columns();
        sign_off_cases::aBillShowsItsWorkedValues_rowsOf1(7);
        // The 180 also stands in the count text of the opening row, so the two change together. It
        // is written 180.0 because an int would not match a double column.
        QTest::newRow("MRN-YCT the longest haul-out")
            << int(CteDryDock) << 180.0 << "KMA-SURV-MSA-2026-901" << 180.0 << "7,746,000";
    }
    void aBillShowsItsWorkedValues() { sign_off_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        sign_off_cases::aRefusalChangesNothing_columns();
        sign_off_cases::aRefusalChangesNothing_rowsOf1(7);
        // Item 0 is the cleared one and the customer is named, which leaves the reference: four
        // blanks are not an empty string, yet must be refused like one.
        QTest::newRow("MRN-YCT cleared, the reference blanks")
            << int(CteDryDock) << "Lamu Dhow Fleet" << "    " << 0 << true;
    }
    void aRefusalChangesNothing() { sign_off_cases::aRefusalChangesNothing(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        sign_off_cases::storedRecordsShowWhatTheyHold_columns();
        sign_off_cases::storedRecordsShowWhatTheyHold_rowsOf1(7);
    }
    void storedRecordsShowWhatTheyHold() { sign_off_cases::storedRecordsShowWhatTheyHold(); }
};

} // namespace zuvenika::test::sign_off_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::sign_off_cases::TstYachtSlipwayDryDock)
#include "tst_yachtslipwaydrydock.moc"
