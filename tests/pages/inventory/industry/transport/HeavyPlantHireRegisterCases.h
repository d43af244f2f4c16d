#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kHeavyPlantHireRegisterCases[] = {
    {.code = "CRN-HIR", .open = [](IndustryPages& p) { p.inventory->openHeavyPlantHireDialog(); },
     .title = "Heavy Earthmoving, Excavator & Crane Wet/Dry Hire & Fuel Recovery (CRN-HIR)", .size = {980, 600},
     .headers = {"Contract #", "Contractor & Machine", "Hours Worked", "Hire + Mobilization", "Tax Invoice"},
     .familyPrefix = "heavy_plant_hire_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getHeavyPlantHireContracts, db, t); },
     .passing = [](QDialog*) {}, .doneTitle = "Plant Hire Invoiced \u2014 ", .numberPrefix = "CRN-HIR-",
     .doneDetail = "Invoice INV-", .blockedTitle = "Plant Hire Blocked",
     .blockedText = "Enter contractor client, machine registration, worked hours/days, and hire rate.",
     .moneyColumn = 3, .refusing = [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
};

} // namespace zuvenika::test
