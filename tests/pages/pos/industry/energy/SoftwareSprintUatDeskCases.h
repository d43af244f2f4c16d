#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"

namespace zuvenika::test {

inline const BuiltDialog kSoftwareSprintUatDeskCases[] = {
    {"DEV-UAT", [](IndustryPages& p) { p.pos->openSoftwareSprintUatDialog(); },
     "Custom Software, SaaS Implementation & Cloud Migration UAT Sign-Off Desk (DEV-UAT)", {1040, 600},
     {"Sprint #", "Enterprise Client & Cloud Scope", "UAT Cert Ref", "Milestone Fee", "Receipt #"},
     "software_sprint_uat_milestones_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getSoftwareSprintUatMilestones, db, t); },
     [](QDialog* d) {
         if (QLineEdit* reference = inputShowing(d, "UAT-PROD-GO-LIVE-2026-08"))
             reference->setText(QString::fromUtf8("UAT-PROD-GO-LIVE-2026-08"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "UAT Go-Live Billed \u2014 ", "DEV-UAT-", "Receipt RCP-", "Software UAT Sign-Off Gate Blocked",
     "Software UAT Sign-Off Gate Blocked: Passed User Acceptance Testing and client approval ref are "
     "required.", 3},
};

} // namespace zuvenika::test
