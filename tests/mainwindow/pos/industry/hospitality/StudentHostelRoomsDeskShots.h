/*
 * Allocates hostel beds with their semester billing, clears one of them, and lists two looks of
 * the hostel desk. Clearing works on the id of an allocation already made, so it follows inside
 * the same pass of the loop. The second look allocates one more bed on the opened dialog and
 * counts four rows.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"

namespace zuvenika::test::shots {

// Hostel beds: three allocated, the middle one cleared by the warden.
inline void allocateThreeHostelBeds(VaultDatabase& db)
{
    // Each name carries a registration number of a different shape, the first being the longest.
    const char* students[] = {"Achieng Odhiambo \u00B7 REG SCT211-0042/2024", "Brian Kiprotich \u00B7 REG ENG-0917",
                              "Fatuma Said \u00B7 REG MED-3301"};
    for (int i = 0; i < 3; ++i) {
        StudentHostelRoomAllocation a;
        a.student_name_and_reg_no = QString::fromUtf8(students[i]);
        // The offset of 2 gives rooms 202, 203 and 204, so no two students share a bed.
        a.hostel_block_and_bed = QStringLiteral("Kilimanjaro Wing \u00B7 Rm 20%1 Bed B").arg(i + 2);
        QVERIFY(faceOf<HospitalityVault>(db).allocateHostelBedAndBillSemester(WindowFixture::kTenantId, a, "M-Pesa"));
        // Clears the middle bed with 0 as the amount, leaving an uncleared bed on either side of
        // it in the table.
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).clearHostelRoomAndSettleCaution(WindowFixture::kTenantId, a.id, QStringLiteral("Hostel Warden"), 0,
                                                       QStringLiteral("M-Pesa")));
    }
}

// Binds the module code, so the function has the dialog-only form that act takes.
inline void afterHostelBedAllocated(QDialog* d)
{
    afterSuccessOf(d, "HST-RM");
}

inline const Shot kStudentHostelRoomsDeskShots[] = {
    {.name = "industry-hostel-rooms", .page = "pos", .open = onPos<&PosPage::openStudentHostelRoomsDialog>,
     .fill = allocateThreeHostelBeds, .rows = 3,
     .launchTitle = "University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)",
     .module = "HST-RM"},
    {.name = "industry-hostel-rooms-allocated", .page = "pos", .open = onPos<&PosPage::openStudentHostelRoomsDialog>,
     .fill = allocateThreeHostelBeds, .rows = 4, .act = afterHostelBedAllocated},
};

} // namespace zuvenika::test::shots
