#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/GeotechSoilCoreSurveyJob.h"

namespace zuvenika::test {

inline const BuiltDialog kSoilCoreRegisterCases[] = {
    {.code = "GEO-SPT", .open = [](IndustryPages& p) { p.documents->openGeotechSoilCoreDialog(); },
     .title = "Geotechnical Soil Core Drilling, SPT Bearing Report & EBK Civil Engineer Gate (GEO-SPT)", .size = {1040, 600},
     .headers = {"Geo #", "Project & Borehole Core Spec", "EBK Engineer", "Survey + Lab Fee", "Invoice #"},
     .familyPrefix = "geotech_soil_core_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getGeotechSoilCoreJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("Eng. A. Sample \u00B7 EBK-CE-3104"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Geotech Certified \u2014 ", .numberPrefix = "GEO-SPT-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Geotech Engineer Gate Blocked",
     .blockedText = "Geotech Engineer Gate Blocked: Registered Civil/Geotech Engineer sign-off and EBK ref are required.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
