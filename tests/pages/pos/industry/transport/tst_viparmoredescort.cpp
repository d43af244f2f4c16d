// The sale screen's desk "Executive Armored VIP Protection, Cash-in-Transit & PSRA Guard Gate (VIP-
// CIT)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../SignOffDeskCases.h.
#include "TestRegistry.h"
#include "../SignOffDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::sign_off_cases {

// Runs four shared cases against the CteEscort desk. Qt Test calls each _data slot first, then the
// slot of the same name once for each row added, with cleanup() after every row, so that the desk
// answers dropped there do not reach the next row. Each _data slot declares its columns before
// adding rows, because newRow() needs them.
class TstVipArmoredEscort : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsSignOffUnset_data()
    {
        sign_off_cases::theRowOpensWithItsSignOffUnset_columns();
        const QString bank = QStringLiteral("list|Bank Transfer;M-Pesa;Cash;Card|0");
        sign_off_cases::theRowOpensWithItsSignOffUnset_row(CteEscort, "Bank Treasury / Diplomatic VIP Client", "count|1|100|0|1|5 shifts",
            "PSRA Licensed & Briefed \u2713", "Unverified Guard (Block)", bank, "  Clear && Dispatch");
    }
    // The qualifier picks the namespace function; without it the name would find this slot itself
    // and recurse without end.
    void theRowOpensWithItsSignOffUnset() { sign_off_cases::theRowOpensWithItsSignOffUnset(); }

    void aBillShowsItsWorkedValues_data()
    {
        sign_off_cases::aBillShowsItsWorkedValues_columns();
        sign_off_cases::aBillShowsItsWorkedValues_rowsOf1(8);
    }
    void aBillShowsItsWorkedValues() { sign_off_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        sign_off_cases::aRefusalChangesNothing_columns();
        sign_off_cases::aRefusalChangesNothing_rowsOf1(8);
        // The customer and the reference are both filled in, so item 1, the blocking one, is the
        // reason left to refuse.
        QTest::newRow("VIP-CIT a reference on the blocking item")
            << int(CteEscort) << "Diplomatic Mission" << "PSRA-CIT-OPS-2026-402" << 1 << true;
    }
    void aRefusalChangesNothing() { sign_off_cases::aRefusalChangesNothing(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        sign_off_cases::storedRecordsShowWhatTheyHold_columns();
        sign_off_cases::storedRecordsShowWhatTheyHold_rowsOf1(8);
    }
    void storedRecordsShowWhatTheyHold() { sign_off_cases::storedRecordsShowWhatTheyHold(); }
};

} // namespace zuvenika::test::sign_off_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::sign_off_cases::TstVipArmoredEscort)
#include "tst_viparmoredescort.moc"
