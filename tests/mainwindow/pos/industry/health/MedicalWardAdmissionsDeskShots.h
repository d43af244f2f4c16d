/*
 * Admits ward patients, discharges some of them, and lists the shots that open the desk on those
 * stays. The fill leaves one stay open on purpose, because the discharge shot clears it through
 * the table's own button. That shot keeps 3 rows, as a discharge changes a stay and adds none.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"

namespace zuvenika::test::shots {

// Stays in each state: discharged on a receipt, discharged within the deposit, still admitted.
inline void admitThreeWardPatients(VaultDatabase& db)
{
    const char* patients[] = {"Grace Njeri", "Hassan Omar Abdalla (Maternity Referral)", "Peter Kiprono"};
    for (int i = 0; i < 3; ++i) {
        MedicalWardAdmissionStay s;
        s.patient_name = QString::fromUtf8(patients[i]);
        // The deposit is what separates the two discharged stays, since both are cleared with the
        // same figures. The amounts 24000 and 8000 alone make 32000, more than the first stay's
        // 15000 and less than the second's 60000.
        s.interim_deposit_paid = i == 1 ? 60000 : 15000;
        QVERIFY(faceOf<HealthVault>(db).admitWardPatientWithDeposit(WindowFixture::kTenantId, s, QStringLiteral("M-Pesa")));
        // The last stay must remain admitted, or the discharge shot has no open stay to clear.
        if (i < 2)
            QVERIFY(faceOf<HealthVault>(db).dischargeWardPatientAndClearBill(WindowFixture::kTenantId, s.id, 4, 24000, 8000,
                                                        QStringLiteral("Attending Clinician"),
                                                        QStringLiteral("cash_receipt"), QStringLiteral("M-Pesa")));
    }
}

// Discharges the stay in row 0, which has to be the one still admitted. The button is found by
// row, column and caption, so a moved column or a reworded button needs a change here too.
inline void afterWardPatientDischarged(QDialog* d)
{
    // The answer is set up before the press, because a modal prompt raised by the click would hold
    // back any line after it.
    answerPrompts({QStringLiteral("Cash")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Clear & Discharge"), false);
}

inline const Shot kMedicalWardAdmissionsDeskShots[] = {
    {.name = "industry-ward-admissions", .page = "pos", .open = onPos<&PosPage::openMedicalWardAdmissionsDialog>,
     .fill = admitThreeWardPatients, .rows = 3,
     .launchTitle = "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)",
     .module = "WRD-ADM"},
    {.name = "industry-ward-admissions-discharged", .page = "pos",
     .open = onPos<&PosPage::openMedicalWardAdmissionsDialog>, .fill = admitThreeWardPatients, .rows = 3,
     .act = afterWardPatientDischarged},
    {.name = "industry-ward-admissions-view-only", .page = "pos",
     .open = onPos<&PosPage::openMedicalWardAdmissionsDialog>, .fill = admitThreeWardPatients, .rows = 3,
     .launchTitle = "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)",
     .module = "WRD-ADM", .viewOnly = true},
};

} // namespace zuvenika::test::shots
