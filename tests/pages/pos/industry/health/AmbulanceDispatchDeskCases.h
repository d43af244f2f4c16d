#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/AmbulanceDispatchTransferCase.h"
#include "store/families/industry/health/HealthVault.h"

namespace zuvenika::test {

inline const BuiltDialog kAmbulanceDispatchDeskCases[] = {
    // The ambulance unit starts filled, so a patient typed alone is billed; an emptied unit is refused.
    {"AMB-DSP", [](IndustryPages& p) { p.pos->openAmbulanceDispatchDialog(); },
     "Private Ambulance, Air-Evac & Patient Transfer Oxygen/Paramedic Tariff (AMB-DSP)", {980, 600},
     {"Dispatch #", "Patient / Insurer & Unit", "Distance & Oxygen", "Total Tariff", "Document"},
     "ambulance_dispatch_cases_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getAmbulanceDispatchCases, db, t); },
     [](QDialog*) {}, "Ambulance Billed \u2014 ", "AMB-DSP-", "Document INV-", "Dispatch Blocked",
     "Enter patient/insurer name, ambulance unit, and positive transfer charges.", 3, nullptr, nullptr, false,
     " \u00B7 ", [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }},
};

} // namespace zuvenika::test
