/*
 * Describes the driving logbook desk for the harness, from opening the dialog to counting the
 * enrolled learners in the store.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

// Enrolment is confirmed with the learner's name, not a receipt number, and the null texts mean no
// refusal is named. Column 3 is "Tuition Paid / Total"; "+5 Lessons" belongs to column 5,
// "Action".
inline const BuiltDialog kDrivingLogbookCardsDeskCases[] = {
    {"DRV-LOG", [](IndustryPages& p) { p.pos->openDrivingLogbookCardsDialog(); },
     "Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)", {1020, 640},
     {"Logbook #", "Learner & Class", "Lessons Done", "Tuition Paid / Total", "Exam Gate", "Action"},
     "driving_practical_logbooks_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getDrivingPracticalLogbooks, db, t); },
     [](QDialog*) {}, "Learner Enrolled \u2014 ", "DRV-LOG-", "Harness Client Ltd", nullptr, nullptr, 3,
     "Learner Practical Lesson Hours", nullptr, false, " (", nullptr, 44, 1, false, true, 5, "+5 Lessons"},
};

} // namespace zuvenika::test
