#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/AcademyFeeEnrollment.h"
// After its record: the tables' operations call its gate query by name.
#include "IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows academyFeeEnrollmentRows()
{
    MemberRows m;
    m.families = {
        {"academy_fee_enrollments_",
         industryFamilyCalling(industry::kAcademyFeePolicy,
                               [](VaultDatabase& db, const QString& tenant, AcademyFeeEnrollment& e, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (e.gross_tuition_fee == 0 && !e.student_name.isEmpty())
                                       e.gross_tuition_fee = 45000;
                                   return db.enrollAcademyStudentTermFee(tenant, e, "M-Pesa", out, error);
                               })},
    };
    m.names = named(&academyFeeEnrollmentFromJson, &academyFeeEnrollmentToJson, &VaultCore::getAcademyFeeEnrollments);
    return m;
}

} // namespace zuvenika::test::conformance
