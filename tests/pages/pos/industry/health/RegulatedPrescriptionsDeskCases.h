#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/RegulatedPrescriptionRecord.h"

namespace zuvenika::test {

inline const BuiltDialog kRegulatedPrescriptionsDeskCases[] = {
    {"RX-DISP", [](IndustryPages& p) { p.pos->openRegulatedPrescriptionsDialog(); },
     "Regulated Prescriptions, Optical Diopters & Agro-Chemical Permits (RX-DISP)", {940, 620},
     {"Rx / Permit #", "Patient & Prescriber", "Dosage / Diopter / Permit Spec", "Refills Remaining", "Action"},
     "regulated_prescriptions_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getRegulatedPrescriptions, db, t); },
     [](QDialog* d) {
         inputShowing(d, "e.g. Dr. KMPDC-4421 / Permit #")->setText(QStringLiteral("Dr. KMPDC-4421"));
         inputShowing(d, "e.g. Amoxicillin 500mg TDS \u00D7 5 days")->setText(QStringLiteral("Amoxicillin 500mg"));
     },
     "Dispense Logged \u2014 ", "RX-DISP-", "Harness Client Ltd", "Rx Compliance Blocked",
     "Enter patient/buyer name and prescription dosage, diopter spec, or agro-permit details.", -1,
     "Pharmacy Prescriptions (Rx), Optical Diopters & Restricted Permits", nullptr, false, "\n", nullptr, 46, 2, true,
     false, 4, "Dispense Refill", {}, false, {1}},
};

} // namespace zuvenika::test
