#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"

namespace zuvenika::test::shots {

// Three cohorts: paid by transfer, paid in cash, and one kept by another till without the
// trainer's accreditation.
inline void certifyDroneAcademyOshCohorts(VaultDatabase& db)
{
    const char* clients[] = {"Bamburi Cement Works Ltd", "Mombasa Port Logistics Ltd", "Thika Road Mall Management"};
    const int trainees[] = {20, 35, 8};
    const char* methods[] = {"Bank Transfer", "Cash", "M-Pesa"};
    for (int i = 0; i < 3; ++i) {
        OshSafetyTrainingCohort c;
        c.corporate_client_name = QString::fromUtf8(clients[i]);
        c.course_and_trainer_spec = QStringLiteral("First-Aid, Fire Marshal & Forklift Ops");
        c.trainees_certified_count = trainees[i];
        c.practical_assessment_passed = i != 2;
        c.nita_dosh_trainer_accred_ref = i == 2 ? QString() : QStringLiteral("NITA-DOSH-TRN-2026-8%1").arg(i + 14);
        QVERIFY(faceOf<ConstructionVault>(db).certifyCohortAndBillOshTraining(WindowFixture::kTenantId, c, i != 2, QString::fromUtf8(methods[i]),
                                                   nullptr, nullptr));
    }
}

inline const Shot kOshSafetyTrainingDeskShots[] = {
    {.name = "industry-osh-training", .page = "pos", .open = onPos<&PosPage::openOshSafetyTrainingDialog>,
     .fill = certifyDroneAcademyOshCohorts, .rows = 3,
     .launchTitle = "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk (OSH-TRN)",
     .module = "OSH-TRN"},
    {.name = "industry-osh-training-certified", .page = "pos", .open = onPos<&PosPage::openOshSafetyTrainingDialog>,
     .fill = certifyDroneAcademyOshCohorts, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "OSH-TRN"); }},
};

} // namespace zuvenika::test::shots
