#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrolLearner)(const QString&, DrivingPracticalLogbookCard&, const QString&,
                                                  FinancialDocument*,
                                                  QString*) = &HospitalityVault::enrollDrivingLearnerLogbook;
inline bool (VaultDatabase::*const kLogLessons)(const QString&, const QString&, int, double, bool, const QString&,
                                                FinancialDocument*,
                                                QString*) = &HospitalityVault::logPracticalLessonsOrClearExam;

inline MemberRows drivingPracticalLogbookCardRows()
{
    MemberRows m;
    m.families = {
        // An enrolment posts a document only for a deposit.
        {"driving_practical_logbooks_",
         industryFamilyCalling(industry::kDrivingLogbookPolicy,
                               [](VaultDatabase& db, const QString& tenant, DrivingPracticalLogbookCard& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (c.tuition_paid_to_date == 0)
                                       c.tuition_paid_to_date = 5000;
                                   return faceOf<HospitalityVault>(db).enrollDrivingLearnerLogbook(tenant, c, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"driving_practical_logbooks_", "license_category", "Class B Light Vehicle"},
        {"driving_practical_logbooks_", "required_practical_lessons", 20},
        {"driving_practical_logbooks_", "completed_practical_lessons", 0},
        {"driving_practical_logbooks_", "course_tuition_total", 18000},
        {"driving_practical_logbooks_", "tuition_paid_to_date", 0},
        {"driving_practical_logbooks_", "status", "in_training"},
    };
    m.names = named(&drivingPracticalLogbookCardFromJson, &drivingPracticalLogbookCardToJson,
                    &HospitalityVault::getDrivingPracticalLogbooks, kEnrolLearner, kLogLessons);
    return m;
}

} // namespace zuvenika::test::conformance
