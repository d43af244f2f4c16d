#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/OpticalRefractionLabOrder.h"

namespace zuvenika::test {

inline const BuiltDialog kOpticalRefractionLabDeskCases[] = {
    {"OPT-LEN", [](IndustryPages& p) { p.pos->openOpticalRefractionLabDialog(); },
     "Optician & Eye Clinic Refraction Rx (SPH/CYL/AXIS/PD) & Lens Lab (OPT-LEN)", {980, 600},
     {"Order #", "Patient & Rx / PD", "Total Price", "Balance Due", "Lab & Fitting Status", "Action"},
     "optical_refraction_lab_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HealthVault::getOpticalRefractionLabOrders, db, t); },
     [](QDialog*) {}, "Optical Order Opened \u2014 ", "OPT-LEN-", "RCP-", nullptr, nullptr, 2,
     "Optician & Eye Clinic Refraction Rx & Lens Lab", nullptr, false, " \u00B7 ", nullptr, 46, 1, true, false, 5,
     "Verify QC & Dispense", {}, false, {}, nullptr, nullptr, true},
};

} // namespace zuvenika::test
