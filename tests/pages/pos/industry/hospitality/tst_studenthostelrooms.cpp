// The sale screen's desk "University & College Hostel Room Allocation, Caution Deposit & Semester
// Billing (HST-RM)" on the real page and store; the steps its cases share with the desks tested
// beside it are in ../FinishedRowDeskCases.h.
#include "../FinishedRowDeskCases.h"
#include "TestRegistry.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::finished_row_cases {

// Checks the hostel desk's arithmetic, form, refusals and row button by passing rows to shared
// checks for desks whose records are finished by one button. A _data slot sets the columns and
// rows, and the slot paired with it calls the shared function that reads them. Some rows write a
// record straight into the store to reach amounts and states the form is not used for, while
// others fill in the form. In the expected cells, rent and utilities are billed as one sum and the
// caution deposit stays apart, reduced only by damage when the room is cleared.
class TstStudentHostelRooms : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void theRegisterReckonsFromTheStoredRecord_data()
    {
        finished_row_cases::theRegisterReckonsFromTheStoredRecord_columns();
        // The seed is a function because the database is handed to it when the shared check runs,
        // not while the rows are built. Amounts round to whole shillings, so 1,234,567.6 must show
        // as 1,234,568.
        QTest::newRow("hostel, amounts beyond the form's")
            << "HST-RM" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeAllocate(db, t, 1234567.6, 0, 1234567.6); }}
            << QStringList{"KES 1,234,568", "KES 1,234,568", "Active Resident", ""} << "Warden Clear";
        // Utilities below zero take nothing off the rent: 28,000 with -500 still bills 28,000. The
        // caution is not held at zero in the same way and shows as stored, -100.
        QTest::newRow("hostel, negative utilities and caution")
            << "HST-RM" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeAllocate(db, t, 28000, -500, -100); }}
            << QStringList{"KES 28,000", "KES -100", "Active Resident", ""} << "Warden Clear";
        // The last argument is the damage, and giving it makes the record a cleared one: the bill
        // is 28,000 + 4,500 = 32,500, the refund 5,000 - 1,200 = 3,800, and no button is left.
        QTest::newRow("hostel, cleared with damage deducted")
            << "HST-RM" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeAllocate(db, t, 28000, 4500, 5000, 1200); }}
            << QStringList{"KES 32,500", "KES 5,000", "\u2713 Refund 3,800", "\u2713 <doc>"} << "";
        // Damage of 6,000 exceeds the 5,000 caution, so the refund stops at 0 instead of turning
        // into -1,000.
        QTest::newRow("hostel, damage beyond the caution")
            << "HST-RM" << HdeSeed{[](VaultDatabase& db, const QString& t) { hdeAllocate(db, t, 28000, 4500, 5000, 6000); }}
            << QStringList{"KES 32,500", "KES 5,000", "\u2713 Refund 0", "\u2713 <doc>"} << "";
    }
    void theRegisterReckonsFromTheStoredRecord() { finished_row_cases::theRegisterReckonsFromTheStoredRecord(); }

    void theFormsWorkedValuesAreStored_data()
    {
        finished_row_cases::theFormsWorkedValuesAreStored_columns();
        // Only the student is typed and the number list is empty, so the bed, the 32,500 bill and
        // the 5,000 caution come from the form's own opening values. A change to those defaults
        // breaks this row.
        QTest::newRow("hostel, the defaults")
            << "HST-RM" << QStringList{"  Achieng Odhiambo SCT211-0042 "} << QList<double>{}
            << QStringList{"Hostel Bed Allocated \u2014 HST-RM-0001", "Semester Invoice <doc>"}
            << "Achieng Odhiambo SCT211-0042 \u00B7 Kilimanjaro Wing \u00B7 Rm 204 Bed B"
            << QStringList{"KES 32,500", "KES 5,000", "Active Resident", ""}
            << QStringList{"", "Kilimanjaro Wing \u00B7 Rm 204 Bed B"};
        // The typed bed is trimmed in the record's text, yet the last list expects it with its
        // spaces: the student box is emptied after saving while the bed box keeps what was typed.
        QTest::newRow("hostel, no utilities, bed typed")
            << "HST-RM" << QStringList{"Brian Kiprotich", " Block C \u00B7 Rm 12 "} << QList<double>{30000, 0, 2500}
            << QStringList{"Hostel Bed Allocated \u2014 HST-RM-0001", "Semester Invoice <doc>"}
            << "Brian Kiprotich \u00B7 Block C \u00B7 Rm 12"
            << QStringList{"KES 30,000", "KES 2,500", "Active Resident", ""}
            << QStringList{"", " Block C \u00B7 Rm 12 "};
    }
    void theFormsWorkedValuesAreStored() { finished_row_cases::theFormsWorkedValuesAreStored(); }

    void aRefusalChangesNothing_data()
    {
        finished_row_cases::aRefusalChangesNothing_columns();
        // A name of spaces alone counts as missing. The bed is left out of the list, so it keeps
        // its default and the name is the only cause of the refusal.
        QTest::newRow("hostel, no student")
            << "HST-RM" << QStringList{"   "}
            << QStringList{"Allocation Blocked",
                           "Enter student name/reg #, hostel bed label, and semester rent/utilities tariff."};
        // Here the empty second text matters: it clears the default bed, whereas leaving it out
        // would let the allocation through.
        QTest::newRow("hostel, no bed")
            << "HST-RM" << QStringList{"Achieng Odhiambo", ""}
            << QStringList{"Allocation Blocked",
                           "Enter student name/reg #, hostel bed label, and semester rent/utilities tariff."};
    }
    void aRefusalChangesNothing() { finished_row_cases::aRefusalChangesNothing(); }

    void aRowButtonFinishesItsOwnRecord_data()
    {
        finished_row_cases::aRowButtonFinishesItsOwnRecord_columns();
        QTest::newRow("hostel, warden clear")
            << "HST-RM" << QList<double>{} << "Warden Clear"
            << QStringList{"Room Cleared Clean", "Full caution deposit refunded on <note>"}
            << QStringList{"KES 32,500", "KES 5,000", "\u2713 Refund 5,000", "\u2713 CLEAN-CAUTION-REFUND"};
        // NaN marks a number box to leave alone, which zero could not do, being a real amount.
        // Rent and utilities thus still make 32,500, and only the caution changes, to 7,250, all
        // of it refunded.
        QTest::newRow("hostel, another deposit")
            << "HST-RM" << QList<double>{std::nan(""), std::nan(""), 7250} << "Warden Clear"
            << QStringList{"Room Cleared Clean", "Full caution deposit refunded on <note>"}
            << QStringList{"KES 32,500", "KES 7,250", "\u2713 Refund 7,250", "\u2713 CLEAN-CAUTION-REFUND"};
    }
    // Qualified so that the shared function is called; the unqualified name would be this slot
    // again.
    void aRowButtonFinishesItsOwnRecord() { finished_row_cases::aRowButtonFinishesItsOwnRecord(); }

    void aRowFinishedElsewhereIsRefused_data()
    {
        finished_row_cases::aRowFinishedElsewhereIsRefused_columns();
        QTest::newRow("hostel") << "HST-RM" << "Warden Clear";
    }
    void aRowFinishedElsewhereIsRefused() { finished_row_cases::aRowFinishedElsewhereIsRefused(); }
};

} // namespace zuvenika::test::finished_row_cases

// Stands outside the namespace, so the class needs its full name. The .moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
ZUVENIKA_TEST_MAIN(zuvenika::test::finished_row_cases::TstStudentHostelRooms)
#include "tst_studenthostelrooms.moc"
