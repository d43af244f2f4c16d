#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/AgroVault.h"

namespace zuvenika::test {

inline const BuiltDialog kAgriDroneSprayDeskCases[] = {
    // The pilot's licence starts empty under its sample; the airspace clearance on its blocking item.
    {.code = "DRN-AGR", .open = [](IndustryPages& p) { p.pos->openAgriDroneSprayDialog(); },
     .title = "Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-AGR)", .size = {1040, 600},
     .headers = {"Mission #", "Farm Client & Drone Fleet", "KCAA RPA Pilot", "Mission Fee", "Receipt #"},
     .familyPrefix = "agri_drone_spray_missions_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getAgriDroneSprayMissions, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KCAA-RPA-HARNESS-7"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Flight Logged \u2014 ", .numberPrefix = "DRN-AGR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "KCAA Drone RPA Gate Blocked",
     .blockedText = "KCAA Drone RPA Gate Blocked: Licensed RPA pilot ref and airspace clearance are required before "
                    "flight billing.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
