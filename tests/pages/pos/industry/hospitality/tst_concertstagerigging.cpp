// The sale screen's desk "Live Concert, Stage Rigging, Audio & Electrical Load-Safety Gate (EVN-
// AVP)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../SignOffDeskCases.h.
#include "TestRegistry.h"
#include "../SignOffDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::sign_off_cases {

class TstConcertStageRigging : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsSignOffUnset_data()
    {
        sign_off_cases::theRowOpensWithItsSignOffUnset_columns();
        const QString bank = QStringLiteral("list|Bank Transfer;M-Pesa;Cash;Card|0");
        sign_off_cases::theRowOpensWithItsSignOffUnset_row(CteRigging, "Event Promoter / Festival Client", "count|1|30|0|1|3 days", "Load-Test & 3-Phase Safe \u2713",
            "Uncertified Rig (Block)", bank, "  Certify && Bill Rig");
    }
    void theRowOpensWithItsSignOffUnset() { sign_off_cases::theRowOpensWithItsSignOffUnset(); }

    void aBillShowsItsWorkedValues_data()
    {
        sign_off_cases::aBillShowsItsWorkedValues_columns();
        sign_off_cases::aBillShowsItsWorkedValues_rowsOf1(2);
    }
    void aBillShowsItsWorkedValues() { sign_off_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        sign_off_cases::aRefusalChangesNothing_columns();
        sign_off_cases::aRefusalChangesNothing_rowsOf1(2);
    }
    void aRefusalChangesNothing() { sign_off_cases::aRefusalChangesNothing(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        sign_off_cases::storedRecordsShowWhatTheyHold_columns();
        sign_off_cases::storedRecordsShowWhatTheyHold_rowsOf1(2);
    }
    void storedRecordsShowWhatTheyHold() { sign_off_cases::storedRecordsShowWhatTheyHold(); }
};

} // namespace zuvenika::test::sign_off_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::sign_off_cases::TstConcertStageRigging)
#include "tst_concertstagerigging.moc"
