#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/LandSurveyDeedPlanJob.h"

namespace zuvenika::test {

inline const BuiltDialog kLandSurveyRegisterCases[] = {
    {.code = "GIS-SRV", .open = [](IndustryPages& p) { p.documents->openLandSurveyDeedJobsDialog(); },
     .title = "Land Surveying, GIS Mapping & Cadastral Deed-Plan Beacon Certifier Desk (GIS-SRV)", .size = {1040, 600},
     .headers = {"Survey #", "Owner & Parcel LR", "ISK Surveyor Cert", "Survey + Deed Fee", "Invoice #"},
     .familyPrefix = "land_survey_deed_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ConstructionVault::getLandSurveyDeedJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Surv. J. Doe \u00B7 ISK-LS-402"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Beacons Certified \u2014 ", .numberPrefix = "GIS-SRV-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Surveyor Beacon Gate Blocked",
     .blockedText = "Surveyor Beacon Gate Blocked: Verified cadastral beacons and Licensed Surveyor (ISK) sign-off are required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
