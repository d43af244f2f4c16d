#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/GymCoworkAccessPass.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSellGymPass)(const QString&, GymCoworkAccessPass&, const QString&, FinancialDocument*,
                                                 QString*) = &HospitalityVault::enrollGymCoworkAccessPass;
inline bool (VaultDatabase::*const kTurnstile)(const QString&, const QString&, int, bool, const QDate&,
                                               QString*) = &HospitalityVault::freezeExtendOrCheckGymTurnstile;

inline MemberRows gymCoworkAccessPassRows()
{
    MemberRows m;
    m.families = {
        {"gym_cowork_access_passes_",
         industryFamilyCalling(industry::kGymAccessPassPolicy,
                               [](VaultDatabase& db, const QString& tenant, GymCoworkAccessPass& p, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<HospitalityVault>(db).enrollGymCoworkAccessPass(tenant, p, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"gym_cowork_access_passes_", "plan_title", "Monthly Unlimited Gym + Co-Work"},
        {"gym_cowork_access_passes_", "membership_fee", 6500},
        {"gym_cowork_access_passes_", "locker_deposit_held", 1000, 0},
        {"gym_cowork_access_passes_", "pass_number", ""},
        {"gym_cowork_access_passes_", "member_name", ""},
        {"gym_cowork_access_passes_", "locker_number", ""},
        {"gym_cowork_access_passes_", "expiry_date", ""},
        {"gym_cowork_access_passes_", "freeze_days_applied", 0},
        {"gym_cowork_access_passes_", "receipt_doc_number", ""},
        {"gym_cowork_access_passes_", "status", "active"},
        {"gym_cowork_access_passes_", "currency", "KES"},
    };
    m.names = named(&gymCoworkAccessPassFromJson, &gymCoworkAccessPassToJson,
                    &HospitalityVault::getGymCoworkAccessPasses, kSellGymPass, kTurnstile);
    return m;
}

} // namespace zuvenika::test::conformance
