#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/PaygoAssetTokenAccount.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrolPaygo)(const QString&, PaygoAssetTokenAccount&, const QString&, FinancialDocument*,
                                                QString*) = &AgroVault::enrollPaygoAssetAccount;
inline bool (VaultDatabase::*const kTopUpPaygo)(const QString&, const QString&, double, const QString&, QString*,
                                                FinancialDocument*, QString*) = &AgroVault::topUpPaygoInstallmentAndMintToken;
inline QString (*const kMintToken)(const QString&, const QString&, bool, double, const QByteArray&) = &mintPaygoToken;

inline MemberRows paygoAssetTokenAccountRows()
{
    MemberRows m;
    m.families = {
        // An enrolment posts a document only for a deposit.
        {"paygo_asset_accounts_",
         industryFamilyCalling(industry::kPaygoAccountPolicy,
                               [](VaultDatabase& db, const QString& tenant, PaygoAssetTokenAccount& a, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (a.amount_paid_to_date == 0)
                                       a.amount_paid_to_date = 3000;
                                   return faceOf<AgroVault>(db).enrollPaygoAssetAccount(tenant, a, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"paygo_asset_accounts_", "kit_description", "200W Solar Home + TV Kit"},
        {"paygo_asset_accounts_", "total_contract_price", 36000},
        {"paygo_asset_accounts_", "daily_rate_for_unlock", 100},
        {"paygo_asset_accounts_", "status", "active_unlocked"},
    };
    m.names = named(&paygoAssetTokenAccountFromJson, &paygoAssetTokenAccountToJson, &AgroVault::getPaygoAssetAccounts,
                    kEnrolPaygo, kTopUpPaygo, kMintToken);
    return m;
}

} // namespace zuvenika::test::conformance
