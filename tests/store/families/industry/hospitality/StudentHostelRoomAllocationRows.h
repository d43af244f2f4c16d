#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/StudentHostelRoomAllocation.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kAllocateBed)(const QString&, StudentHostelRoomAllocation&, const QString&,
                                                 FinancialDocument*,
                                                 QString*) = &HospitalityVault::allocateHostelBedAndBillSemester;
inline bool (VaultDatabase::*const kClearRoom)(const QString&, const QString&, const QString&, double, const QString&,
                                               FinancialDocument*,
                                               QString*) = &HospitalityVault::clearHostelRoomAndSettleCaution;

inline MemberRows studentHostelRoomAllocationRows()
{
    MemberRows m;
    m.families = {
        {"student_hostel_allocations_",
         industryFamilyCalling(industry::kHostelAllocationPolicy,
                               [](VaultDatabase& db, const QString& tenant, StudentHostelRoomAllocation& a, bool,
                                  FinancialDocument* out, QString* error) {
                                   // No caution, so the semester invoice is the one document: the
                                   // caution's own receipt is the deposit tests' (tst_depositsheld).
                                   a.caution_deposit_held = 0;
                                   return faceOf<HospitalityVault>(db).allocateHostelBedAndBillSemester(tenant, a, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"student_hostel_allocations_", "hostel_block_and_bed", QString::fromUtf8("Kilimanjaro Wing · Rm 204 Bed B")},
        {"student_hostel_allocations_", "semester_label", "Sem 1 2026"},
        {"student_hostel_allocations_", "semester_rent_fee", 28000},
        {"student_hostel_allocations_", "utilities_flat_fee", 4500},
        {"student_hostel_allocations_", "caution_deposit_held", 5000},
    };
    m.names = named(&studentHostelRoomAllocationFromJson, &studentHostelRoomAllocationToJson,
                    &HospitalityVault::getStudentHostelAllocations, kAllocateBed, kClearRoom);
    return m;
}

} // namespace zuvenika::test::conformance
