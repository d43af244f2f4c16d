#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSellPass)(const QString&, PrepaidSessionPunchPass&, const QString&, FinancialDocument*,
                                              QString*) = &HealthVault::sellPrepaidSessionPunchPass;
inline bool (VaultDatabase::*const kPunch)(const QString&, const QString&, const QString&, JournalEntry*,
                                           QString*) = &HealthVault::redeemPrepaidSessionPunch;

inline MemberRows prepaidSessionPunchPassRows()
{
    MemberRows m;
    m.families = {
        {"prepaid_session_punch_passes_",
         industryFamilyCalling(industry::kPunchPassPolicy,
                               [](VaultDatabase& db, const QString& tenant, PrepaidSessionPunchPass& p, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (p.package_price_paid == 0 && !p.client_name.isEmpty())
                                       p.package_price_paid = 3000, p.package_title = "Deep Tissue x6";
                                   return faceOf<HealthVault>(db).sellPrepaidSessionPunchPass(tenant, p, "", out, error);
                               })},
    };
    m.names = named(&prepaidSessionPunchPassFromJson, &prepaidSessionPunchPassToJson,
                    &HealthVault::getPrepaidSessionPunchPasses, kSellPass, kPunch);
    return m;
}

} // namespace zuvenika::test::conformance
