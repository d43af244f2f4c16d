#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"

namespace zuvenika::test {

inline const BuiltDialog kStudentHostelRoomsDeskCases[] = {
    // A student typed alone is allocated on the sample bed; an emptied bed is the store's refusal.
    {"HST-RM", [](IndustryPages& p) { p.pos->openStudentHostelRoomsDialog(); },
     "University & College Hostel Room Allocation, Caution Deposit & Semester Billing (HST-RM)", {1020, 600},
     {"Alloc #", "Student & Hostel Bed", "Sem Total", "Caution Held", "Status", "Room Clearance"},
     "student_hostel_allocations_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getStudentHostelAllocations, db, t); },
     [](QDialog*) {}, "Hostel Bed Allocated \u2014 ", "HST-RM-", "Semester Invoice INV-", "Allocation Blocked",
     "Enter student name/reg #, hostel bed label, and semester rent/utilities tariff.", 2, nullptr, nullptr, false,
     " \u00B7 ", [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }, 46, 1, false, false, 5, "Warden Clear"},
};

} // namespace zuvenika::test
