#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/PartnerEquityDistribution.h"
// After its record: the tables' operations call its gate query by name.
#include "IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows partnerEquityDistributionRows()
{
    MemberRows m;
    m.families = {
        {"partner_equity_distributions_",
         industryFamilyWithoutDocument(industry::kPartnerEquityPolicy,
                                       [](VaultDatabase& db, const QString& tenant, PartnerEquityDistribution& e,
                                          QString* error) {
                                           if (e.gross_pool_or_call_amount == 0 && !e.partner_name.isEmpty())
                                               e.gross_pool_or_call_amount = 1000;
                                           return db.recordPartnerEquityOrDividend(tenant, e, nullptr, error);
                                       })},
    };
    m.names = named(&partnerEquityDistributionFromJson, &partnerEquityDistributionToJson, &VaultCore::getPartnerEquityDistributions);
    return m;
}

} // namespace zuvenika::test::conformance
