// The sale screen's desk "Corporate Travel, Multi-Camp Safari & KATO/TRA Bonded Gate (TRV-SAF)" on
// the real page and store; the steps its cases share with the desks tested beside it are in
// ../SignOffDeskCases.h.
#include "TestRegistry.h"
#include "../SignOffDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::sign_off_cases {

class TstSafariTourItinerary : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsSignOffUnset_data()
    {
        sign_off_cases::theRowOpensWithItsSignOffUnset_columns();
        const QString bank = QStringLiteral("list|Bank Transfer;M-Pesa;Cash;Card|0");
        sign_off_cases::theRowOpensWithItsSignOffUnset_row(CteSafari, "Corporate / Safari Travel Group Name", "count|1|200|0|1|8 pax", "TRA & KATO Bond Valid \u2713",
            "Unbonded (Block)", bank, "  Clear && Bill Safari");
    }
    void theRowOpensWithItsSignOffUnset() { sign_off_cases::theRowOpensWithItsSignOffUnset(); }

    void aBillShowsItsWorkedValues_data()
    {
        sign_off_cases::aBillShowsItsWorkedValues_columns();
        sign_off_cases::aBillShowsItsWorkedValues_rowsOf1(4);
    }
    void aBillShowsItsWorkedValues() { sign_off_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        sign_off_cases::aRefusalChangesNothing_columns();
        sign_off_cases::aRefusalChangesNothing_rowsOf1(4);
    }
    void aRefusalChangesNothing() { sign_off_cases::aRefusalChangesNothing(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        sign_off_cases::storedRecordsShowWhatTheyHold_columns();
        sign_off_cases::storedRecordsShowWhatTheyHold_rowsOf1(4);
    }
    void storedRecordsShowWhatTheyHold() { sign_off_cases::storedRecordsShowWhatTheyHold(); }
};

} // namespace zuvenika::test::sign_off_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::sign_off_cases::TstSafariTourItinerary)
#include "tst_safaritouritinerary.moc"
