#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/MedicalWardAdmissionStay.h"

namespace zuvenika::test {

inline const BuiltDialog kMedicalWardAdmissionsDeskCases[] = {
    // No gate: a ward bed emptied out is what the store refuses.
    {"WRD-ADM", [](IndustryPages& p) { p.pos->openMedicalWardAdmissionsDialog(); },
     "Private Medical Ward Bed-Days, Theatre Consumables & Discharge Clearance (WRD-ADM)", {1020, 600},
     {"Admission #", "Patient & Ward Bed", "Deposit Paid", "Gross Bill", "Status", "Discharge Clearance"},
     "medical_ward_admissions_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getMedicalWardAdmissions, db, t); },
     [](QDialog*) {}, "Patient Admitted \u2014 ", "WRD-ADM-", "Deposit RCP-", "Admission Blocked",
     "Enter patient name, ward/bed label, and daily bed tariff.", 2, nullptr, nullptr, false, " \u00B7 ",
     [](QDialog* d) { inputs<QLineEdit>(d)[1]->clear(); }, 46, 1, false, false, 5, "Clear & Discharge", {"Cash"}},
};

} // namespace zuvenika::test
