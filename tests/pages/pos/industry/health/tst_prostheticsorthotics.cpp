// The sale screen's desk "Custom Prosthetics, Orthotics & Clinical Fit Trial Gate (ORT-PRS)" on the
// real page and store; the steps its cases share with the desks tested beside it are in
// ../SignOffDeskCases.h.
#include "TestRegistry.h"
#include "../SignOffDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::sign_off_cases {

// Puts one desk through four checks whose steps are free functions of the same names in the shared
// header; the class itself supplies the rows. Qt Test runs each _data slot first, then the slot it
// is named after once for every row.
class TstProstheticsOrthotics : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row, a failed one included, so desk answers set for one row do not reach
    // the next.
    void cleanup() { dropDeskAnswers(); }

    void theRowOpensWithItsSignOffUnset_data()
    {
        // The columns must exist before a row is added, because Qt Test checks each value against
        // them.
        sign_off_cases::theRowOpensWithItsSignOffUnset_columns();
        const QString mpesa = QStringLiteral("list|M-Pesa;Cash;Card;Bank Transfer|0");
        sign_off_cases::theRowOpensWithItsSignOffUnset_row(CteProsthetics, "Patient / Rehab Mobility Client", "count|1|20|0|1|1 dev", "Gait Trial & Clinician OK \u2713",
            "Fit Pending (Block)", mpesa, "  Approve && Dispense");
    }
    // The qualifier is needed: without it the name would find this slot and call itself without
    // end.
    void theRowOpensWithItsSignOffUnset() { sign_off_cases::theRowOpensWithItsSignOffUnset(); }

    void aBillShowsItsWorkedValues_data()
    {
        sign_off_cases::aBillShowsItsWorkedValues_columns();
        sign_off_cases::aBillShowsItsWorkedValues_rowsOf1(5);
    }
    void aBillShowsItsWorkedValues() { sign_off_cases::aBillShowsItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        sign_off_cases::aRefusalChangesNothing_columns();
        sign_off_cases::aRefusalChangesNothing_rowsOf1(5);
    }
    void aRefusalChangesNothing() { sign_off_cases::aRefusalChangesNothing(); }

    void storedRecordsShowWhatTheyHold_data()
    {
        sign_off_cases::storedRecordsShowWhatTheyHold_columns();
        sign_off_cases::storedRecordsShowWhatTheyHold_rowsOf1(5);
    }
    void storedRecordsShowWhatTheyHold() { sign_off_cases::storedRecordsShowWhatTheyHold(); }
};

} // namespace zuvenika::test::sign_off_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::sign_off_cases::TstProstheticsOrthotics)
#include "tst_prostheticsorthotics.moc"
