#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/services/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kFranchiseRoyaltyContractActive[] = "active";

// A franchised branch's contract: its reported monthly gross sales, on which a royalty and a
// marketing levy are invoiced once a month while "active".
#define ZUVENIKA_FRANCHISE_ROYALTY_CONTRACT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, franchise_contract_number) /* "FRN-ROY-0001" */ \
    F(Text, franchisee_branch_name) \
    F(Number, reported_monthly_gross_sales, 1200000) \
    F(Number, royalty_percent, 5) \
    F(Number, marketing_levy_percent, 1.5) \
    F(Text, last_billed_year_month) /* "yyyy-MM" */ \
    F(Text, last_invoice_doc_number) \
    F(Text, status, kFranchiseRoyaltyContractActive) /* only "active" contracts are billed */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(FranchiseRoyaltyContract, franchiseRoyaltyContractFromJson, franchiseRoyaltyContractToJson,
                       ZUVENIKA_FRANCHISE_ROYALTY_CONTRACT, kFranchiseRoyaltyContracts, kFranchiseRoyaltyPolicy);

// The month's royalty and levy: the gross and the rates each counted when positive.
double franchiseRoyaltyAmount(const FranchiseRoyaltyContract& contract);
double franchiseLevyAmount(const FranchiseRoyaltyContract& contract);

} // namespace zuvenika
