#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"

namespace zuvenika::test {

inline const BuiltDialog kSportsAcademyDeskCases[] = {
    {.code = "SPT-ACD", .open = [](IndustryPages& p) { p.pos->openSportsAcademyDialog(); },
     .title = "Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-ACD)", .size = {1040, 600},
     .headers = {"Enroll #", "Athlete, Guardian & Track", "Clearance", "Term + Kit Fee", "Receipt #"},
     .familyPrefix = "sports_academy_enrollments_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getSportsAcademyEnrollments, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Athlete Enrolled \u2014 ", .numberPrefix = "SPT-ACD-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Sports Medical Clearance Gate Blocked",
     .blockedText = "Sports Medical Clearance Gate Blocked: Signed athlete medical fitness and guardian waiver are "
                    "required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
