#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/warehouse/CollateralPledgeTicket.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kIssuePledge)(const QString&, CollateralPledgeTicket&, const QString&, JournalEntry*,
                                                 QString*) = &WarehouseVault::issueCollateralPledgeTicket;
inline bool (VaultDatabase::*const kClosePledge)(const QString&, const QString&, const QString&, const QString&,
                                                 FinancialDocument*, QString*) = &WarehouseVault::redeemOrForfeitPledgeTicket;

inline MemberRows collateralPledgeTicketRows()
{
    MemberRows m;
    m.families = {
        {"collateral_pledge_tickets_",
         industryFamilyWithoutDocument(industry::kPledgeTicketPolicy,
                                       [](VaultDatabase& db, const QString& tenant, CollateralPledgeTicket& p,
                                          QString* error) {
                                           if (p.principal_disbursed == 0 && !p.pledgor_name.isEmpty())
                                               p.principal_disbursed = 1000, p.collateral_description = "Gold Ring";
                                           return faceOf<WarehouseVault>(db).issueCollateralPledgeTicket(tenant, p, "Cash", nullptr, error);
                                       })},
    };
    m.names = named(&collateralPledgeTicketFromJson, &collateralPledgeTicketToJson,
                    &WarehouseVault::getCollateralPledgeTickets, kIssuePledge, kClosePledge);
    return m;
}

} // namespace zuvenika::test::conformance
