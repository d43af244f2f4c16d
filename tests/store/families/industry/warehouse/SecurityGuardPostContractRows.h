#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/warehouse/SecurityGuardPostContract.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrolPost)(const QString&, SecurityGuardPostContract&,
                                               QString*) = &WarehouseVault::enrollSecurityGuardPostContract;
inline bool (VaultDatabase::*const kBillPosts)(const QString&, const QString&, int*,
                                               double*) = &WarehouseVault::billSecurityGuardPostsMonth;

inline MemberRows securityGuardPostContractRows()
{
    MemberRows m;
    m.families = {
        {"security_guard_post_contracts_",
         industryFamilyWithoutDocument(industry::kSecurityGuardPostPolicy,
                                       [](VaultDatabase& db, const QString& tenant, SecurityGuardPostContract& p,
                                          QString* error) { return faceOf<WarehouseVault>(db).enrollSecurityGuardPostContract(tenant, p, error); })},
    };
    m.outsideDefaults = {
        {"security_guard_post_contracts_", "day_guards_assigned", 2},
        {"security_guard_post_contracts_", "night_guards_assigned", 2},
        {"security_guard_post_contracts_", "monthly_rate_per_guard", 28000},
        {"security_guard_post_contracts_", "status", "active"},
        {"security_guard_post_contracts_", "post_contract_number", ""},
        {"security_guard_post_contracts_", "client_site_name", ""},
        {"security_guard_post_contracts_", "dog_or_patrol_addon_monthly", 0},
        {"security_guard_post_contracts_", "last_billed_year_month", ""},
        {"security_guard_post_contracts_", "last_invoice_doc_number", ""},
        {"security_guard_post_contracts_", "currency", "KES"},
    };
    m.names = named(&securityGuardPostContractFromJson, &securityGuardPostContractToJson,
                    &WarehouseVault::getSecurityGuardPostContracts, kEnrolPost, kBillPosts);
    return m;
}

} // namespace zuvenika::test::conformance
