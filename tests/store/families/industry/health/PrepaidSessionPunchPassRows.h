#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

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
    return m;
}

} // namespace zuvenika::test::conformance
