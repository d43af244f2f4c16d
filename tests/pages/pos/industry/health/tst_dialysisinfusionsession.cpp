// The sale screen's desk "Dialysis, Hyperbaric Oxygen & Infusion Therapy Specialist Rx Gate (CLN-
// HPR)" on the real page and store; the steps its cases share with the desks tested beside it are
// in ../SignOffDeskCases.h.
#include "TestRegistry.h"
#include "../SignOffDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::sign_off_cases {

// Supplies the rows for four data-driven cases and forwards each to shared steps of the same name.
// Qt Test first calls the slot ending in _data to build the table, then runs its partner once per
// row, with cleanup() after each run, so the names of a pair must keep matching. The columns are
// added before the rows that fill them. The namespace prefix on the forwarded calls is needed:
// without it the slot would find its own name and call itself.
class TstDialysisInfusionSession : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsSignOffUnset_data()
    {
        sign_off_cases::theRowOpensWithItsSignOffUnset_columns();
        const QString mpesa = QStringLiteral("list|M-Pesa;Cash;Card;Bank Transfer|0");
        sign_off_cases::theRowOpensWithItsSignOffUnset_row(CteTherapy, "Patient / Medical Panel Beneficiary", "count|1|30|0|1|3 sess",
            "Specialist Rx & Vitals OK \u2713", "Pending Clearance (Block)", mpesa, "  Verify && Bill Session");
    }
    void theRowOpensWithItsSignOffUnset() { sign_off_cases::theRowOpensWithItsSignOffUnset(); }

    void aBillShowsItsWorkedValues_data()
    {
        sign_off_cases::aBillShowsItsWorkedValues_columns();
        sign_off_cases::aBillShowsItsWorkedValues_rowsOf1(1);
    }
    void aBillShowsItsWorkedValues() { sign_off_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        sign_off_cases::aRefusalChangesNothing_columns();
        sign_off_cases::aRefusalChangesNothing_rowsOf1(1);
    }
    void aRefusalChangesNothing() { sign_off_cases::aRefusalChangesNothing(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        sign_off_cases::storedRecordsShowWhatTheyHold_columns();
        sign_off_cases::storedRecordsShowWhatTheyHold_rowsOf1(1);
    }
    void storedRecordsShowWhatTheyHold() { sign_off_cases::storedRecordsShowWhatTheyHold(); }
};

} // namespace zuvenika::test::sign_off_cases

// The include that follows brings in moc's output, which a Q_OBJECT class defined in a .cpp needs
// for its meta-object.
ZUVENIKA_TEST_MAIN(zuvenika::test::sign_off_cases::TstDialysisInfusionSession)
#include "tst_dialysisinfusionsession.moc"
