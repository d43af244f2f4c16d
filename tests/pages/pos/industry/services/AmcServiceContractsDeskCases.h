#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/contracts/AmcServiceContract.h"

namespace zuvenika::test {

inline const BuiltDialog kAmcServiceContractsDeskCases[] = {
    {"AMC", [](IndustryPages& p) { p.pos->openAmcServiceContractsDialog(); },
     "SLA / Annual Maintenance Contracts & Preventive Service Visits (AMC)", {940, 640},
     {"AMC #", "Client & Covered Assets", "Annual Fee & Invoice", "Preventive Visits", "Next Service Due", "Actions"},
     "amc_service_contracts_",
     [](VaultDatabase& db, const QString& t) { return countOf(&VaultCore::getAmcServiceContracts, db, t); },
     [](QDialog* d) {
         inputShowing(d, "Covered Assets (e.g. 150 kVA Perkins Generator + Cold-Room Chiller Unit)")
             ->setText(QStringLiteral("Cold-Room Chiller"));
     },
     "AMC Enrolled \u2014 ", "AMC-", "Issued Annual Invoice INV-", "Missing AMC Details",
     "Enter client name and covered equipment.", 2, "B2B Annual Maintenance Contracts", nullptr, true, " (", nullptr,
     46, 1, false, false, 5, " Log Preventive Visit", {"Filters cleaned"}, false, {1}, nullptr,
     "The change could not be stored."},
};

} // namespace zuvenika::test
