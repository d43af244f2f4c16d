#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/GymCoworkAccessPass.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

inline const BuiltDialog kGymCoworkPassesDeskCases[] = {
    // Opened at its own size with no header: the compact shape's checks. A client typed alone is
    // a member enrolled; only an empty name is refused.
    {"GYM-ACC", [](IndustryPages& p) { p.pos->openGymCoworkPassesDialog(); },
     "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)", {980, 600},
     {"Pass #", "Member & Locker", "Expiry Date", "Fee + Deposit", "Turnstile Gate", "Actions"},
     "gym_cowork_access_passes_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getGymCoworkAccessPasses, db, t); },
     [](QDialog*) {}, "Access Pass Enrolled \u2014 ", "GYM-ACC-", "Receipt RCP-", nullptr, nullptr, 3, nullptr,
     nullptr, false, " \u00B7 Locker ", nullptr, 46, 1, false, true, 5, "Freeze +7d"},
};

} // namespace zuvenika::test
