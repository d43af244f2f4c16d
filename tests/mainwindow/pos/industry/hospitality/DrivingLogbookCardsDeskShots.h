#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/DrivingPracticalLogbookCard.h"

namespace zuvenika::test::shots {

// Three learners, the newest first: one just enrolled, one part way, one cleared for the test.
inline void enrolThreeLearners(VaultDatabase& db)
{
    const char* learners[] = {"Peter Mwangi", "Faith Chebet Kiprotich (Weekend Class)", "Brian Kiprop"};
    const char* classes[] = {"Class A2 Motorcycle", "Class BCE Commercial", "Class B Light Vehicle"};
    for (int i = 0; i < 3; ++i) {
        DrivingPracticalLogbookCard c;
        c.learner_full_name = QString::fromUtf8(learners[i]);
        c.license_category = QString::fromUtf8(classes[i]);
        c.tuition_paid_to_date = i == 0 ? 18000 : 9000;
        QVERIFY(faceOf<HospitalityVault>(db).enrollDrivingLearnerLogbook(WindowFixture::kTenantId, c, QStringLiteral("M-Pesa")));
        if (i == 0)
            QVERIFY(faceOf<HospitalityVault>(db).logPracticalLessonsOrClearExam(WindowFixture::kTenantId, c.id, 20, 0, true,
                                                      QStringLiteral("M-Pesa")));
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).logPracticalLessonsOrClearExam(WindowFixture::kTenantId, c.id, 15, 0, false,
                                                      QStringLiteral("M-Pesa")));
    }
}

inline void afterLearnerEnrolled(QDialog* d)
{
    afterSuccessOf(d, "DRV-LOG");
}

// The newest learner cleared before the lessons: the tuition collected, the gate's refusal shown.
inline void afterExamBlocked(QDialog* d)
{
    answerPrompts({QStringLiteral("M-Pesa")}, nullptr);
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Clear Exam"), false);
}

inline const Shot kDrivingLogbookCardsDeskShots[] = {
    {.name = "industry-driving-logbooks", .page = "pos", .open = onPos<&PosPage::openDrivingLogbookCardsDialog>,
     .fill = enrolThreeLearners, .rows = 3,
     .launchTitle = "Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)", .module = "DRV-LOG"},
    {.name = "industry-driving-logbooks-enrolled", .page = "pos",
     .open = onPos<&PosPage::openDrivingLogbookCardsDialog>, .fill = enrolThreeLearners, .rows = 4,
     .act = afterLearnerEnrolled},
    {.name = "industry-driving-logbooks-exam-blocked", .page = "pos",
     .open = onPos<&PosPage::openDrivingLogbookCardsDialog>, .fill = enrolThreeLearners, .rows = 3,
     .act = afterExamBlocked},
};

} // namespace zuvenika::test::shots
