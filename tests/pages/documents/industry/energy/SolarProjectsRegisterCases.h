#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SolarEpcCocProject.h"

namespace zuvenika::test {

inline const BuiltDialog kSolarProjectsRegisterCases[] = {
    {.code = "EPC-SOL", .open = [](IndustryPages& p) { p.documents->openSolarEpcCocProjectsDialog(); },
     .title = "Solar EPC & Electrical Contractor CoC Sign-Off & Milestone Billing (EPC-SOL)", .size = {980, 600},
     .headers = {"EPC #", "Premises & Inverter", "Capacity", "Contract Value", "CoC Status", "Commissioning"},
     .familyPrefix = "solar_epc_coc_projects_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getSolarEpcCocProjects, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "EPC Project Opened \u2014 ", .numberPrefix = "EPC-SOL-", .doneDetail = "Deposit INV-",
     .blockedTitle = "Solar EPC Blocked",
     .blockedText = "Enter client premises, inverter serial #, and turnkey contract value.", .moneyColumn = 3,
     .clientJoin = " (", .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
};

} // namespace zuvenika::test
