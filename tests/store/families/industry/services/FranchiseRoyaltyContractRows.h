#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/FranchiseRoyaltyContract.h"
#include "store/families/industry/services/ServicesVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrolFranchise)(const QString&, FranchiseRoyaltyContract&,
                                                    QString*) = &ServicesVault::enrollOrUpdateFranchiseRoyaltyContract;
inline bool (VaultDatabase::*const kBillRoyalties)(const QString&, const QString&, int*,
                                                   double*) = &ServicesVault::billFranchiseRoyaltiesMonth;

inline MemberRows franchiseRoyaltyContractRows()
{
    MemberRows m;
    m.families = {
        {"franchise_royalty_contracts_",
         industryFamilyWithoutDocument(industry::kFranchiseRoyaltyPolicy,
                                       [](VaultDatabase& db, const QString& tenant, FranchiseRoyaltyContract& c,
                                          QString* error) {
                                           return faceOf<ServicesVault>(db).enrollOrUpdateFranchiseRoyaltyContract(tenant, c, error);
                                       })},
    };
    m.outsideDefaults = {
        {"franchise_royalty_contracts_", "reported_monthly_gross_sales", 1200000},
        {"franchise_royalty_contracts_", "royalty_percent", 5},
        {"franchise_royalty_contracts_", "marketing_levy_percent", 1.5},
        {"franchise_royalty_contracts_", "franchise_contract_number", ""},
        {"franchise_royalty_contracts_", "franchisee_branch_name", ""},
        {"franchise_royalty_contracts_", "last_billed_year_month", ""},
        {"franchise_royalty_contracts_", "last_invoice_doc_number", ""},
        {"franchise_royalty_contracts_", "status", "active"},
        {"franchise_royalty_contracts_", "currency", "KES"},
    };
    m.names = named(&franchiseRoyaltyContractFromJson, &franchiseRoyaltyContractToJson,
                    &ServicesVault::getFranchiseRoyaltyContracts, kEnrolFranchise, kBillRoyalties);
    return m;
}

} // namespace zuvenika::test::conformance
