#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentAmcSlaContract.h"

namespace zuvenika::test {

inline const BuiltDialog kEquipmentAmcRegisterCases[] = {
    {.code = "AMC-SLA", .open = [](IndustryPages& p) { p.documents->openEquipmentAmcSlaDialog(); },
     .title = "Borehole Pump, Solar Inverter & Elevator Annual Maintenance Contract (AMC-SLA)", .size = {980, 600},
     .headers = {"AMC #", "Facility & Covered Asset", "Annual Fee", "Quarterly Visits", "SLA Compliance", "Action"},
     .familyPrefix = "equipment_amc_sla_contracts_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getEquipmentAmcSlaContracts, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "AMC Enrolled \u2014 ", .numberPrefix = "AMC-SLA-", .doneDetail = "Invoice INV-",
     .blockedTitle = nullptr, .blockedText = nullptr, .moneyColumn = 2, .rowColumn = 5, .rowButton = "+ Log Visit",
     .rowPainted = true, .rowEvidence = {"2.0"}},
};

} // namespace zuvenika::test
