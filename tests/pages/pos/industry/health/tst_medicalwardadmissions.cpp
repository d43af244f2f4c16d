// The sale screen's desk "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance
// (WRD-ADM)" on the real page and store; the steps its cases share with the desks tested beside it
// are in ../SettledStayDeskCases.h.
#include "TestRegistry.h"
#include "../SettledStayDeskCases.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika::test::settled_stay_cases {

// Takes a ward stay from admission with a deposit to discharge with a final settlement, using
// steps shared with other desks. The rows pass int(Ward) to pick this desk and hold only its
// inputs and expected texts. Figures carry over between the tables: the 58,000 an admission shows
// at 6,500 a day is the total from which the discharge rows take off their deposit. A change to
// the tariff or total in one table therefore has to be followed in the other.
class TstMedicalWardAdmissions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { dropDeskAnswers(); }

    void eachDeskOpensOnItsForm_data()
    {
        settled_stay_cases::eachDeskOpensOnItsForm_columns();
        QTest::newRow("WRD-ADM") << int(Ward) << QStringList{"Patient Full Name", ""}
                                 << QStringList{"", "Surgical Wing \u00B7 Bed B-04"} << QStringList{}
                                 << QStringList{"Bed per Day: ||500|200000|6500", "Deposit: ||0|2000000|15000"}
                                 << "  Admit && Receipt Deposit";
    }
    void eachDeskOpensOnItsForm() { settled_stay_cases::eachDeskOpensOnItsForm(); }

    void eachDeskStoresItsWorkedValues_data()
    {
        settled_stay_cases::eachDeskStoresItsWorkedValues_columns();
        const QString admitted = QStringLiteral("Patient Admitted \u2014 WRD-ADM-0001");
        // The totals of this row and the next fit four bed-days plus the same 32,000: 4 x 6,500 +
        // 32,000 = 58,000, and 4 x 9,000 + 32,000 = 68,000.
        QTest::newRow("6,500 a day") << int(Ward) << "KES"
            << CarParkGearWardForm{{" Grace Njeri ", "Surgical Wing \u00B7 Bed B-04"}, -1, {6500, 15000}}
            << QStringList{"Grace Njeri \u00B7 Surgical Wing \u00B7 Bed B-04", "KES 15,000", "KES 58,000", "Admitted", ""}
            << admitted << "Deposit %doc" << 15000.0;
        // With a deposit of zero the admission is still stored, but the toast ends after "Deposit
        // " because there is no receipt number to name.
        QTest::newRow("no deposit, no receipt") << int(Ward) << "KES"
            << CarParkGearWardForm{{"Grace Njeri", "Maternity \u00B7 Bed M-2"}, -1, {9000, 0}}
            << QStringList{"Grace Njeri \u00B7 Maternity \u00B7 Bed M-2", "KES 0", "KES 68,000", "Admitted", ""}
            << admitted << "Deposit " << 0.0;
        // Only the display is rounded: the cell shows 1,234,568 while the amount expected at the
        // end of the row keeps its 0.6.
        QTest::newRow("a deposit rounded to the shilling") << int(Ward) << "KES"
            << CarParkGearWardForm{{"Grace Njeri", "Surgical Wing \u00B7 Bed B-04"}, -1, {6500, 1234567.6}}
            << QStringList{"Grace Njeri \u00B7 Surgical Wing \u00B7 Bed B-04", "KES 1,234,568", "KES 58,000", "Admitted",
                           ""}
            << admitted << "Deposit %doc" << 1234567.6;
    }
    void eachDeskStoresItsWorkedValues() { settled_stay_cases::eachDeskStoresItsWorkedValues(); }

    void aRefusalChangesNothing_data()
    {
        settled_stay_cases::aRefusalChangesNothing_columns();
        const QStringList admission{"Admission Blocked", "Enter patient name, ward/bed label, and daily bed tariff."};
        // The tariff and the deposit are filled in, so the missing name alone must cause the
        // refusal. The next row does the same for a ward label made of two spaces.
        QTest::newRow("no patient") << int(Ward) << CarParkGearWardForm{{"", "Bed 9"}, -1, {800, 100}} << admission;
        QTest::newRow("no ward bed") << int(Ward) << CarParkGearWardForm{{"Grace Njeri", "  "}, -1, {800, 100}}
                                     << admission;
    }
    void aRefusalChangesNothing() { settled_stay_cases::aRefusalChangesNothing(); }

    void aRowButtonSettlesItsOwnRecord_data()
    {
        settled_stay_cases::aRowButtonSettlesItsOwnRecord_columns();
        // The settlement is the total less the deposit: 58,000 - 15,000 = 43,000, taken on a
        // receipt.
        QTest::newRow("discharge on a receipt") << int(Ward) << 15000.0
                                                << QStringList{"Patient Discharged & Cleared", "Final Settlement %doc"}
                                                << "\u2713 By Attending Clinician" << "\u2713 %doc" << 43000.0 << 0.0;
        // The deposit equals the total, so 58,000 - 58,000 leaves nothing to pay: the toast names
        // no receipt, and the row shows COVERED-BY-DEPOSIT in its place.
        QTest::newRow("discharge covered by the deposit")
            << int(Ward) << 58000.0 << QStringList{"Patient Discharged & Cleared", "Final Settlement "}
            << "\u2713 By Attending Clinician" << "\u2713 COVERED-BY-DEPOSIT" << 0.0 << 0.0;
    }
    void aRowButtonSettlesItsOwnRecord() { settled_stay_cases::aRowButtonSettlesItsOwnRecord(); }

    void aSecondSettlementSaysTheRecordChanged_data()
    {
        settled_stay_cases::aSecondSettlementSaysTheRecordChanged_columns();
        QTest::newRow("WRD-ADM") << int(Ward);
    }
    void aSecondSettlementSaysTheRecordChanged() { settled_stay_cases::aSecondSettlementSaysTheRecordChanged(); }
};

} // namespace zuvenika::test::settled_stay_cases

ZUVENIKA_TEST_MAIN(zuvenika::test::settled_stay_cases::TstMedicalWardAdmissions)
#include "tst_medicalwardadmissions.moc"
